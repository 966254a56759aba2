// The toolkit's message boxes: each belongs to the window that had the
// keyboard, and hands the keyboard back to it, and to the control that had
// it, when it closes, however it is answered.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "framework/fw_dialogs.h"
#include "framework/fw_testing.h"
#include "framework/fw_text_controls.h"
#include "support/kavro_test.h"
#include "test_fw_window.h"

namespace {

using kavro::testing::KavroTest;
using Win = fwtest::HookWindow<41>;

class MessageBoxKeyboardTest : public KavroTest {
 protected:
  void SetUp() override {
    KavroTest::SetUp();
    fw::SetDialogHost(nullptr);
    Win::Reset();
    Win::hooks.layout = [](fw::Window& w) {
      w.Width(300);
      w.Height(120);
    };
    Win::hooks.createControls = [](fw::Window& w) {
      for (const char* name : {"first", "second"}) {
        auto& field = w.AddControl<fw::TextField>(name);
        field.SetBounds(10, name[0] == 'f' ? 10 : 50, 200, 22);
      }
    };
  }
  void TearDown() override {
    KavroTest::TearDown();
    Win::Reset();
  }
};

struct Answer {
  const char* name;
  int buttons;
  std::function<void(QMessageBox&)> answer;
};

TEST_F(MessageBoxKeyboardTest, TheKeyboardGoesBackToTheWindowAndControlThatHadIt) {
  const Answer answers[] = {
      {"OK clicked", 0, [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); }},
      {"Return", 0, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
      {"Escape on a question", fw::MsgBoxYesNo + fw::MsgBoxQuestionIcon,
       [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
      {"No clicked", fw::MsgBoxYesNo, [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); }},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    Win& w = fwtest::OpenActive<Win>();
    auto& second = w.ControlNamed<fw::TextField>("second");
    second.SetFocus();
    ASSERT_TRUE(second.HasFocus());

    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        ADD_FAILURE() << "no message box is up";
        return;
      }
      owner = box->parentWidget();
      a.answer(*box);
    });
    fw::MsgBox("Done.", a.buttons, "");
    // The window system's events too: activation comes that way.
    QCoreApplication::processEvents();

    EXPECT_EQ(owner, w.TopLevelWidget()) << "the message does not belong to the window";
    EXPECT_EQ(QApplication::activeWindow(), w.TopLevelWidget());
    EXPECT_TRUE(second.HasFocus()) << "the control lost the keyboard";
    fw::testing::ResetFramework();
  }
}

// Just after a file dialog closes no window is active yet: the message
// belongs to the window the dialog was opened over, not to no window, and
// that window gets the keyboard back.
TEST_F(MessageBoxKeyboardTest, AMessageRightAfterAFileDialogBelongsToTheWindowBehindIt) {
  Win& w = fwtest::OpenActive<Win>();
  auto& second = w.ControlNamed<fw::TextField>("second");
  second.SetFocus();
  {
    QDialog fileDialog(w.TopLevelWidget());
    fileDialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fileDialog));
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), nullptr);

  QWidget* owner = nullptr;
  QTimer::singleShot(0, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      owner = box->parentWidget();
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
  fw::MsgBox("3 records imported.");
  QCoreApplication::processEvents();

  EXPECT_EQ(owner, w.TopLevelWidget());
  EXPECT_EQ(QApplication::activeWindow(), w.TopLevelWidget());
  EXPECT_TRUE(second.HasFocus());
}

// A window that shows a message and then closes (the change-password
// window on a wrong password) hands the keyboard on to the window it was
// opened from, as it does without a message.
TEST_F(MessageBoxKeyboardTest, AWindowThatClosesAfterItsMessageHandsTheKeyboardToItsOpener) {
  using Other = fwtest::HookWindow<42>;
  Other::Reset();
  Win& opener = fwtest::OpenActive<Win>();
  auto& second = opener.ControlNamed<fw::TextField>("second");
  second.SetFocus();
  Other& window = fwtest::OpenActive<Other>();
  ASSERT_EQ(QApplication::activeWindow(), window.TopLevelWidget());

  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
  });
  fw::MsgBox("Error");
  window.Close();
  QCoreApplication::processEvents();

  EXPECT_EQ(QApplication::activeWindow(), opener.TopLevelWidget());
  EXPECT_TRUE(second.HasFocus());
  Other::Reset();
}

}  // namespace
