#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "start/runtime_dir.h"

namespace quenvik::modMain {

std::string UserRuntimeDir(const std::string& base, unsigned uid) {
  const std::string dir = base + "/" + std::to_string(uid);
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0) return {};
  if (!S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 07777) != 0700) return {};
  return dir;
}

void FindUserRuntimeDir(const std::string& base) {
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  if (set != nullptr && *set != '\0') return;
  const std::string dir = UserRuntimeDir(base, static_cast<unsigned>(getuid()));
  if (!dir.empty()) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace quenvik::modMain
