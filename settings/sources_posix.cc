#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "settings/settings_file.h"
#include "settings/sources.h"

namespace quenvik::settings {

std::vector<std::string> SettingsFiles() {
  std::vector<std::string> files = {"/etc/quenvik/quenvik.conf"};
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (config != nullptr && config[0] == '/') {
    files.push_back(std::string(config) + "/quenvik/quenvik.conf");
  } else if (home != nullptr && home[0] == '/') {
    files.push_back(std::string(home) + "/.config/quenvik/quenvik.conf");
  }
  return files;
}

std::optional<std::string> ReadSettingsFile(const std::string& path, std::string& why) {
  why.clear();
  // Not blocking on a FIFO; a link is followed (settings kept with other
  // files of one's own), and what it leads to is checked.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // A folder on the way that this user may not enter (a run as another
    // user with the first one's HOME) hides whether there is a file at all:
    // only a file seen to be there and not readable is worth a line.
    const int error = errno;
    struct stat seen {};
    const bool hidden = error == EACCES && stat(path.c_str(), &seen) != 0;
    if (error != ENOENT && error != ENOTDIR && !hidden) {
      why = path + " cannot be read (" + std::strerror(error) + "); its settings are not used";
    }
    return std::nullopt;
  }
  std::string text;
  struct stat st {};
  const uid_t user = geteuid();
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = path + " is not a regular file; its settings are not used";
  } else if (st.st_uid != user && st.st_uid != 0) {
    why = path + " belongs to another user (" + std::to_string(st.st_uid) +
          "); its settings are not used";
  } else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    why = path + " can be changed by others than its owner (chmod go-w); its settings are " +
          "not used";
  } else if (static_cast<unsigned long long>(st.st_size) > kLargestFile) {
    why = path + " is larger than " + std::to_string(kLargestFile / 1024) +
          " KiB; its settings are not used";
  } else {
    // One byte more than allowed tells a file that grew since fstat.
    text.resize(kLargestFile + 1);
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = path + " cannot be read (" + std::strerror(errno) + "); its settings are not used";
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (why.empty() && got > kLargestFile) {
      why = path + " is larger than " + std::to_string(kLargestFile / 1024) +
            " KiB; its settings are not used";
    }
    text.resize(got);
  }
  close(fd);
  if (!why.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> EnvironmentValue(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string OutputValue(std::string_view value) { return std::string(value); }

bool Offered(engines::OutputKind) { return true; }

}  // namespace quenvik::settings
