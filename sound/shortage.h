// When a library fails, the machine's limits may be the cause rather than
// what the library names (a missing device, missing data): these say so.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quenvik::sound {

// "out of memory" when `err` (errno right after the failure) says so or not
// even a large stretch of address space can be mapped, "too many open files"
// when `err` says so or not even a few descriptors can be opened, else
// empty.
inline std::string Shortage(int err = 0) {
  if (err == EMFILE || err == ENFILE) return "too many open files";
  if (err == ENOMEM) return "out of memory";
  constexpr std::size_t kProbe = std::size_t{256} << 20;
  void* probe = mmap(nullptr, kProbe, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) return "out of memory";
  munmap(probe, kProbe);
  // A library holds a few files open at once: room for a few more is
  // needed, not one.
  int fds[8];
  int opened = 0;
  int failed = 0;
  for (; opened < 8; ++opened) {
    fds[opened] = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fds[opened] < 0) {
      failed = errno;
      break;
    }
  }
  for (int i = 0; i < opened; ++i) close(fds[i]);
  return failed == EMFILE || failed == ENFILE ? "too many open files" : std::string();
}

}  // namespace quenvik::sound
