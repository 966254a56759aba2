#include "app/store_lock.h"

#include <memory>

#include "app/app.h"
#include "framework/fw_application.h"
#include "framework/fw_dialogs.h"
#include "framework/fw_run_lock.h"
#include "framework/fw_specialfolder.h"
#include "framework/fw_strings.h"
#include "mainwindow/store_files.h"

std::string StoreLockFailedMessage(const fw::FolderItem& file, const std::string& reason) {
  const std::string cr = fw::Chr(13);
  return "Kavro cannot lock the file \"" + file.NativePath() + "\": " + reason + "." + cr + cr +
         "Kavro will quit now, so that no other Kavro works on the same entries at the same time.";
}

bool TakeStoreForThisRun(App& app) {
  app.storeLock = std::make_unique<fw::RunLock>(fw::SpecialFolder::Preferences(), "Kavro2");
  switch (app.storeLock->Result()) {
    case fw::RunLock::State::Held:
      return true;
    case fw::RunLock::State::HeldElsewhere:
      fw::MsgBox("Kavro is already running.");
      break;
    case fw::RunLock::State::Failed:
      // A store file that cannot even be examined (a folder without search
      // permission) is the cause the user can act on: that is what they are
      // told, as when it is read.
      if (fw::FolderItem prefs = StoreFile(kPrefsFileName); prefs.Examine() == fw::FolderItem::Presence::Unknown) {
        EndRunOnUnreadableStore(prefs, prefs.LastError());
        return false;
      }
      // Unguarded, a second run could undo this one's changes at its close.
      fw::MsgBox(StoreLockFailedMessage(app.storeLock->File(), app.storeLock->Reason()));
      fw::SetExitStatus(1);
      break;
  }
  fw::Quit();
  return false;
}
