// A run told to stop (SIGTERM, SIGINT, SIGHUP) first takes back what would
// outlive it, such as a sentence still waiting in speech-dispatcher's queue,
// and then ends as the signal ends a process. SIGKILL cannot be caught: what
// it leaves is what the process had handed over.
#pragma once

#include <functional>

namespace quenvik::sound {

// While it lives, `action` runs when the run is stopped, before the process
// ends. It runs in the thread that takes the signals, so it may lock and
// wait, briefly: the process ends when it returns. One at a time.
class OnStop {
 public:
  explicit OnStop(std::function<void()> action);
  ~OnStop();
  OnStop(const OnStop&) = delete;
  OnStop& operator=(const OnStop&) = delete;
};

// Runs the action of the OnStop that lives, if any. Called by the one place
// that takes the stop signals, before it ends the process.
void RunStopActions() noexcept;

// From now on SIGTERM, SIGINT and SIGHUP are taken by a thread of their own:
// they are blocked in the calling thread, and so in every thread it starts
// later, and that thread runs RunStopActions and then ends the process by
// the signal. Call it before the threads it must cover are started. Once per
// process; later calls do nothing. Throws SoundError when no thread can be
// started.
void TakeStopSignals();

}  // namespace quenvik::sound
