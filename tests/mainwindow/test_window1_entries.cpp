// The entry commands of the main window, driven with real clicks and keys:
// selecting, editing, Save, add, delete and its question, the labels, the
// eye over the password, and the split view's limits.
#include <QTest>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/fw_date.h"
#include "framework/fw_strings.h"
#include "mainwindow/window1.h"
#include "mainwindow/main_window_user.h"
#include "support/program_fixture.h"
#include "support/window_input.h"

namespace {

using kavro::testing::ClickRow;
using kavro::testing::Entry;
using kavro::testing::Fields;
using kavro::testing::ProgramTest;
using kavro::testing::Retype;
using kavro::testing::Rows;
using kavro::testing::ScriptedDialogs;
using kavro::testing::TypeIntoList;

// Three rows that the cases refer to by index: Bank has a non-ASCII password and a two-line note,
// Mail has an empty note, and Shop has an empty password. Only Shop starts with "sh", and no row
// starts with "mx".
const std::vector<Entry> kStore{
    {"Bank", "jane", "s3cret pä55", "https://bank.example/login", "PIN in the drawer\rsecond line"},
    {"Mail", "jane@mail.example", "hunter2", "http://mail.example/", ""},
    {"Shop", "janed", "", "http://shop.example/", "gift cards"},
};

// What the five fields show once nothing is selected, for example after a delete or a failed
// search.
const Entry kEmpty{"", "", "", "", ""};
// The row that each press of Add appends and then shows in the fields.
const Entry kNewEntry{"New", "", "", "http://", ""};

// Builds the text that "Last update:" shows for a moment: the long date, a comma and a blank, then
// the long time.
std::string LastUpdateText(const fw::Date& d) { return d.LongDate() + ", " + d.LongTime(); }

// Takes the rows by value, so kStore itself is never changed. The row must be below the size,
// because erase is given no check.
std::vector<Entry> Without(std::vector<Entry> rows, size_t row) {
  rows.erase(rows.begin() + static_cast<long>(row));
  return rows;
}

// Replaces one row of a copy. The row must be in range, because operator[] does not check it.
std::vector<Entry> With(std::vector<Entry> rows, size_t row, Entry entry) {
  rows[row] = std::move(entry);
  return rows;
}

class EntriesTest : public ProgramTest {
 protected:
  // The store of the last run, then start-up and the master password.
  Window1& OpenStore(const std::vector<Entry>& entries = kStore) {
    // Written before StartProgram, so that start-up loads exactly these entries.
    kavro::testing::WriteDataFile(DataFile(), entries);
    // Saved long ago, so that "Last update:" shows whether a command refreshed it.
    std::filesystem::last_write_time(DataFile(), std::filesystem::file_time_type::clock::now() - std::chrono::days(400));
    // The order matters: the program starts, the master password is then entered, and only after
    // that is Main() taken as the unlocked window.
    StartProgram();
    Unlock();
    return Main();
  }
};

// One user action, together with the whole state the window must show after it.
struct CommandCase {
  const char* name;
  // What the user does in the unlocked window holding kStore.
  std::function<void(Window1&, ScriptedDialogs&)> act;
  // The list's rows expected after the action, in order.
  std::vector<Entry> rows;
  // The expected ListIndex, with -1 meaning that no row is selected.
  int selected;
  // The five editor fields, in Entry order.
  Entry fields;
  bool deleteEnabled;
  bool saveEnabled;
  // Whether "Last update:" and "Records:" were refreshed.
  bool labelsRefreshed;
  // The texts of the messages shown during the action, in the order they came; an empty vector
  // means none were shown.
  std::vector<std::string> questions;
};
// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class Command : public EntriesTest, public ::testing::WithParamInterface<CommandCase> {};

// The labels and the message count are taken before the action, so that only messages raised by
// the action are judged, and so that unchanged labels can be compared exactly.
TEST_P(Command, LeavesTheListFieldsButtonsAndLabelsAsAUserExpects) {
  const CommandCase& c = GetParam();
  Window1& w = OpenStore();
  const std::string lastUpdatedBefore = w.lastUpdated->Text();
  const std::string counterBefore = w.counter->Text();
  const size_t messagesBefore = dialogs.messages.size();

  // These two dates bracket the action. If it starts at 12:00:00.9 and saves at 12:00:01.1, the
  // label may rightly show either second.
  const fw::Date startedAt;
  c.act(w, dialogs);
  const fw::Date endedAt;

  EXPECT_EQ(Rows(w), c.rows);
  EXPECT_EQ(w.ListBox1->ListIndex(), c.selected);
  EXPECT_EQ(Fields(w), c.fields);
  EXPECT_EQ(w.delBtn->Enabled(), c.deleteEnabled);
  EXPECT_EQ(w.saveBtn->Enabled(), c.saveEnabled);
  if (c.labelsRefreshed) {
    // The counter shows the row count as text: after two presses of Add, five rows give "5".
    EXPECT_EQ(w.counter->Text(), fw::Str(static_cast<int64_t>(c.rows.size())));
    // The moment of the change: the clock may have turned a second meanwhile.
    const std::string shown = w.lastUpdated->Text();
    EXPECT_TRUE(shown == LastUpdateText(startedAt) || shown == LastUpdateText(endedAt))
        << shown << " is not " << LastUpdateText(endedAt);
  } else {
    EXPECT_EQ(w.counter->Text(), counterBefore);
    EXPECT_EQ(w.lastUpdated->Text(), lastUpdatedBefore);
  }
  std::vector<std::string> questions;
  // Starts at messagesBefore, so that messages shown while unlocking are not counted as questions.
  for (size_t i = messagesBefore; i < dialogs.messages.size(); ++i) {
    questions.push_back(dialogs.messages[i].text);
    EXPECT_EQ(dialogs.messages[i].buttons, 36) << "Yes and No, with the question icon";
    EXPECT_EQ(dialogs.messages[i].title, "");
  }
  EXPECT_EQ(questions, c.questions);
}

// Lines are broken with "\r", and the description is set in guillemets.
const std::string kRemoveBank =
    "Remove an entry\r\rAre you sure to remove the password:\r\u00ABBank\u00BB ?\r";
const std::string kRemoveMail =
    "Remove an entry\r\rAre you sure to remove the password:\r\u00ABMail\u00BB ?\r";

// Changes all five fields without saving. The cases use it to show that a click on another row, or
// Add, drops these edits.
void EditEveryField(Window1& w) {
  Retype(*w.descrFld, "Edited");
  Retype(*w.userFld, "someone");
  Retype(*w.pswdFld, "other");
  Retype(*w.urlFld, "http://edited.example/");
  Retype(*w.noteFld, "edited note");
}

// A real left click on the control's widget, so the click goes through the same path a user's
// would, rather than calling the handler directly.
void Press(fw::RectControl& button) { QTest::mouseClick(button.Widget(), Qt::LeftButton); }

INSTANTIATE_TEST_SUITE_P(
    Entries, Command,
    ::testing::Values(
        CommandCase{"SelectingARowShowsItsCells",
                    [](Window1& w, ScriptedDialogs&) {
                      // Row 2 is selected first, so the check proves that row 0's cells replace
                      // Shop's, including Shop's empty password.
                      ClickRow(w, 2);
                      ClickRow(w, 0);
                    },
                    kStore, 0, kStore[0], true, true, false, {}},
        CommandCase{"EditsGiveWayToTheNextRowAndTheFirstRowKeepsItsCells",
                    [](Window1& w, ScriptedDialogs&) {
                      ClickRow(w, 0);
                      EditEveryField(w);
                      // The rows stay as kStore, so the edits were never written into row 0.
                      ClickRow(w, 1);
                    },
                    kStore, 1, kStore[1], true, true, false, {}},
        CommandCase{"SaveWritesTheFieldsAsTheyStandIntoTheSelectedRow",
                    [](Window1& w, ScriptedDialogs&) {
                      ClickRow(w, 1);
                      // The leading and trailing blanks, and a URL without a scheme, are stored
                      // just as typed.
                      Retype(*w.descrFld, " Mail (work) ");
                      Retype(*w.urlFld, "mail.example");
                      Press(*w.saveBtn);
                    },
                    With(kStore, 1, {" Mail (work) ", "jane@mail.example", "hunter2", "mail.example", ""}), 1,
                    {" Mail (work) ", "jane@mail.example", "hunter2", "mail.example", ""}, true, true, true, {}},
        CommandCase{"SaveWithNoRowSelectedChangesNothing",
                    [](Window1& w, ScriptedDialogs&) {
                      // Save stays enabled because the description is not empty. Yet with no row
                      // selected the rows stay unchanged, and the typed text remains in the
                      // fields.
                      Retype(*w.descrFld, "Typed");
                      Retype(*w.pswdFld, "x");
                      Press(*w.saveBtn);
                    },
                    kStore, -1, {"Typed", "", "x", "", ""}, false, true, false, {}},
        CommandCase{"AddTwiceGivesTwoNewRowsAndDropsUnsavedEdits",
                    [](Window1& w, ScriptedDialogs&) {
                      ClickRow(w, 0);
                      EditEveryField(w);
                      Press(*w.addbtn);
                      // Each press appends an identical new row and selects it, so the selection
                      // ends at index 4, the second one added.
                      Press(*w.addbtn);
                    },
                    {kStore[0], kStore[1], kStore[2], kNewEntry, kNewEntry}, 4, kNewEntry, true, true, true, {}},
        CommandCase{"DeleteYesRemovesTheRowNamedByItsStoredDescription",
                    [](Window1& w, ScriptedDialogs& d) {
                      ClickRow(w, 0);
                      Retype(*w.descrFld, "Edited");
                      // The answer is queued before the press, because the question is asked and
                      // answered inside the press. The question names the stored "Bank", not the
                      // "Edited" text in the field.
                      d.answers.push_back(6);
                      Press(*w.delBtn);
                    },
                    Without(kStore, 0), -1, kEmpty, false, false, true, {kRemoveBank}},
        CommandCase{"DeleteYesOfAMiddleRowRemovesThatRowAlone",
                    [](Window1& w, ScriptedDialogs& d) {
                      ClickRow(w, 1);
                      d.answers.push_back(6);
                      // Removing the middle row leaves Bank and Shop, in that order.
                      Press(*w.delBtn);
                    },
                    Without(kStore, 1), -1, kEmpty, false, false, true, {kRemoveMail}},
        CommandCase{"DeleteNoChangesNothing",
                    [](Window1& w, ScriptedDialogs& d) {
                      ClickRow(w, 0);
                      Retype(*w.descrFld, "Edited");
                      d.answers.push_back(7);
                      // With this answer nothing is removed, and the edited description stays in
                      // its field unsaved.
                      Press(*w.delBtn);
                    },
                    kStore, 0, Entry{"Edited", "jane", "s3cret pä55", "https://bank.example/login",
                                                     "PIN in the drawer\rsecond line"},
                    true, true, false, {kRemoveBank}},
        // The button is disabled then; the handler does not count on that.
        CommandCase{"DeleteWithNoRowSelectedAsksNothing",
                    [](Window1& w, ScriptedDialogs&) { w.delBtn_Action(); }, kStore, -1, kEmpty, false, true,
                    false, {}},
        CommandCase{"AnEmptyDescriptionDisablesSave",
                    [](Window1& w, ScriptedDialogs&) {
                      ClickRow(w, 1);
                      // Save needs a description, but Delete stays enabled while a row is
                      // selected.
                      Retype(*w.descrFld, "");
                    },
                    kStore, 1, Entry{"", "jane@mail.example", "hunter2", "http://mail.example/", ""},
                    true, false, false, {}},
        CommandCase{"ABlankIsADescription",
                    [](Window1& w, ScriptedDialogs&) {
                      ClickRow(w, 1);
                      Retype(*w.descrFld, "");
                      // A single blank is enough to enable Save again: the check is for an empty
                      // description, not a blank one.
                      Retype(*w.descrFld, " ");
                    },
                    kStore, 1, Entry{" ", "jane@mail.example", "hunter2", "http://mail.example/", ""},
                    true, true, false, {}},
        // As in any list: the first Down after unlocking selects the first row.
        CommandCase{"DownAfterUnlockingSelectsTheFirstRow",
                    [](Window1& w, ScriptedDialogs&) {
                      // The window is activated and the list given focus, so that the key press
                      // reaches the list.
                      kavro::testing::Activate(w);
                      w.ListBox1->SetFocus();
                      kavro::testing::PressKey(w, Qt::Key_Down);
                    },
                    kStore, 0, kStore[0], true, true, false, {}},
        CommandCase{"TypingSelectsTheFirstMatchingRow",
                    [](Window1& w, ScriptedDialogs&) { TypeIntoList(w, "sh"); }, kStore, 2, kStore[2], true, true,
                    false, {}},
        // The list's own handling of Space would select its current row again.
        CommandCase{"ASpaceAfterAFailedSearchSelectsNothing",
                    [](Window1& w, ScriptedDialogs&) {
                      // No row starts with "mx", so after this search nothing is selected and both
                      // Delete and Save are disabled.
                      TypeIntoList(w, "mx");
                      QTest::keyClick(w.ListBox1->Widget(), Qt::Key_Space);
                    },
                    kStore, -1, kEmpty, false, false, false, {}},
        CommandCase{"EndAfterAFailedSearchSelectsNothing",
                    [](Window1& w, ScriptedDialogs&) {
                      TypeIntoList(w, "mx");
                      QTest::keyClick(w.ListBox1->Widget(), Qt::Key_End);
                    },
                    kStore, -1, kEmpty, false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntriesTest, TheEyeShowsThePasswordOnlyWhileThePointerRestsOnIt) {
  Window1& w = OpenStore();
  ClickRow(w, 0);
  QWidget* content = w.TopLevelWidget();
  // Both points are given in the coordinates of the window's content: one inside the "Last
  // update:" label, and one at the centre of the eye.
  const QPoint away = w.lastUpdated->Widget()->mapTo(content, QPoint(2, 2));
  const QPoint onEye = w.Canvas1->Widget()->mapTo(content, w.Canvas1->Widget()->rect().center());

  QTest::mouseMove(content, away);
  EXPECT_TRUE(w.pswdFld->Password());
  QTest::mouseMove(content, onEye);
  EXPECT_FALSE(w.pswdFld->Password());
  // While the password is shown, its text is the stored one, unchanged.
  EXPECT_EQ(w.pswdFld->Text(), "s3cret pä55");
  QTest::mouseMove(content, away);
  EXPECT_TRUE(w.pswdFld->Password());
}

class SplitViewTest : public EntriesTest {
 protected:
  // Drags the middle of the divider so that the list would be width wide.
  static void DragListWidthTo(Window1& w, int width) {
    Splitview& s = *w.Splitview1;
    // Every position here is in the split view's own coordinates. For example, with the list at
    // offset 0 and 200 wide, a drag to width 129 presses at 212 and releases at 141.
    const int listLeft = w.ListBox1->Left() - s.Left();
    const int from = listLeft + w.ListBox1->Width() + 12;
    const int to = listLeft + width + 12;
    // Half the split view's height, so that the press lands along the divider's length.
    const int y = s.Height() / 2;
    QTest::mousePress(s.Widget(), Qt::LeftButton, {}, QPoint(from, y));
    QTest::mouseMove(s.Widget(), QPoint(to, y));
    QTest::mouseRelease(s.Widget(), Qt::LeftButton, {}, QPoint(to, y));
  }
};

TEST_F(SplitViewTest, TheListAndTheEditorStandSideBySide) {
  Window1& w = OpenStore();
  EXPECT_TRUE(w.Splitview1->Vertical());
  // Vertical here means that the two panes stand side by side: the list starts further left than
  // the editor, and both start at the same top.
  EXPECT_LT(w.ListBox1->Left(), w.GroupBox1->Left());
  EXPECT_EQ(w.ListBox1->Top(), w.GroupBox1->Top());
}

TEST_F(SplitViewTest, TheListCollapsesBelowItsMinimum) {
  Window1& w = OpenStore();
  // A width of 129 is under the list's minimum, while the 131 used below is above it.
  DragListWidthTo(w, 129);
  EXPECT_TRUE(w.Splitview1->IsSubviewCollapsed(*w.ListBox1));
  EXPECT_FALSE(w.ListBox1->Visible());
}

TEST_F(SplitViewTest, TheEditorStopsAtItsMinimum) {
  Window1& w = OpenStore();
  // Asking for the list to take the whole width must leave the editor at 130 wide, still shown,
  // rather than collapsed.
  DragListWidthTo(w, w.Splitview1->Width());
  EXPECT_EQ(w.GroupBox1->Width(), 130);
  EXPECT_FALSE(w.Splitview1->IsSubviewCollapsed(*w.GroupBox1));
  EXPECT_TRUE(w.GroupBox1->Visible());
}

TEST_F(SplitViewTest, AListWiderThanItsMinimumStaysOpen) {
  Window1& w = OpenStore();
  DragListWidthTo(w, 131);
  EXPECT_FALSE(w.Splitview1->IsSubviewCollapsed(*w.ListBox1));
  // Above the minimum, the width asked for is kept exactly.
  EXPECT_EQ(w.ListBox1->Width(), 131);
}

}  // namespace
