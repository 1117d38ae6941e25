#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engines/engine.h"
#include "engines/wav_file.h"

namespace quenvik::engines {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows in one path

[[noreturn]] void Fail(const std::string& path, int err) {
  throw EngineError("cannot write " + path + ": " + std::strerror(err));
}

bool WriteParts(int fd, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) {
    while (!part.empty()) {
      const ssize_t n = write(fd, part.data(), part.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = EIO;
        return false;
      }
      part.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  return true;
}

// "/proc/self/fd/3" and "/dev/fd/3" name descriptor 3 of this process; -1 for
// anything else.
int OwnDescriptor(std::string_view path) {
  for (std::string_view prefix : {"/proc/self/fd/", "/dev/fd/"}) {
    if (!path.starts_with(prefix)) continue;
    const std::string_view digits = path.substr(prefix.size());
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

void WriteStraight(const std::string& shown, int fd,
                   std::initializer_list<std::string_view> parts) {
  if (!WriteParts(fd, parts)) Fail(shown, errno);
}

void OpenAndWriteStraight(const std::string& shown, const std::string& path,
                          std::initializer_list<std::string_view> parts) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Fail(shown, errno);
  const bool ok = WriteParts(fd, parts);
  const int err = errno;
  if (close(fd) != 0 && ok) Fail(shown, errno);
  if (!ok) Fail(shown, err);
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void WriteWholeFile(const std::string& path, std::initializer_list<std::string_view> parts) {
  if (path == "-") return WriteStraight("standard output", STDOUT_FILENO, parts);

  // Follow symbolic links to the file they finally name; the links stay.
  std::string target = path;
  struct stat st {};
  bool exists = false;
  for (int hops = 0;; ++hops) {
    if (const int fd = OwnDescriptor(target); fd >= 0) return WriteStraight(path, fd, parts);
    if (lstat(target.c_str(), &st) != 0) {
      if (errno != ENOENT) Fail(path, errno);
      break;  // a new file (perhaps at a link's dangling end)
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      break;
    }
    // Other processes' open files under /proc are no places to rename into.
    if (target.starts_with("/proc/")) return OpenAndWriteStraight(path, target, parts);
    if (hops == kMaxLinks) Fail(path, ELOOP);
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(target.c_str(), link.data(), link.size());
    if (n < 0) Fail(path, errno);
    if (static_cast<std::size_t>(n) >= link.size()) Fail(path, ENAMETOOLONG);
    link.resize(static_cast<std::size_t>(n));
    target = link.starts_with('/') ? link : Folder(target) + "/" + link;
  }
  if (exists && !S_ISREG(st.st_mode)) return OpenAndWriteStraight(path, target, parts);

  const mode_t mode = exists ? (st.st_mode & 07777) : NewFileMode();
  std::string temp = target + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  bool ok = WriteParts(fd, parts);
  int err = errno;
  if (ok && fchmod(fd, mode) != 0) {
    ok = false;
    err = errno;
  }
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    Fail(path, err);
  }
}

}  // namespace quenvik::engines
