// The main window's life: it opens at the geometry and with the entries of
// the last run, records where the user puts it, and saves the store as it closes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "framework/fw_application.h"
#include "framework/fw_dialogs.h"
#include "framework/fw_files.h"
#include "framework/fw_listbox.h"
#include "framework/fw_shared.h"
#include "framework/fw_strings.h"
#include "mainwindow/store_files.h"
#include "mainwindow/store_format.h"
#include "mainwindow/window1.h"

void Window1::Event_Open() {
  loadPrefs();
  delBtn->Enabled(false);
  if (fw::Shared<App>().showPswd == "yes") {
    Canvas1->Visible(true);
    pswdFld->Width(userFld->Width() - 25);
  } else {
    Canvas1->Visible(false);
    pswdFld->Width(userFld->Width());
  }
}

void Window1::Event_Moved() {
  wTop = Top();
  wLeft = Left();
}

void Window1::Event_Resized() {
  wWidth = Width();
  wHeight = Height();
}

bool Window1::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;
  App& app = fw::Shared<App>();
  liWidth = ListBox1->Width();
  wWidth = Width();
  wHeight = Height();
  wTop = Top();
  wLeft = Left();
  // Only a store read whole is saved: a part of it would replace the files.
  if (app.flag == "true" && storeReadWhole && !app.storeUnreadable) {
    if (std::optional<StoreWriteFailure> failure = savePrefs()) {
      // Staying keeps every entry in memory, to retry or export; the quit
      // that may be under way stops here.
      int answer = fw::MsgBox(SaveFailedQuestion(*failure), fw::MsgBoxYesNo + fw::MsgBoxCautionIcon, "");
      if (answer == fw::AnswerYes) return true;
      fw::SetExitStatus(1);
    }
  }
  app.flag = "true";
  fw::Quit();
  return false;
}

void Window1::loadPrefs() {
  App& app = fw::Shared<App>();
  // Every line: a long master password from an older writer goes on past line 4.
  StoreRead prefsRead =
      ReadStoreFile(StoreFile(kPrefsFileName), fw::Encodings::None, [&](const std::vector<std::string>& lines) {
        store_format::Prefs prefs = store_format::ReadPrefs(lines);
        Top(prefs.wTop);
        Left(prefs.wLeft);
        Width(prefs.wWidth);
        Height(prefs.wHeight);
        // Geometry from another screen layout (a monitor since unplugged) or
        // edited by hand opens where the user sees and reaches all of it.
        KeepOnScreen();
        // A list collapsed at close comes back 0 wide; no save writes less.
        ListBox1->Width(std::max(0, prefs.liWidth));
        // The panes laid out again from the list's restored width. (Widening
        // the window by a pixel would do it too, but that pixel would be saved
        // and the window grow run after run.)
        Splitview1->AdjustSubviews();
        app.whatToCopy = prefs.whatToCopy;
        app.clearPswd = prefs.clearPswd;
        app.showPswd = prefs.showPswd;
        app.pswd = prefs.pswd;
      });
  if (prefsRead == StoreRead::Unreadable) return;
  if (prefsRead == StoreRead::Missing) {
    app.pswd = "7294";
    app.clearPswd = "yes";
    app.whatToCopy = "pswd";
    app.showPswd = "yes";
  }

  fw::FolderItem dataFile = StoreFile(kDataFileName);
  StoreRead dataRead = ReadStoreFile(dataFile, fw::Encodings::UTF8, [&](const std::vector<std::string>& lines) {
    AppendEntries(store_format::ReadData(lines));
    fw::Date saved = dataFile.ModificationDate();
    lastUpdated->Text(saved.LongDate() + ", " + saved.LongTime());
    counter->Text(fw::Str(ListBox1->ListCount()));
  });
  if (dataRead == StoreRead::Unreadable) return;
  storeReadWhole = true;
}

std::optional<StoreWriteFailure> Window1::savePrefs() {
  // The entries first: a preferences file is never saved ahead of them.
  auto entries = [this] { return store_format::WriteData(ListBox1->Rows()); };
  if (auto failure = WriteStoreFile(StoreFile(kDataFileName), entries)) return failure;
  auto settings = [this] {
    App& app = fw::Shared<App>();
    store_format::Prefs prefs;
    prefs.wTop = wTop;
    prefs.wLeft = wLeft;
    prefs.wWidth = wWidth;
    prefs.wHeight = wHeight;
    prefs.liWidth = liWidth;
    prefs.whatToCopy = app.whatToCopy;
    prefs.clearPswd = app.clearPswd;
    prefs.showPswd = app.showPswd;
    prefs.pswd = app.pswd;
    return store_format::WritePrefs(prefs);
  };
  return WriteStoreFile(StoreFile(kPrefsFileName), settings);
}
