/*
 * Bounds waits with two threads: the watcher, started by the constructor, sleeps until the
 * deadline plus kGrace and then ends the process; the worker, started by the first Bounded, runs
 * the handed call while the caller waits until the deadline. Deadline, line, cancel action and the
 * call handoff all sit under one mutex; changed_ wakes the watcher and waiting callers,
 * worker_changed_ wakes the worker. Both paths to the end go through EndRun.
 */
#include "sound/watchdog.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "sound/audio_sink.h"
#include "text/shown_text.h"

namespace quenvik::sound {

// The deadline is set before the thread starts, so Watch reads a valid value; a failed start
// throws with no thread left to join.
Watchdog::Watchdog(Clock::duration margin, std::string line)
    : deadline_(Clock::now() + margin), line_(std::move(line)) {
  // A small stack: the watchdog must start where memory is short.
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, std::size_t{256} << 10);
  const int made = pthread_create(
      &thread_, &attr,
      [](void* self) -> void* {
        static_cast<Watchdog*>(self)->Watch();
        return nullptr;
      },
      this);
  pthread_attr_destroy(&attr);
  if (made == EAGAIN || made == ENOMEM) throw SoundError("out of memory");
  if (made != 0)
    throw SoundError(std::string("the sound cannot be watched: ") + std::strerror(made));
}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex before notifying, so neither thread can miss it between checking stop_
    // and starting to wait.
    stop_ = true;
  }
  changed_.notify_all();
  worker_changed_.notify_all();
  pthread_join(thread_, nullptr);
  if (worker_started_) pthread_join(worker_, nullptr);
}

void Watchdog::SetLine(std::string line) {
  const std::lock_guard lock(mutex_);
  line_ = std::move(line);
}

void Watchdog::Extend(Clock::duration sound) {
  {
    const std::lock_guard lock(mutex_);
    deadline_ += sound;
  }
  // Wakes the watcher and a waiting Bounded caller, so each recomputes its wake time from the
  // moved deadline.
  changed_.notify_all();
}

void Watchdog::SetCancel(std::function<void()> cancel) {
  const std::lock_guard lock(mutex_);
  cancel_ = std::move(cancel);
}

Watchdog::Clock::time_point Watchdog::Deadline() const {
  const std::lock_guard lock(mutex_);
  return deadline_;
}

Watchdog::Clock::duration Watchdog::Left() const {
  const auto left = Deadline() - Clock::now();
  return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

void Watchdog::Expired() const {
  const std::lock_guard lock(mutex_);
  throw SoundError(line_);
}

void Watchdog::Bounded(const std::function<void()>& call) const {
  std::unique_lock lock(mutex_);
  // Already on the worker: the caller that waits for it watches this too.
  if (worker_started_ && pthread_equal(pthread_self(), worker_)) {
    lock.unlock();
    return call();
  }
  if (!worker_started_) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::size_t{1} << 20);  // room for the libraries
    const int made = pthread_create(
        &worker_, &attr,
        [](void* self) -> void* {
          static_cast<const Watchdog*>(self)->Work();
          return nullptr;
        },
        const_cast<Watchdog*>(this));
    pthread_attr_destroy(&attr);
    if (made == EAGAIN || made == ENOMEM) throw SoundError("out of memory");
    if (made != 0)
      throw SoundError(std::string("the sound cannot be watched: ") + std::strerror(made));
    worker_started_ = true;
  }
  // Handed over by address: the call stays alive because this frame does not return before
  // call_done_ is set.
  call_ = &call;
  call_done_ = false;
  call_failure_ = nullptr;
  worker_changed_.notify_all();
  while (!call_done_) {
    const auto deadline = deadline_;
    // The deadline is reread each round, so an Extend during the call lengthens the wait; once it
    // has passed, the process ends here, without waiting for kGrace.
    if (Clock::now() >= deadline) {
      lock.unlock();
      EndRun();
    }
    changed_.wait_until(lock, deadline);
  }
  call_ = nullptr;
  if (call_failure_) std::rethrow_exception(std::exchange(call_failure_, nullptr));
}

void Watchdog::Work() const {
  std::unique_lock lock(mutex_);
  for (;;) {
    worker_changed_.wait(lock, [this] { return stop_ || (call_ != nullptr && !call_done_); });
    if (stop_) return;
    const std::function<void()>* call = call_;
    lock.unlock();
    std::exception_ptr failure;
    try {
      (*call)();
    } catch (...) {
      // Carried back as an exception_ptr and rethrown on the caller's thread.
      failure = std::current_exception();
    }
    lock.lock();
    call_failure_ = failure;
    call_done_ = true;
    changed_.notify_all();
  }
}

void Watchdog::EndRun() const {
  static std::atomic_flag ending;
  // When the watcher and a Bounded caller both reach the deadline, the second parks here so the
  // first finishes alone.
  if (ending.test_and_set()) {
    for (;;) pause();
  }
  std::unique_lock lock(mutex_);
  // Copied under the lock, then run unlocked, so the cancel action does not hold this watchdog's
  // mutex.
  const std::function<void()> cancel = cancel_;
  const std::string out = "quenvik: " + text::EscapedLine(line_) + "\n";
  lock.unlock();
  if (cancel) {
    try {
      cancel();
    } catch (...) {
      // Ending the run matters more.
    }
  }
  for (std::size_t done = 0; done < out.size();) {
    const ssize_t n = write(STDERR_FILENO, out.data() + done, out.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  _exit(2);
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    // With the deadline at 10.0 s the watcher wakes at 10.75 s; an Extend wakes it early to
    // recompute the end.
    const auto end = deadline_ + kGrace;
    if (Clock::now() < end) {
      changed_.wait_until(lock, end);
      continue;
    }
    // The main thread is stuck where no time limit reaches: end the run from
    // here, as the main thread would have, with the line and status 2.
    lock.unlock();
    EndRun();
  }
}

}  // namespace quenvik::sound
