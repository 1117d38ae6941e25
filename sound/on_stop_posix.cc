/*
 * Keeps one stop action under g_mutex; OnStop sets and clears it, and RunStopActions runs it.
 * TakeStopSignals blocks the stop signals in the calling thread and starts a detached thread. That
 * thread waits for a signal, runs the action, and then ends the process by that same signal.
 */
#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "sound/audio_sink.h"
#include "sound/on_stop.h"

namespace quenvik::sound {
namespace {

std::mutex g_mutex;
std::function<void()> g_action;

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, s);
  return set;
}

void* TakeSignals(void*) {
  const sigset_t set = StopSignals();
  int signal = 0;
  // sigwait is retried until it reports a signal.
  while (sigwait(&set, &signal) != 0) {
  }
  RunStopActions();
  // Ends as the signal would have ended it: the status tells the shell or
  // the service manager which signal it was.
  struct sigaction plain {};
  // The default action is restored before the signal is unblocked and raised, so the process ends
  // by the signal itself.
  plain.sa_handler = SIG_DFL;
  sigaction(signal, &plain, nullptr);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(signal);
  return nullptr;
}

}  // namespace

OnStop::OnStop(std::function<void()> action) {
  const std::lock_guard lock(g_mutex);
  g_action = std::move(action);
}

OnStop::~OnStop() {
  const std::lock_guard lock(g_mutex);
  g_action = nullptr;
}

void RunStopActions() noexcept {
  try {
    const std::lock_guard lock(g_mutex);
    // The action runs with g_mutex held, so an OnStop being made or destroyed in another thread
    // waits until it returns.
    if (g_action) g_action();
  } catch (...) {
    // Ending the run matters more.
  }
}

void TakeStopSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    const sigset_t set = StopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // Has 256 KiB of stack.
    pthread_attr_setstacksize(&attr, std::size_t{256} << 10);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread{};
    const int made = pthread_create(&thread, &attr, TakeSignals, nullptr);
    pthread_attr_destroy(&attr);
    if (made != 0) {
      // The signals are unblocked again, so they act at once as before. If the lambda throws,
      // call_once counts the call as not done, and a later call tries again.
      pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
      throw SoundError(made == EAGAIN || made == ENOMEM
                           ? std::string("out of memory")
                           : std::string("the stop signals cannot be taken: ") +
                                 std::strerror(made));
    }
  });
}

}  // namespace quenvik::sound
