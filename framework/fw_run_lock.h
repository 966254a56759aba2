#pragma once
#include <string>

#include "framework/fw_folderitem.h"

namespace fw {

// Keeps other processes away from a folder for as long as this object lives
// (at the latest, until the process ends): of the processes that lock the
// same folder, one holds it at a time, whatever their environment. The lock
// is an advisory flock on a file of the folder's own (<name>.lock), so it
// ends with the process that holds it: nothing is left to judge stale, and
// the file's content means nothing. A file of that name that is not the
// user's own (another user's, a link, a pipe) is replaced, so that nobody
// else can keep the user out. A folder that does not exist yet is created
// owner-only.
class RunLock {
 public:
  enum class State {
    Held,           // this process holds it
    HeldElsewhere,  // another living process holds it
    Failed,         // no lock could be made: Reason() says why
  };

  // name begins the lock file's name, for a person who finds it.
  RunLock(const FolderItem& folder, const std::string& name);
  ~RunLock();
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

  State Result() const { return state_; }
  // The system's reason when no lock could be made.
  const std::string& Reason() const { return reason_; }
  const FolderItem& File() const { return file_; }

 private:
  FolderItem file_;
  int fd_ = -1;
  State state_ = State::Failed;
  std::string reason_;
};

}  // namespace fw
