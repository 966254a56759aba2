#pragma once
// The store's two files on disk: where they lie, reading one whole, writing
// one whole, and what the user is told when either cannot be done. What their
// lines hold is store_format's; when they are read and written is the main
// window's (and, for the settings at start-up, the application's).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/fw_encoding.h"
#include "framework/fw_folderitem.h"

inline constexpr const char* kPrefsFileName = "Kavro2.prefs";
inline constexpr const char* kDataFileName = "Kavro2.data";

// The store file of that name in the Preferences folder.
fw::FolderItem StoreFile(const char* name);

// --- Reading

// What reading a store file came to.
enum class StoreRead {
  Whole,       // every line was handed over
  Missing,     // there is no such file: a first run, nothing handed over
  Unreadable,  // the run is ending: the user was told which file and why
};

// Reads every line of a store file and hands them to take. Anything but a
// file that is there and read whole, or one the system says is not there,
// would leave the store in memory empty or in part, for the close to save in
// the file's place: the file's state cannot be examined (a folder on its path
// without search permission), it cannot be opened, memory runs out part-way,
// take fails. Each of these ends the run as EndRunOnUnreadableStore does.
StoreRead ReadStoreFile(fw::FolderItem file, fw::Encoding encoding,
                        const std::function<void(const std::vector<std::string>& lines)>& take);

// What the user is told when a store file exists but cannot be read.
std::string UnreadableStoreMessage(const fw::FolderItem& file, const std::string& reason);

// Tells the user that the store file cannot be read and ends the run with a
// failure status; App's storeUnreadable keeps either store file from being
// written on the way out.
void EndRunOnUnreadableStore(const fw::FolderItem& file, const std::string& reason);

// --- Writing

// A store file that could not be written, and the system's reason.
struct StoreWriteFailure {
  fw::FolderItem file;
  std::string reason;
};

// Replaces the file with the text that content gives, or leaves it as it
// was: the new text is put in place only once it is complete and on disk.
// Any error on the way, memory running out among them, is a failed write
// like a full disk. Nothing when the file was written.
std::optional<StoreWriteFailure> WriteStoreFile(fw::FolderItem file, const std::function<std::string()>& content);

// The question asked when saving at close failed: Yes stays in the program,
// No quits without saving.
std::string SaveFailedQuestion(const StoreWriteFailure& failure);
