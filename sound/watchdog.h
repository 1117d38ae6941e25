// A time limit over a whole stretch of waiting on things outside the program
// (a sound server, a device, a speech service): looking up its name,
// connecting, opening, every write and the end. The limit is a margin plus
// the length of the sound given so far, so that a sentence is heard while its
// time is current or not at all.
//
// Code that can wait with a time limit waits until Deadline() and then fails
// with Expired(). Calls that cannot be bounded (a name lookup, opening a FIFO
// that an ALSA configuration names, a library that blocks inside) go through
// Bounded(): they run on a thread of the watchdog's while the caller waits,
// and at the deadline the caller ends the process itself, with status 2 and
// the line, once it has run the cancel action. For anything else stuck past
// the deadline, another thread of the watchdog ends the process the same way
// a moment later.
#pragma once

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

namespace quenvik::sound {

class Watchdog {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the clock: the stretch may take `margin` (plus what Extend adds).
  // `line` is what the run says when the time is up.
  Watchdog(Clock::duration margin, std::string line);
  // Stops watching.
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // The line said from now on.
  void SetLine(std::string line);
  // `sound` more to be heard: the deadline moves on by as much.
  void Extend(Clock::duration sound);
  // Run before the process ends at the deadline (for example, to withdraw a
  // message so that it is not spoken later). It must not wait on the thing
  // that stopped answering.
  void SetCancel(std::function<void()> cancel);

  Clock::time_point Deadline() const;
  // Time left before the deadline, never negative.
  Clock::duration Left() const;
  // Throws SoundError with the line.
  [[noreturn]] void Expired() const;
  // Runs `call` on the watchdog's worker thread and waits for it up to the
  // deadline; rethrows what it throws. At the deadline the process ends from
  // here, without waiting for the call any longer.
  void Bounded(const std::function<void()>& call) const;

  // How long after the deadline the thread ends the process, so that code
  // that waits with a time limit fails in the ordinary way first.
  static constexpr Clock::duration kGrace = std::chrono::milliseconds(750);

 private:
  void Watch();
  void Work() const;
  // Runs the cancel action, says the line and ends the process with status 2;
  // only the first caller does, a later one waits for the end.
  [[noreturn]] void EndRun() const;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Clock::time_point deadline_;
  std::string line_;
  std::function<void()> cancel_;
  bool stop_ = false;
  pthread_t thread_{};
  // The worker of Bounded, started at its first call: the call it is given,
  // and whether it has returned.
  mutable bool worker_started_ = false;
  mutable pthread_t worker_{};
  mutable const std::function<void()>* call_ = nullptr;
  mutable bool call_done_ = false;
  mutable std::exception_ptr call_failure_;
  mutable std::condition_variable worker_changed_;
};

// The margin for a sound device or server: time to connect, and to spare
// for a busy machine.
inline constexpr Watchdog::Clock::duration kDeviceMargin = std::chrono::seconds(5);

}  // namespace quenvik::sound
