/*
 * Picks the runtime folder a run uses: FindUserRuntimeDir keeps XDG_RUNTIME_DIR when
 * PrivateRuntimeDir accepts it, and otherwise sets it to the stricter UserRuntimeDir result or
 * unsets it.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "start/runtime_dir.h"

namespace quenvik::modMain {

std::string UserRuntimeDir(const std::string& base, unsigned uid) {
  const std::string dir = base + "/" + std::to_string(uid);
  struct stat st {};
  // lstat does not follow a link, so a link at base/uid fails the S_ISDIR test below.
  if (lstat(dir.c_str(), &st) != 0) return {};
  // Masking with 07777 keeps setuid, setgid and sticky bits, so 0700 must be the whole mode.
  if (!S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 07777) != 0700) return {};
  return dir;
}

bool PrivateRuntimeDir(const std::string& dir, unsigned uid) {
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return false;
  return st.st_uid == uid || uid == 0;
}

void FindUserRuntimeDir(const std::string& base) {
  const auto uid = static_cast<unsigned>(getuid());
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  if (set != nullptr && *set != '\0' && PrivateRuntimeDir(set, uid)) return;
  const std::string dir = UserRuntimeDir(base, uid);
  if (!dir.empty()) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace quenvik::modMain
