// Where "now" comes from. Code that needs the current date-time takes a Clock,
// so tests can fix the moment.
#pragma once

#include <cstdint>

#include "dates/date_time.h"

namespace quenvik::dates {

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time of day, truncated to the whole second.
  virtual DateTime Now() const = 0;
};

// The local wall clock; honours TZ.
class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

// The local date and time (the TZ zone on Linux, the system's time zone on
// Windows) at the moment that reads `universal` in Coordinated Universal Time.
// Throws DateError(kRange) where that moment has no local time in the range
// (Windows knows local times from 1601 on).
DateTime LocalFromUniversal(const DateTime& universal);

// How far the local wall clock at `local` is ahead of UTC, in seconds, by the
// time zone's rules (TZ on Linux, the system's zone on Windows): -18000 for
// 1:30 in January in New York, -14400 in July. A time that the clock skipped
// or went through twice is taken as the zone's library takes it. 0 where the
// rules cannot say (years the platform does not reach).
std::int64_t LocalUtcOffset(const DateTime& local);

class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime moment) : moment_(moment) {}
  DateTime Now() const override { return moment_; }

 private:
  DateTime moment_;
};

}  // namespace quenvik::dates
