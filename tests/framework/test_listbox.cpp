// The list box: rows, cells and columns, the heading, the selection and its
// Change event, the keyboard and the reordering of rows.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include "framework/fw_buttons.h"
#include "framework/fw_errors.h"
#include "framework/fw_listbox.h"
#include "framework/fw_testing.h"
#include "support/kavro_test.h"
#include "test_fw_window.h"

namespace {

using kavro::testing::KavroTest;
using Win = fwtest::HookWindow<20>;

// Each test gets a fresh `fwtest::HookWindow<20>` holding one list named "list". Any `configure` a
// test sets is applied when that window creates its controls, so tests assign it before their
// first `List()` or `FocusedList()`.
class ListboxTest : public KavroTest {
 protected:
  void SetUp() override {
    KavroTest::SetUp();
    Win::Reset();
    // The 300 by 300 window leaves room for the list at 10,10 sized 200 by 250, and in one test
    // for a button to its right.
    Win::hooks.layout = [](fw::Window& w) {
      w.Width(300);
      w.Height(300);
    };
    // The hook captures the fixture, so `changes` and `configure` are read from the running test.
    // `configure` runs after the bounds are set, so a test can change the column count, widths or
    // heading before any row exists.
    Win::hooks.createControls = [this](fw::Window& w) {
      auto& list = w.AddControl<fw::Listbox>("list");
      list.SetBounds(10, 10, 200, 250);
      // Every Change event adds one; tests zero `changes` just before the step whose events they
      // count.
      list.Change = [this] { ++changes; };
      if (configure) configure(list);
    };
  }
  // `Win::Reset()` runs again after the base teardown, so no hook that captured this fixture
  // survives into the next test.
  void TearDown() override {
    KavroTest::TearDown();
    Win::Reset();
  }

  // Looks up the list on the shared `Win` by the name `createControls` gave it.
  fw::Listbox& List() { return fw::Shared<Win>().ControlNamed<fw::Listbox>("list"); }
  // The list in the active window, holding the keyboard focus.
  fw::Listbox& FocusedList() {
    // Keyboard tests need the window active and the list focused; otherwise the `keyClick` calls
    // on `Tree()` would not act as typed keys.
    fwtest::OpenActive<Win>();
    List().SetFocus();
    return List();
  }
  // The list's widget is a `QTreeView`; tests read rows, the header, the model and accessibility
  // through it.
  QTreeView* Tree() { return static_cast<QTreeView*>(List().Widget()); }
  void AddRows(std::initializer_list<const char*> rows) {
    for (const char* r : rows) List().AddRow(r);
  }
  // Reads column 0 of rows 0 to `ListCount() - 1` through `List(i)`.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < List().ListCount(); ++i) rows.push_back(List().List(i));
    return rows;
  }
  // This is the centre of the row's column-0 cell in viewport coordinates, which is what a
  // `mouseClick` on the viewport expects.
  QPoint RowCentre(int row) { return Tree()->visualRect(Tree()->model()->index(row, 0)).center(); }

  std::function<void(fw::Listbox&)> configure;
  int changes = 0;
};

// Rows and columns are zero-based: with three rows `LastIndex` is 2. `Cell` takes the row first,
// then the column.
TEST_F(ListboxTest, RowsAndCellsCountFromZero) {
  fw::Listbox& list = List();
  EXPECT_EQ(list.ListCount(), 0);
  list.ColumnCount(3);
  AddRows({"Bank", "Mail", "Shop"});
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.LastIndex(), 2);
  EXPECT_EQ(list.Cell(1, 0), "Mail");
  EXPECT_EQ(list.Cell(1, 2), "") << "the other cells of a new row are empty";

  list.Cell(1, 2, "pa55");
  list.Cell(1, 0, "Mail (work)");
  EXPECT_EQ(list.Cell(1, 2), "pa55");
  EXPECT_EQ(list.List(1), "Mail (work)");
  EXPECT_EQ(Tree()->model()->index(1, 0).data(), "Mail (work)") << "what the list shows";

  list.RemoveRow(0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Mail (work)", "Shop"}));
  EXPECT_EQ(list.Cell(0, 2), "pa55") << "the cells go with their row";

  // Each pair lies just past a bound once two rows of three columns remain: row 2, row -1, column
  // 3 and column -1. Both the getter and the setter throw.
  for (auto [row, column] : {std::pair{2, 0}, {-1, 0}, {0, 3}, {0, -1}}) {
    EXPECT_THROW(list.Cell(row, column), fw::OutOfBoundsException) << row << "," << column;
    EXPECT_THROW(list.Cell(row, column, "x"), fw::OutOfBoundsException) << row << "," << column;
  }
  // The failed `RemoveRow` must leave both rows in place.
  EXPECT_THROW(list.RemoveRow(2), fw::OutOfBoundsException);
  EXPECT_EQ(list.ListCount(), 2);
}

// A new list has one column; widening it from 2 to 5 keeps the cells already set.
TEST_F(ListboxTest, TheColumnCountGrowsAndTheCellsStay) {
  fw::Listbox& list = List();
  EXPECT_EQ(list.ColumnCount(), 1);
  list.AddRow("Bank");
  EXPECT_THROW(list.Cell(0, 1, "alice"), fw::OutOfBoundsException);
  list.ColumnCount(2);
  list.Cell(0, 1, "alice");
  list.ColumnCount(5);
  list.Cell(0, 4, "a note");
  EXPECT_EQ(list.Cell(0, 0), "Bank");
  EXPECT_EQ(list.Cell(0, 1), "alice");
  EXPECT_EQ(list.Cell(0, 4), "a note");
}

// `AddRows` appends after the existing rows. An empty inner list adds a row whose column 0 is "",
// and a short one leaves its remaining cells empty.
TEST_F(ListboxTest, RowsGoInAndComeOutWholeWithTheirCells) {
  fw::Listbox& list = List();
  list.ColumnCount(3);
  list.AddRow("first");
  list.ListIndex(0);
  changes = 0;

  list.AddRows({{"Bank", "anna", "s3cret"}, {}, {"Caf\xC3\xA9", "\xE2\x82\xAC"}});

  EXPECT_EQ(Rows(), (std::vector<std::string>{"first", "Bank", "", "Caf\xC3\xA9"}));
  EXPECT_EQ(list.LastIndex(), 3);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(changes, 0) << "adding rows leaves the selection alone";
  // Cells are read back over whatever the strings held before; columns past
  // the list's own are empty.
  std::vector<std::string> cells = {"left over from before", "x", "y", "z", "w"};
  // `RowCells(row, n, cells)` overwrites the vector with exactly n entries. Asking a three-column
  // list for 4 yields a fourth, empty entry, and the five-entry vector shrinks to 4, then to 2.
  list.RowCells(3, 4, cells);
  EXPECT_EQ(cells, (std::vector<std::string>{"Caf\xC3\xA9", "\xE2\x82\xAC", "", ""}));
  list.RowCells(1, 2, cells);
  EXPECT_EQ(cells, (std::vector<std::string>{"Bank", "anna"}));

  // Row 4 lies past `LastIndex` 3. A four-cell row does not fit three columns, so it throws and
  // adds no row.
  EXPECT_THROW(list.RowCells(4, 3, cells), fw::OutOfBoundsException);
  EXPECT_THROW(list.AddRows({{"a", "b", "c", "d"}}), fw::OutOfBoundsException);
  EXPECT_EQ(list.ListCount(), 4) << "a row that does not fit adds nothing";
}

// In "*,0,0,0,0" the star column fills the viewport's width and each zero-width column is hidden,
// though its cells keep their values.
TEST_F(ListboxTest, ColumnWidthsStarAndZerosShowOnlyColumnZeroAcrossTheWidth) {
  // Both orders of setting the count and the widths.
  for (bool widthsFirst : {false, true}) {
    SCOPED_TRACE(widthsFirst ? "widths first" : "count first");
    configure = [widthsFirst](fw::Listbox& list) {
      if (widthsFirst) list.ColumnWidths("*,0,0,0,0");
      list.ColumnCount(5);
      if (!widthsFirst) list.ColumnWidths("*,0,0,0,0");
    };
    fw::Listbox& list = List();
    // The test waits for the window to be exposed so the header has laid out its sections before
    // they are compared with the viewport width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Tree()->window()));
    list.AddRow("Bank");
    for (int c = 1; c < 5; ++c) list.Cell(0, c, "field " + std::to_string(c));

    EXPECT_FALSE(Tree()->isColumnHidden(0));
    for (int c = 1; c < 5; ++c) {
      EXPECT_TRUE(Tree()->isColumnHidden(c)) << c;
      EXPECT_EQ(list.Cell(0, c), "field " + std::to_string(c));
    }
    EXPECT_EQ(Tree()->header()->sectionSize(0), Tree()->viewport()->width());

    // The first column follows the list's width.
    list.Width(150);
    // The resize reaches the header through posted events, so they are delivered before the
    // section is measured again.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Tree()->header()->sectionSize(0), Tree()->viewport()->width());
    // Discards the window so the next pass's `configure` acts on a new list.
    fw::testing::ResetFramework();
  }
}

// With a heading, the first line of `InitialValue` becomes the heading of column 0 and adds no
// row, so `ListIndex` and `LastIndex` stay at -1.
TEST_F(ListboxTest, AHeadingTakesTheFirstLineOfTheInitialValue) {
  configure = [](fw::Listbox& list) {
    list.ColumnCount(5);
    list.HasHeading(true);
    list.InitialValue("Password list");
  };
  fw::Listbox& list = List();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Tree()->window()));
  EXPECT_TRUE(list.HasHeading());
  EXPECT_TRUE(Tree()->header()->isVisible());
  EXPECT_EQ(list.Heading(0), "Password list");
  EXPECT_EQ(Tree()->model()->headerData(0, Qt::Horizontal), "Password list");
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.LastIndex(), -1);
}

// Without a heading, "\r" ends a row and a tab ends a cell: "Bank\talice\rMail\tbob" gives two
// rows, with "bob" at cell 1,1.
TEST_F(ListboxTest, WithoutAHeadingTheInitialValueIsRowsOfTabSeparatedCells) {
  configure = [](fw::Listbox& list) {
    list.ColumnCount(2);
    list.InitialValue("Bank\talice\rMail\tbob");
  };
  fw::Listbox& list = List();
  EXPECT_FALSE(list.HasHeading());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bank", "Mail"}));
  EXPECT_EQ(list.Cell(1, 1), "bob");
}

// Each step assigns ListIndex; the Change events it raises.
struct SelectionStep {
  int assign;
  int wantChanges;
};

// The steps run in order on one list, so each count depends on the previous selection. Moving from
// 2 to 1 raises one Change; clearing raises one, and clearing again raises none.
TEST_F(ListboxTest, EveryAssignmentThatChangesTheSelectionRaisesChangeOnce) {
  const SelectionStep steps[] = {
      {-1, 0},  // nothing was selected
      {0, 1},  {0, 0},  // the same row again changes nothing
      {2, 1},  {1, 1}, {-1, 1}, {-1, 0}, {1, 1},
  };
  fw::Listbox& list = List();
  AddRows({"Alpha", "garden", "Gate"});
  EXPECT_EQ(list.ListIndex(), -1);
  for (const SelectionStep& s : steps) {
    SCOPED_TRACE(s.assign);
    changes = 0;
    int seenInChange = -2;
    // The handler is replaced at each step to record `ListIndex` as seen inside the event. -2
    // means Change did not run.
    list.Change = [&] {
      ++changes;
      seenInChange = list.ListIndex();
    };
    list.ListIndex(s.assign);
    EXPECT_EQ(list.ListIndex(), s.assign);
    EXPECT_EQ(changes, s.wantChanges);
    if (s.wantChanges > 0) {
      EXPECT_EQ(seenInChange, s.assign) << "Change sees the new selection";
    }
  }
  // Both 3, past the last row 2, and -2, below the "none" value -1, throw, and the selection stays
  // at row 1 from the last step.
  EXPECT_THROW(list.ListIndex(3), fw::OutOfBoundsException);
  EXPECT_THROW(list.ListIndex(-2), fw::OutOfBoundsException);
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListboxTest, RemovingTheSelectedRowOrAllRowsIsASelectionChange) {
  fw::Listbox& list = List();
  AddRows({"Alpha", "garden", "Gate"});

  list.ListIndex(1);
  changes = 0;
  list.RemoveRow(1);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(changes, 1);

  list.ListIndex(0);
  changes = 0;
  // Row 1 lies after the selected row 0, so index 0 still names the same row and raises no Change.
  list.RemoveRow(1);  // not the selected row
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(changes, 0);

  // With row 0 selected, emptying the list clears the selection and raises exactly one Change.
  list.DeleteAllRows();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(changes, 1);

  // The current row, no longer selected, removed: still no selection.
  AddRows({"one", "two"});
  list.ListIndex(0);
  // Row 0 may remain the view's current row after the clear. Removing it must not count as a
  // selection change, because nothing was selected.
  list.ListIndex(-1);
  changes = 0;
  list.RemoveRow(0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(changes, 0);
}

TEST_F(ListboxTest, AClickSelectsTheRowAndRaisesChangeOnce) {
  fw::Listbox& list = FocusedList();
  AddRows({"Alpha", "garden", "Gate"});
  changes = 0;
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, RowCentre(2));
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(changes, 1);
  // A second click on the row that is already selected must raise no further Change.
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, RowCentre(2));
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(changes, 1) << "a click on the selected row changes nothing";
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, RowCentre(0));
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(changes, 2);
}

// `KeyDown` answers false, so each key also takes its usual course. Down reaches it as
// `std::string(1, 31)` and Up as `std::string(1, 30)`; letters arrive as themselves.
TEST_F(ListboxTest, ArrowKeysMoveTheSelectionAndKeyDownSeesEachKey) {
  std::vector<std::string> keys;
  configure = [&](fw::Listbox& list) {
    list.KeyDown = [&](const std::string& key) {
      keys.push_back(key);
      return false;
    };
  };
  fw::Listbox& list = FocusedList();
  AddRows({"Alpha", "garden", "Gate"});
  list.ListIndex(0);
  changes = 0;

  QTest::keyClick(Tree(), Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 1);
  QTest::keyClick(Tree(), Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 2);
  QTest::keyClick(Tree(), Qt::Key_Up);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(changes, 3);

  // Letters go to KeyDown and do not search the list.
  QTest::keyClicks(Tree(), "ga");
  EXPECT_EQ(list.ListIndex(), 1);
  QTest::keyClick(Tree(), Qt::Key_A);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(changes, 3);

  // In order: Down, Down, Up from the arrows, then g, a and a from the letters.
  EXPECT_EQ(keys, (std::vector<std::string>{std::string(1, 31), std::string(1, 31), std::string(1, 30), "g", "a", "a"}));
}

TEST_F(ListboxTest, AKeyDownThatAnswersTrueSwallowsTheKey) {
  configure = [&](fw::Listbox& list) {
    // Only Down is answered true and swallowed; Up is answered false and moves the selection from
    // 2 to 1.
    list.KeyDown = [](const std::string& key) { return key == std::string(1, 31); };
  };
  fw::Listbox& list = FocusedList();
  AddRows({"Alpha", "garden", "Gate"});
  list.ListIndex(0);
  changes = 0;
  QTest::keyClick(Tree(), Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(changes, 0);
  list.ListIndex(2);
  QTest::keyClick(Tree(), Qt::Key_Up);
  EXPECT_EQ(list.ListIndex(), 1) << "a key answered false takes its usual course";
}

// With no row selected, either arrow selects the first row, wherever the
// list's current row stood: after the list took the focus, after a selection
// was cleared, after the selected row was removed.
TEST_F(ListboxTest, AnArrowFromNoSelectionSelectsTheFirstRow) {
  struct Case {
    const char* name;
    std::function<void(fw::Listbox&)> before;
  };
  const Case cases[] = {
      {"the list just took the focus", [](fw::Listbox&) {}},
      {"the selection was cleared",
       [](fw::Listbox& list) {
         list.ListIndex(2);
         list.ListIndex(-1);
       }},
      {"the selected row was removed",
       [](fw::Listbox& list) {
         list.ListIndex(1);
         list.RemoveRow(1);
       }},
  };
  // Every case is tried with each arrow on a new window, which `ResetFramework` discards at the
  // end of the pass.
  for (const Case& c : cases) {
    for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up}) {
      SCOPED_TRACE(std::string(c.name) + (arrow == Qt::Key_Down ? ", Down" : ", Up"));
      fw::Listbox& list = FocusedList();
      AddRows({"Alpha", "garden", "Gate"});
      c.before(list);
      // This precondition holds for each case before the arrow, whatever row the view had as
      // current.
      ASSERT_EQ(list.ListIndex(), -1);
      changes = 0;
      QTest::keyClick(Tree(), arrow);
      EXPECT_EQ(list.ListIndex(), 0);
      EXPECT_EQ(changes, 1);
      QTest::keyClick(Tree(), Qt::Key_Down);
      EXPECT_EQ(list.ListIndex(), 1) << "the next Down goes on from the first row";
      fw::testing::ResetFramework();
    }
  }
}

// A real drag does not run under the offscreen platform (QDrag's loop does not
// end on QTest's events), so this checks what the view's drop rules rest on.
TEST_F(ListboxTest, DragReorderMovesRowsBetweenRowsOnlySoTheListStaysFlat) {
  fw::Listbox& list = List();
  AddRows({"Alpha", "garden"});
  EXPECT_EQ(Tree()->dragDropMode(), QAbstractItemView::NoDragDrop);

  // Turning reordering on makes the view an internal-move view; turning it off returns it to
  // `NoDragDrop`.
  list.EnableDragReorder(true);
  EXPECT_TRUE(list.EnableDragReorder());
  EXPECT_EQ(Tree()->dragDropMode(), QAbstractItemView::InternalMove);
  EXPECT_EQ(Tree()->defaultDropAction(), Qt::MoveAction);
  // The row is added after reordering was enabled, so the loop also checks that new rows get the
  // same flags.
  list.AddRow("Gate");
  QAbstractItemModel* model = Tree()->model();
  for (int row = 0; row < list.ListCount(); ++row) {
    Qt::ItemFlags flags = model->flags(model->index(row, 0));
    EXPECT_TRUE(flags & Qt::ItemIsDragEnabled) << row;
    EXPECT_FALSE(flags & Qt::ItemIsDropEnabled) << row << ": a row takes no row inside it";
  }
  // The invalid index stands for the root: only it accepts drops, so a dragged row can land only
  // between rows, never inside one.
  EXPECT_TRUE(model->flags(QModelIndex()) & Qt::ItemIsDropEnabled) << "drops land between rows";

  list.EnableDragReorder(false);
  EXPECT_EQ(Tree()->dragDropMode(), QAbstractItemView::NoDragDrop);
}

}  // namespace

namespace {

// The selected row's text stands out from its background, with the list
// focused or not, grid lines or none: the user sees which entry is selected.
TEST_F(ListboxTest, TheSelectedRowStaysReadable) {
  // The four combinations of grid lines and focus each run on a new window.
  for (int gridLines : {0, 2}) {
    for (bool focused : {true, false}) {
      SCOPED_TRACE("grid lines " + std::to_string(gridLines) + (focused ? ", focused" : ", not focused"));
      configure = [gridLines](fw::Listbox& list) { list.GridLinesHorizontal(gridLines); };
      fw::Listbox& list = FocusedList();
      AddRows({"Bank", "Mail"});
      list.ListIndex(1);
      if (!focused) Tree()->clearFocus();

      // The row's rect loses its bottom two pixels before the grab. Its top-right pixel is taken
      // as the row's background, and any pixel that differs from it counts as ink.
      QRect row = Tree()->visualRect(Tree()->model()->index(1, 0)).adjusted(0, 0, 0, -2);
      QImage shot = Tree()->viewport()->grab(row).toImage();
      QColor back = shot.pixelColor(shot.width() - 1, 0);
      int inked = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
          if (shot.pixelColor(x, y) != back) ++inked;
      EXPECT_GT(inked, 20) << "the selected row shows no text";
      // The background must differ from the view's Base colour, or the selected row would look
      // like any other.
      EXPECT_NE(back, Tree()->palette().color(QPalette::Base)) << "the selected row is not marked";
      fw::testing::ResetFramework();
    }
  }
}

}  // namespace

namespace {

// The cells of hidden columns (the main window keeps user names and passwords
// there) reach the program through Cell but no screen reader or other
// accessibility client; the shown column reads as always.
TEST_F(ListboxTest, HiddenColumnsGiveAccessibilityNothingToRead) {
  configure = [](fw::Listbox& list) {
    list.ColumnCount(3);
    // The zero widths hide columns 1 and 2, the ones that hold the values kept out of
    // accessibility.
    list.ColumnWidths("*,0,0");
  };
  fw::Listbox& list = List();
  list.AddRow("Bank");
  list.Cell(0, 1, "ann");
  list.Cell(0, 2, "s3cret");
  list.AddRows({{"Mail", "bob", "hunter2"}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Tree()->window()));

  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Tree());
  ASSERT_NE(view, nullptr);
  QAccessibleTableInterface* table = view->tableInterface();
  ASSERT_NE(table, nullptr);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    QAccessibleInterface* shown = table->cellAt(row, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), row == 0 ? "Bank" : "Mail");
    for (int column = 1; column < 3; ++column) {
      // `cellAt` may return null for a hidden column. If it returns a cell, both its name and its
      // description must be empty.
      if (QAccessibleInterface* hidden = table->cellAt(row, column)) {
        EXPECT_EQ(hidden->text(QAccessible::Name), "") << column;
        EXPECT_EQ(hidden->text(QAccessible::Description), "") << column;
      }
      // The model gives no display data for hidden columns, so `Cell` and `RowCells` below are the
      // only way to read those values.
      EXPECT_FALSE(Tree()->model()->index(row, column).data(Qt::DisplayRole).isValid()) << column;
    }
  }
  EXPECT_EQ(list.Cell(0, 2), "s3cret");
  EXPECT_EQ(list.Cell(1, 1), "bob");
  std::vector<std::string> cells;
  list.RowCells(1, 3, cells);
  EXPECT_EQ(cells, (std::vector<std::string>{"Mail", "bob", "hunter2"}));
}

}  // namespace

namespace {

// Returns false when the widget has no accessible interface; otherwise it reports that interface's
// focused flag.
bool ReadsAsFocused(QWidget* widget) {
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
  return control && control->state().focused;
}

// The list's cells that a screen reader reads as focused.
std::vector<int> FocusedCells(QTreeView* tree) {
  // Only column 0 is checked, one entry per row; the result is empty when the view offers no table
  // interface.
  std::vector<int> rows;
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
  QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
  if (!table) return rows;
  for (int row = 0; row < table->rowCount(); ++row)
    if (QAccessibleInterface* cell = table->cellAt(row, 0); cell && cell->state().focused) rows.push_back(row);
  return rows;
}

// Only the control that has the keyboard reads as focused over accessibility:
// the list's selected cell while the list has it, nothing of the list once a
// button has it, whether the row was chosen by key or by the program.
TEST_F(ListboxTest, OnlyTheControlWithTheKeyboardReadsAsFocused) {
  configure = [](fw::Listbox& list) {
    // The button sits at x 220, to the right of the list, which ends at 210, in the same window,
    // so the focus can move away from the list.
    auto& button = list.TrueWindow().AddControl<fw::PushButton>("go");
    button.SetBounds(220, 10, 60, 24);
  };
  fw::Listbox& list = FocusedList();
  AddRows({"Alpha", "garden", "Gate"});
  auto& button = fw::Shared<Win>().ControlNamed<fw::PushButton>("go");
  // From no selection the first Down selects row 0 and the second selects row 1.
  QTest::keyClick(Tree(), Qt::Key_Down);
  QTest::keyClick(Tree(), Qt::Key_Down);
  ASSERT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(FocusedCells(Tree()), std::vector<int>{1});

  button.SetFocus();
  ASSERT_TRUE(button.HasFocus());
  EXPECT_TRUE(ReadsAsFocused(button.Widget()));
  EXPECT_EQ(FocusedCells(Tree()), std::vector<int>{}) << "the list's cell still reads as focused";

  // A row chosen by the program while the button has the keyboard must not make the list's cell
  // read as focused.
  list.ListIndex(2);
  EXPECT_EQ(FocusedCells(Tree()), std::vector<int>{}) << "a row chosen while the button has the keyboard";

  list.SetFocus();
  EXPECT_EQ(FocusedCells(Tree()), std::vector<int>{2});
  EXPECT_FALSE(ReadsAsFocused(button.Widget()));
  // Up moves from the row the program selected, 2, to 1.
  QTest::keyClick(Tree(), Qt::Key_Up);
  EXPECT_EQ(list.ListIndex(), 1) << "the arrows go on from the selected row";
}

}  // namespace
