// Where a window shows and which window has the keyboard: placed over the
// window it was opened from, kept above or behind a modal window, and the
// keyboard handed on when a window goes.
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "framework/fw_application.h"
#include "framework/fw_screen.h"
#include "framework/fw_window.h"
#include "framework/fw_window_p.h"
#include "framework/fw_window_widget_p.h"

namespace fw {
namespace {

ScreenArea AreaOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

// Placements 0 and 1 centre the window over the window it was opened from (the
// prompt's About window over the prompt), on that window's screen, as dialogs
// open on Linux desktops; with no such window, and for 2 and 3, the window is
// centred across the main screen, a third of the way down. Either way it lies
// wholly on that screen where it fits. Client area over client area: a window
// manager frames both alike, and this window's frame is not known before it
// shows. Without a window manager the window stays where it is put (the
// toolkit alone leaves it at the top-left corner); a window manager may place
// it itself.
void Window::PlaceOnScreen() {
  std::vector<ScreenArea> areas = AvailableScreenAreas();
  if (areas.empty()) return;
  QRect g = widget_->geometry();
  ScreenArea placed = (placement_ == 0 || placement_ == 1) && opener_ != nullptr
                          ? CentredOver(AreaOf(opener_->TopLevelWidget()->geometry()), g.width(), g.height(), areas)
                          : CentredOn(areas.front(), g.width(), g.height());
  g.moveTo(placed.left, placed.top);
  widget_->setGeometry(g);
}

// A window placed over the window it was opened from (placements 0 and 1),
// shown while a modal window is up (the password prompt), belongs to that
// window, as a dialog opened from a modal dialog does: the modal window does
// not block its input, and a window manager keeps it above. Any other window
// shown meanwhile (the main window, loaded before the first unlock) stands
// behind the modal window, which keeps the keyboard. Answers whether this
// window went behind.
bool Window::StayOverModalWindow() {
  QWindow* modal = QGuiApplication::modalWindow();
  if (modal == nullptr || widget_->windowHandle() == modal) return false;
  if (placement_ == 0 || placement_ == 1) {
    // X11 ties only a dialog to its parent (WM_TRANSIENT_FOR): a document
    // window (the about window) opened over the prompt becomes one, as the
    // change-password and preferences windows are.
    if (widget_->windowType() == Qt::Window) {
      // New flags keep the window's position as that of its frame; it is
      // placed by its client area, as everywhere here.
      QRect placed = widget_->geometry();
      widget_->setWindowFlags((widget_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
      widget_->setGeometry(placed);
    }
    widget_->winId();  // the toolkit's window, made now so that it can take the modal one as its parent
    widget_->windowHandle()->setTransientParent(modal);
    tiedToModalWindow_ = true;
    return false;
  }
  return true;
}

// A window tied to a modal window that has since gone (the about window opened
// over the prompt, once the prompt took the password) is tied to nothing the
// window manager still shows: the window shown after the modal one (the main
// window) would cover it as it comes to the front. Once that window is active
// (a window manager raises a window as it activates it), those windows go
// above it, as they stood above the modal one.
void Window::RaiseOrphanedWindowsOnceActive() {
  std::vector<QPointer<QWidget>> orphans;
  for (Window* w : AllWindows()) {
    if (w == this || !w->tiedToModalWindow_ || w->closing_ || !w->IsShown()) continue;
    QWindow* parent = w->widget_->windowHandle()->transientParent();
    if (parent == nullptr || !parent->isVisible()) orphans.push_back(w->widget_.get());
  }
  if (orphans.empty()) return;
  auto raise = [orphans] {
    for (const QPointer<QWidget>& orphan : orphans)
      if (orphan && orphan->isVisible()) orphan->raise();
  };
  QWindow* own = widget_->windowHandle();
  if (own->isActive()) return raise();
  auto once = std::make_shared<QMetaObject::Connection>();
  *once = QObject::connect(own, &QWindow::activeChanged, own, [own, raise, once] {
    if (!own->isActive()) return;
    QObject::disconnect(*once);
    raise();
  });
}

// Without a window manager nothing takes the keyboard when the active window
// goes: it goes back to the window this one was opened from (the prompt, when
// its About window closes), else to the newest window still shown. From the
// event loop, once this window is hidden: a close box's close hides it only
// after the handler.
void Window::GiveKeyboardAway() {
  if (QuitInProgress()) return;
  Window* next = (opener_ && !opener_->closing_ && opener_->IsShown()) ? opener_ : nullptr;
  for (auto it = AllWindows().rbegin(); next == nullptr && it != AllWindows().rend(); ++it)
    if (*it != this && !(*it)->closing_ && (*it)->IsShown()) next = *it;
  if (next == nullptr) return;
  QPointer<QWidget> target = next->widget_.get();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [target] {
        if (target && target->isVisible() && !QuitInProgress()) target->activateWindow();
      },
      Qt::QueuedConnection);
}

void Window::Show() {
  if (closing_) return;
  if (!widget_->isVisible() && StayOverModalWindow()) {
    ShowWithoutActivating();
    QGuiApplication::modalWindow()->raise();
    return;
  }
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
  RaiseOrphanedWindowsOnceActive();
}

// A window manager must not give this window the keyboard as it maps: the
// toolkit would hand it on to the modal window, after (and so over) the
// window that the same command opened for the user. The toolkit's X11 side
// asks the window manager so (a user time of 0) when the native window holds
// the property below at show; the widget copies its attribute into it only
// as it makes the native window, which StayOverModalWindow has made already.
void Window::ShowWithoutActivating() {
  static const char* const kWithoutActivating = "_q_showWithoutActivating";
  QWindow* own = widget_->windowHandle();
  widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
  if (own) own->setProperty(kWithoutActivating, true);
  widget_->show();
  widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
  if (own) own->setProperty(kWithoutActivating, false);
}

void Window::Hide() { widget_->hide(); }
bool Window::IsShown() const { return widget_->isVisible(); }

}  // namespace fw
