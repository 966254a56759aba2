#include "framework/fw_folderitem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "framework/fw_textstreams.h"

namespace fw {
namespace {

std::string ErrorText(std::errc error) { return std::make_error_code(error).message(); }

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

std::function<void(const std::filesystem::path&)>& FileRead() {
  static std::function<void(const std::filesystem::path&)> hook;
  return hook;
}

// Reads the file to its end into bytes, at once into one string of the size
// the file has (the bytes are not copied again on their way to the stream);
// a file that grew meanwhile is read to its new end. Answers 0, or the errno
// of the read that failed.
int ReadWhole(int fd, size_t size, std::string& bytes) {
  bytes.resize(size + 1);  // one more byte shows whether the file grew
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return 0;
}

}  // namespace

FolderItem::FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const { return FolderItem(path_ / name); }

FolderItem FolderItem::Parent() const { return FolderItem(path_.parent_path()); }

bool FolderItem::Exists() const {
  std::error_code error;
  return std::filesystem::exists(path_, error);
}

FolderItem::Presence FolderItem::Examine() {
  lastError_.clear();
  struct stat status {};
  if (::stat(path_.c_str(), &status) == 0) return Presence::Present;
  if (errno == ENOENT) return Presence::Missing;
  lastError_ = ErrnoText();
  return Presence::Unknown;
}

bool FolderItem::Directory() const {
  std::error_code error;
  return std::filesystem::is_directory(path_, error);
}

std::string FolderItem::Name() const { return path_.filename().string(); }

std::string FolderItem::NativePath() const { return path_.string(); }

Date FolderItem::ModificationDate() const {
  std::error_code error;
  auto written = std::filesystem::last_write_time(path_, error);
  if (error) return Date(Date::TimePoint());
  auto moment = std::chrono::file_clock::to_sys(written);
  return Date(std::chrono::time_point_cast<Date::TimePoint::duration>(moment));
}

bool FolderItem::CreateFolder() {
  lastError_.clear();
  std::filesystem::path folder;
  for (const std::filesystem::path& part : path_) {
    folder /= part;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) continue;
    // mkdir takes the umask's bits away from the mode: under umask 000 a
    // mode of 0777 would let any local user put files into the folder. The
    // chmod gives back what a stricter umask took; until then the folder is
    // narrower still.
    if (::mkdir(folder.c_str(), 0700) != 0) {
      // Made meanwhile by someone else: theirs, and left as it is.
      if (errno == EEXIST && std::filesystem::is_directory(folder, error)) continue;
      lastError_ = ErrnoText();
      return false;
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
      lastError_ = ErrnoText();
      return false;
    }
  }
  return true;
}

bool FolderItem::Delete() {
  std::error_code error;
  bool removed = std::filesystem::remove(path_, error);
  lastError_ = removed ? "" : error ? error.message() : ErrorText(std::errc::no_such_file_or_directory);
  return removed;
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() {
  lastError_.clear();
  // Opened without waiting and looked at before any read: opening a FIFO
  // waits for a writer, reading a device may never end, and Linux opens a
  // folder for reading without complaint. QFile would wait in the open, so
  // the file is opened and read here, only when it is a regular one.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    lastError_ = ErrnoText();
    return nullptr;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    lastError_ = S_ISDIR(status.st_mode) ? ErrorText(std::errc::is_a_directory) : "Not a regular file";
    ::close(fd);
    return nullptr;
  }
  std::string bytes;
  int readError = 0;
  try {
    readError = ReadWhole(fd, static_cast<size_t>(status.st_size), bytes);
  } catch (...) {  // memory running out for a large file: closed all the same
    ::close(fd);
    throw;
  }
  ::close(fd);
  if (readError != 0) {
    lastError_ = std::error_code(readError, std::generic_category()).message();
    return nullptr;
  }
  if (FileRead()) FileRead()(path_);
  return std::make_unique<TextInputStream>(std::move(bytes), path_);
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile(bool ownerOnly) {
  lastError_.clear();
  return TextOutputStream::Create(path_, ownerOnly, lastError_);
}

namespace testing {

void SetFileReadHook(std::function<void(const std::filesystem::path& file)> afterRead) {
  FileRead() = std::move(afterRead);
}

}  // namespace testing

}  // namespace fw
