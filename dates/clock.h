// Where "now" comes from. Code that needs the current date-time takes a Clock,
// so tests can fix the moment.
#pragma once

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

class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime moment) : moment_(moment) {}
  DateTime Now() const override { return moment_; }

 private:
  DateTime moment_;
};

}  // namespace quenvik::dates
