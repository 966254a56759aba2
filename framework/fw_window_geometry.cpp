// A window's place, size and kind, as the program sets them and as a window
// manager reads them: the limits of a window that is not resizeable, and the
// buttons its frame offers.
#include <QLayout>
#include <QMainWindow>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "framework/fw_screen.h"
#include "framework/fw_window.h"
#include "framework/fw_window_p.h"
#include "framework/fw_window_widget_p.h"

namespace fw {
namespace {

int MenuBarHeight(QMainWindow& w) {
  QWidget* bar = w.menuWidget();
  return bar ? bar->sizeHint().height() : 0;
}

}  // namespace

// Placed by the client area (setGeometry), not by the frame (move): before the
// window first shows, its frame is not known yet.
void Window::Left(int value) {
  QRect g = widget_->geometry();
  g.moveLeft(ClampedPosition(value));
  widget_->setGeometry(g);
}

void Window::Top(int value) {
  QRect g = widget_->geometry();
  g.moveTop(ClampedPosition(int64_t{value} - ContentOffsetY()));
  widget_->setGeometry(g);
}

// The whole window: its menu bar, and its frame where the platform knows it
// before the window first shows (a window manager's frame it learns only once
// the window is on the screen).
void Window::KeepOnScreen() {
  std::vector<ScreenArea> areas = AvailableScreenAreas();
  if (areas.empty()) return;
  widget_->winId();
  const QMargins frame = widget_->windowHandle()->frameMargins();
  const int above = ContentOffsetY() + frame.top(), across = frame.left() + frame.right();
  const int below = frame.bottom();
  ScreenArea kept =
      KeptOnScreen({Left() - frame.left(), Top() - above, Width() + across, Height() + above + below}, areas);
  Width(kept.width - across);
  Height(kept.height - above - below);
  Left(kept.left + frame.left());
  Top(kept.top + above);
}

void Window::Width(int value) {
  RaiseResized(value, height_);
  ApplyContentSize();
}

void Window::Height(int value) {
  RaiseResized(width_, value);
  ApplyContentSize();
}

void Window::MinWidth(int value) {
  minWidth_ = value;
  ApplySizeLimits();
}
void Window::MinHeight(int value) {
  minHeight_ = value;
  ApplySizeLimits();
}
void Window::MaxWidth(int value) {
  maxWidth_ = value;
  ApplySizeLimits();
}
void Window::MaxHeight(int value) {
  maxHeight_ = value;
  ApplySizeLimits();
}

// A window manager reads the limits of the window itself, menu bar included
// (WM_NORMAL_HINTS): a window that is not resizeable says so with a minimum
// equal to its maximum, and is then offered neither resizing nor maximising.
// A resizeable window's own limits follow from its layout.
void Window::ApplySizeLimits() {
  QWidget* content = ContentWidget();
  if (resizeable_) {
    content->setMinimumSize(minWidth_, minHeight_);
    content->setMaximumSize(std::min(maxWidth_, QWIDGETSIZE_MAX), std::min(maxHeight_, QWIDGETSIZE_MAX));
    if (widget_->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
      // Fixed before: the layout sets the limits again.
      widget_->setMinimumSize(0, 0);
      widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      widget_->layout()->invalidate();
    }
  } else {
    content->setFixedSize(width_, height_);
    widget_->setFixedSize(width_, std::min(height_ + MenuBarHeight(*widget_), QWIDGETSIZE_MAX));
  }
}

// The content area lies below the menu bar. Until the window first shows, its
// layout has not placed the content there yet.
int Window::ContentOffsetY() const {
  return widget_->isVisible() ? ContentWidget()->y() : MenuBarHeight(*widget_);
}

void Window::ApplyContentSize() {
  ApplySizeLimits();
  widget_->resize(width_, height_ + MenuBarHeight(*widget_));
  ContentWidget()->resize(width_, height_);
}

void Window::Frame(int code) {
  frame_ = code;
  ApplyWindowFlags();
}
void Window::Resizeable(bool value) {
  resizeable_ = value;
  ApplySizeLimits();
  ApplyWindowFlags();
}
void Window::CloseButton(bool value) {
  closeButton_ = value;
  ApplyWindowFlags();
}
void Window::MinimizeButton(bool value) {
  minimizeButton_ = value;
  ApplyWindowFlags();
}
void Window::MaximizeButton(bool value) {
  maximizeButton_ = value;
  ApplyWindowFlags();
}

void Window::ApplyWindowFlags() {
  Qt::WindowFlags flags = (frame_ == 0) ? Qt::Window : Qt::Dialog;
  if (frame_ == 3) flags = Qt::Tool;
  if (frame_ == 4) flags = Qt::Window | Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (closeButton_) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maximizeButton_ && resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  bool shown = widget_->isVisible();
  widget_->setWindowFlags(flags);
  if (frame_ == 1 || frame_ == 2) widget_->setWindowModality(Qt::ApplicationModal);
  if (shown) widget_->show();
}

}  // namespace fw
