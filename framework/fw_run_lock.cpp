#include "framework/fw_run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fw {
namespace {

namespace fs = std::filesystem;

std::string Why(int error) { return std::strerror(error); }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens the lock file, the user's own regular file, creating it owner-only.
// What stands in its place and is not that (another user's file, which that
// user could hold locked for ever; a symbolic link; a pipe) is removed first.
// A file of the user's own that cannot be opened is left alone: another run
// may hold it. Answers the descriptor, kFailed with the reason, or kTryAgain
// once a foreign file is gone.
constexpr int kFailed = -1;
constexpr int kTryAgain = -2;

int OpenLockFile(const fs::path& path, std::string& reason) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  const int openError = errno;
  struct stat st {};
  if (fd >= 0) {
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()) return fd;
    close(fd);
  } else if (lstat(path.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_uid == geteuid())) {
    reason = Why(openError);
    return kFailed;
  }
  // Only that very file: another start may have put its own in its place
  // since, and holds it locked now.
  struct stat now {};
  if (lstat(path.c_str(), &now) != 0 || !SameFile(now, st)) return kTryAgain;
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    reason = Why(errno);
    return kFailed;
  }
  return kTryAgain;
}

}  // namespace

RunLock::RunLock(const FolderItem& folder, const std::string& name) : file_(folder.Child(name + ".lock")) {
  // The folder will hold the store: made owner-only whatever the umask.
  if (FolderItem made = folder; !made.CreateFolder()) {
    reason_ = made.LastError();
    return;
  }
  const fs::path& path = file_.Path();
  // A few rounds: another start may replace a foreign file between our open
  // and our lock; the lock counts only on the file that the name names.
  for (int round = 0; round < 4; ++round) {
    const int fd = OpenLockFile(path, reason_);
    if (fd == kTryAgain) continue;
    if (fd == kFailed) return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
      } else {
        reason_ = Why(error);
      }
      return;
    }
    struct stat named {}, locked {};
    if (stat(path.c_str(), &named) == 0 && fstat(fd, &locked) == 0 && SameFile(named, locked)) {
      fd_ = fd;
      state_ = State::Held;
      return;
    }
    close(fd);
  }
  reason_ = Why(EAGAIN);
}

RunLock::~RunLock() {
  // Closing the only descriptor ends the lock; the file stays for the next
  // run, as removing it could free a name that another start has just locked.
  if (fd_ >= 0) close(fd_);
}

}  // namespace fw
