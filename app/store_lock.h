#pragma once
#include <string>

#include "framework/fw_folderitem.h"

class App;

// Takes the store (the Preferences folder that holds both store files) for
// this run and keeps it until the application object goes. Each run writes
// its own list at close, so a second run on the same store would undo the
// first one's changes: when another run holds the store, the user is told
// and the run ends (status 0, neither file read nor written), and the
// answer is false. A store that cannot be locked at all is not worked on
// either: the user is told why and the run ends with status 1.
bool TakeStoreForThisRun(App& app);

// What the user is told when the store cannot be locked.
std::string StoreLockFailedMessage(const fw::FolderItem& file, const std::string& reason);
