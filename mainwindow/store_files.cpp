/*
 * Places the store files in the Preferences folder, reads one whole through a text stream, and
 * writes one whole. Reading fails softly only when the file is missing. Every other failure goes
 * through EndRunOnUnreadableStore, which sets App's storeUnreadable, shows the message and quits
 * with status 1. Writing never quits: it returns a StoreWriteFailure, which SaveFailedQuestion
 * turns into the question the user is asked.
 */
#include "mainwindow/store_files.h"

#include "app/app.h"
#include "framework/fw_application.h"
#include "framework/fw_attempt.h"
#include "framework/fw_dialogs.h"
#include "framework/fw_shared.h"
#include "framework/fw_specialfolder.h"
#include "framework/fw_strings.h"
#include "framework/fw_textstreams.h"
#include "framework/fw_yield.h"

namespace {

// The do-while reads once before testing EndOfFile, so even an empty file hands over one line. It
// yields to the framework after every line.
std::vector<std::string> ReadAllLines(fw::TextInputStream& stream) {
  std::vector<std::string> lines;
  do {
    lines.push_back(stream.ReadLine());
    fw::CooperativeYield();
  } while (!stream.EndOfFile());
  return lines;
}

}  // namespace

fw::FolderItem StoreFile(const char* name) { return fw::SpecialFolder::Preferences().Child(name); }

StoreRead ReadStoreFile(fw::FolderItem file, fw::Encoding encoding,
                        const std::function<void(const std::vector<std::string>& lines)>& take) {
  // Only Present goes on to read; Unknown ends the run instead of passing for a first run.
  switch (file.Examine()) {
    case fw::FolderItem::Presence::Missing:
      return StoreRead::Missing;
    case fw::FolderItem::Presence::Unknown:
      EndRunOnUnreadableStore(file, file.LastError());
      return StoreRead::Unreadable;
    case fw::FolderItem::Presence::Present:
      break;
  }
  // Set only after take and Close have returned, so an exception from either, caught by Attempt,
  // leaves it false.
  bool read = false;
  std::string whyNot;
  std::optional<std::string> failed = fw::Attempt([&] {
    auto stream = file.OpenAsTextFile();
    if (!stream) {
      whyNot = file.LastError();
      return;
    }
    stream->Encoding(encoding);
    take(ReadAllLines(*stream));
    stream->Close();
    read = true;
  });
  if (read) return StoreRead::Whole;
  // A caught exception's message takes precedence; otherwise the reason is the open failure
  // recorded in whyNot.
  EndRunOnUnreadableStore(file, failed ? *failed : whyNot);
  return StoreRead::Unreadable;
}

std::string UnreadableStoreMessage(const fw::FolderItem& file, const std::string& reason) {
  const std::string cr = fw::Chr(13);
  return "Kavro cannot read the file \"" + file.NativePath() + "\": " + reason + "." + cr + cr +
         "Kavro will quit now and leave the file as it is.";
}

void EndRunOnUnreadableStore(const fw::FolderItem& file, const std::string& reason) {
  // Set before the message box and Quit, so the flag is already in place during the quit.
  fw::Shared<App>().storeUnreadable = true;
  fw::MsgBox(UnreadableStoreMessage(file, reason));
  fw::SetExitStatus(1);
  fw::Quit();
}

std::optional<StoreWriteFailure> WriteStoreFile(fw::FolderItem file, const std::function<std::string()>& content) {
  std::optional<StoreWriteFailure> failure;
  // The stream, dropped before its Close, keeps the previous file.
  std::optional<std::string> failed = fw::Attempt([&] {
    auto stream = file.CreateTextFile(true);
    if (!stream) {
      failure = StoreWriteFailure{file, file.LastError()};
      return;
    }
    stream->Write(content());
    // Close's result decides the outcome here, unlike in reading, where it is ignored.
    if (!stream->Close()) failure = StoreWriteFailure{file, stream->LastError()};
  });
  // A caught exception replaces any failure already recorded inside the lambda.
  if (failed) return StoreWriteFailure{file, *failed};
  return failure;
}

std::string SaveFailedQuestion(const StoreWriteFailure& failure) {
  const std::string cr = fw::Chr(13);
  return "Kavro cannot save the file \"" + failure.file.NativePath() + "\": " + failure.reason + "." + cr + cr +
         "The file keeps what it held before." + cr + cr +
         "Do you want to stay in Kavro? Your entries stay open, so that you can try again once the problem "
         "is solved, or export them. Choose No to quit anyway and lose what could not be saved.";
}
