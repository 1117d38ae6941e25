#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engines/library_faults.h"
#include "text/shown_text.h"

namespace quenvik::engines {
namespace {

constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Set up before a fault, so that the handler only writes and ends.
char g_line[1024];
std::size_t g_line_size = 0;
struct sigaction g_before[std::size(kFaults)];
int g_depth = 0;
// A stack of its own, for a fault that is an overflowing stack.
alignas(16) char g_stack[1 << 16];

void Write(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(STDERR_FILENO, text, size);
    if (n <= 0) return;
    text += n;
    size -= static_cast<std::size_t>(n);
  }
}

void OnFault(int) {
  // Memory ran out when not even a large stretch of address space can be
  // had; with memory to spare, the data was at fault.
  constexpr std::size_t kProbe = std::size_t{256} << 20;
  void* probe = mmap(nullptr, kProbe, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) {
    constexpr char kOut[] = "quenvik: out of memory\n";
    Write(kOut, sizeof kOut - 1);
  } else {
    munmap(probe, kProbe);
    Write(g_line, g_line_size);
  }
  _exit(2);
}

}  // namespace

LibraryFaults::LibraryFaults(const std::string& line) {
  const std::string out = "quenvik: " + text::EscapedLine(line) + "\n";
  if (g_depth++ > 0) return;  // the outermost one says it
  g_line_size = std::min(out.size(), sizeof g_line);
  std::memcpy(g_line, out.data(), g_line_size);
  g_line[g_line_size - 1] = '\n';
  stack_t stack{};
  stack.ss_sp = g_stack;
  stack.ss_size = sizeof g_stack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = OnFault;
  action.sa_flags = SA_ONSTACK;
  sigfillset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kFaults); ++i) sigaction(kFaults[i], &action, &g_before[i]);
}

LibraryFaults::~LibraryFaults() {
  if (--g_depth > 0) return;
  for (std::size_t i = 0; i < std::size(kFaults); ++i) sigaction(kFaults[i], &g_before[i], nullptr);
}

}  // namespace quenvik::engines
