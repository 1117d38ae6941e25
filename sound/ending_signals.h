// The signals that end a run from outside (SIGTERM, SIGINT, SIGHUP, SIGQUIT)
// are held in every thread and taken by one thread of their own. No thread,
// the libraries' included, is then stopped by one in the middle of writing a
// file: the file is finished first, and the process ends by the signal as it
// would have.
#pragma once

#include <functional>
#include <mutex>

namespace quenvik::sound {

// Call first in main, before any thread starts: threads take the mask of the
// thread that starts them. A signal the process was started with ignored
// (nohup) stays ignored. Where no thread can be started, the signals act at
// once, as without this call. Programs the run starts get the mask it was
// started with.
void TakeEndingSignals();

// Run once by the taking thread before the process ends by such a signal,
// after any file being written is finished (for example, to withdraw
// something left with a service). It must not wait long.
void SetEndingAction(std::function<void()> action);

// While one lives, a signal that ends the run waits for it.
class HoldEndingSignals {
 public:
  HoldEndingSignals();
  ~HoldEndingSignals();
  HoldEndingSignals(const HoldEndingSignals&) = delete;
  HoldEndingSignals& operator=(const HoldEndingSignals&) = delete;
};

}  // namespace quenvik::sound
