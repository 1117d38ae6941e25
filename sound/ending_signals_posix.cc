#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <utility>

#include "sound/ending_signals.h"

namespace quenvik::sound {
namespace {

// Held while a file is written; the taking thread takes it and never gives it
// back.
std::mutex g_writing;
std::mutex g_action_mutex;
std::function<void()> g_action;
sigset_t g_taken;
sigset_t g_started_with;

[[noreturn]] void Take() {
  for (;;) {
    int signal_number = 0;
    if (sigwait(&g_taken, &signal_number) != 0) continue;
    g_writing.lock();
    std::function<void()> action;
    {
      const std::lock_guard lock(g_action_mutex);
      action = std::move(g_action);
    }
    if (action) {
      try {
        action();
      } catch (...) {
        // Ending the run matters more.
      }
    }
    // The signal's own action, as if it had never been held: the process
    // ends by it, and its parent sees which one.
    signal(signal_number, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signal_number);
    _exit(128 + signal_number);  // not reached
  }
}

}  // namespace

void TakeEndingSignals() {
  sigemptyset(&g_taken);
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    struct sigaction now {};
    if (sigaction(signal_number, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    sigaddset(&g_taken, signal_number);
  }
  if (pthread_sigmask(SIG_BLOCK, &g_taken, &g_started_with) != 0) return;
  // A small stack: this must start where memory is short.
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr,
                            static_cast<std::size_t>(PTHREAD_STACK_MIN) + (std::size_t{64} << 10));
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t thread{};
  const int made = pthread_create(
      &thread, &attr, [](void*) -> void* { Take(); }, nullptr);
  pthread_attr_destroy(&attr);
  if (made != 0) {
    pthread_sigmask(SIG_SETMASK, &g_started_with, nullptr);
    return;
  }
  pthread_atfork(nullptr, nullptr, [] { pthread_sigmask(SIG_SETMASK, &g_started_with, nullptr); });
}

void SetEndingAction(std::function<void()> action) {
  const std::lock_guard lock(g_action_mutex);
  g_action = std::move(action);
}

HoldEndingSignals::HoldEndingSignals() { g_writing.lock(); }

HoldEndingSignals::~HoldEndingSignals() { g_writing.unlock(); }

}  // namespace quenvik::sound
