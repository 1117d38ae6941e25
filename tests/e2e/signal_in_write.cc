// Preloaded into quenvik by signals.sh. When the file QUENVIK_TEST_FILE gets
// bytes past its start (the WAV's header is in, its samples are being
// copied), the process is sent the signal numbered QUENVIK_TEST_SIGNAL, once.
// The write goes on only when a thread has taken the signal (or after a few
// seconds, if none does): a thread that takes it in the middle of the copy
// ends the process right there.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

std::atomic<bool> g_sent{false};

std::string Target(int fd) {
  char link[4096];
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(proc.c_str(), link, sizeof link - 1);
  return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
}

// Whether `signal_number` waits for a thread of the process to take it.
bool Pending(int signal_number) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("ShdPnd:", 0) != 0) continue;
    const unsigned long long mask = std::strtoull(line.c_str() + 7, nullptr, 16);
    return (mask >> (signal_number - 1) & 1u) != 0;
  }
  return false;
}

void SignalMidFile(int fd) {
  const char* file = std::getenv("QUENVIK_TEST_FILE");
  const char* number = std::getenv("QUENVIK_TEST_SIGNAL");
  if (file == nullptr || number == nullptr || g_sent.load()) return;
  if (lseek(fd, 0, SEEK_CUR) <= 0 || Target(fd) != file) return;
  if (g_sent.exchange(true)) return;
  const int signal_number = std::atoi(number);
  const int saved = errno;
  kill(getpid(), signal_number);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Pending(signal_number) && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::yield();
  }
  errno = saved;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  SignalMidFile(fd);
  return real(fd, buffer, count);
}
