/*
 * Carries out OutputFile on POSIX. The constructor follows symbolic links itself and chooses
 * between writing straight to a descriptor and replacing the target through a temporary file
 * beside it. Write and Overwrite keep bytes in pending_ and record failures in error_ without
 * throwing. Finish raises a recorded failure. Otherwise it either writes everything straight, or
 * flushes, sets the mode, closes and renames. The destructor unlinks any temporary file that was
 * not renamed.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engines/engine.h"
#include "engines/wav_file.h"

namespace quenvik::engines {
namespace {

constexpr int kMaxLinks = 40;                         // as the kernel allows in one path
constexpr std::size_t kChunk = std::size_t{1} << 16;  // bytes gathered per write

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns zero would repeat forever, so it counts as EIO and the caller still
      // has an errno to report.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// "/proc/self/fd/3" and "/dev/fd/3" name descriptor 3 of this process; -1 for
// anything else.
int OwnDescriptor(std::string_view path) {
  for (std::string_view prefix : {"/proc/self/fd/", "/dev/fd/"}) {
    if (!path.starts_with(prefix)) continue;
    const std::string_view digits = path.substr(prefix.size());
    // More than nine digits could overflow int; "/dev/fd/" alone or "/dev/fd/3a" gives -1.
    if (digits.empty() || digits.size() > 9) return -1;
    int fd = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return -1;
      fd = fd * 10 + (c - '0');
    }
    return fd;
  }
  return -1;
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // Examples: "a.wav" gives ".", "/a.wav" gives "/", "out/a.wav" gives "out".
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t NewFileMode() {
  // The umask can only be read by setting it, so it is set to 0 and then put back; a umask of 022
  // gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::string path) : shown_(std::move(path)) {
  if (shown_ == "-") {
    shown_ = "standard output";
    fd_ = STDOUT_FILENO;
    straight_ = true;
    return;
  }
  // Follow symbolic links to the file they finally name; the links stay.
  target_ = shown_;
  struct stat st {};
  bool exists = false;
  for (int hops = 0;; ++hops) {
    if (const int fd = OwnDescriptor(target_); fd >= 0) {
      fd_ = fd;
      straight_ = true;
      return;
    }
    if (lstat(target_.c_str(), &st) != 0) {
      if (errno != ENOENT) Fail(errno);
      break;  // a new file (perhaps at a link's dangling end)
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      break;
    }
    // Other processes' open files under /proc are no places to rename into.
    if (target_.starts_with("/proc/")) {
      straight_ = true;
      return;
    }
    if (hops == kMaxLinks) Fail(ELOOP);
    // A link's st_size is the length of its target, and 255 is used when it reports 0. The extra
    // byte lets a truncated target be caught below.
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(target_.c_str(), link.data(), link.size());
    if (n < 0) Fail(errno);
    if (static_cast<std::size_t>(n) >= link.size()) Fail(ENAMETOOLONG);
    link.resize(static_cast<std::size_t>(n));
    // A relative target is resolved against the link's own folder, not the working directory.
    target_ = link.starts_with('/') ? link : Folder(target_) + "/" + link;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    straight_ = true;  // opened at the end: a FIFO waits for its reader
    return;
  }
  mode_ = exists ? (st.st_mode & 07777) : NewFileMode();
  temp_ = target_ + ".XXXXXX";
  // mkostemp fills in the X's inside temp_. Keeping it in the target's folder keeps the later
  // rename within one file system.
  fd_ = mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    temp_.clear();
    Fail(errno);
  }
  close_fd_ = true;
}

OutputFile::~OutputFile() {
  if (close_fd_ && fd_ >= 0) close(fd_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

void OutputFile::Fail(int err) {
  throw EngineError("cannot write " + shown_ + ": " + std::strerror(err));
}

void OutputFile::Write(std::string_view bytes) noexcept {
  if (error_ != 0) return;
  try {
    pending_.append(bytes);
  } catch (...) {
    error_ = ENOMEM;
    return;
  }
  // Straight output stays in memory until Finish, so a FIFO is opened only when the whole file is
  // ready.
  if (!straight_ && pending_.size() >= kChunk) Flush();
}

void OutputFile::Overwrite(std::size_t offset, std::string_view bytes) noexcept {
  if (error_ != 0) return;
  // With written_ = 65536, a 44-byte header at offset 0 goes to the file by pwrite. A write that
  // straddles written_ is split, and its tail is patched into pending_.
  if (offset < written_) {  // the part already in the temporary file
    const std::size_t n = std::min(bytes.size(), written_ - offset);
    if (pwrite(fd_, bytes.data(), n, static_cast<off_t>(offset)) != static_cast<ssize_t>(n)) {
      error_ = errno != 0 ? errno : EIO;
      return;
    }
    bytes.remove_prefix(n);
    offset += n;
    if (bytes.empty()) return;
  }
  const std::size_t at = offset - written_;
  if (at + bytes.size() > pending_.size()) {
    error_ = EINVAL;
    return;
  }
  pending_.replace(at, bytes.size(), bytes);
}

void OutputFile::Flush() noexcept {
  if (error_ != 0 || pending_.empty()) return;
  if (!WriteAll(fd_, pending_)) {
    error_ = errno;
    return;
  }
  written_ += pending_.size();
  pending_.clear();
}

void OutputFile::Finish() {
  if (error_ != 0) Fail(error_);
  if (straight_) {
    // fd_ is still -1 only for a non-regular file or a /proc link, which are opened only now.
    const bool opened = fd_ < 0;
    if (opened) {
      fd_ = open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (fd_ < 0) Fail(errno);
      close_fd_ = true;
    }
    if (!WriteAll(fd_, pending_)) Fail(errno);
    pending_.clear();
    if (opened) {
      // Cleared before close, so the destructor never closes the descriptor again, even when close
      // fails.
      close_fd_ = false;
      if (close(fd_) != 0) Fail(errno);
    }
    return;
  }
  Flush();
  if (error_ != 0) Fail(error_);
  // mkostemp creates the file as 0600, so the kept or new mode is applied before the file takes
  // the target's name.
  if (fchmod(fd_, mode_) != 0) Fail(errno);
  close_fd_ = false;
  if (close(fd_) != 0) Fail(errno);
  if (rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();  // it is the file now
}

void WriteWholeFile(const std::string& path, std::initializer_list<std::string_view> parts) {
  OutputFile file(path);
  for (std::string_view part : parts) file.Write(part);
  file.Finish();
}

}  // namespace quenvik::engines
