// A local calendar date with a time of day in whole seconds, without a time
// zone, from 1 Jan 100 00:00:00 to 31 Dec 9999 23:59:59.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quenvik::dates {

class DateTime {
 public:
  static constexpr int kMinYear = 100;
  static constexpr int kMaxYear = 9999;
  static constexpr std::int32_t kSecondsPerDay = 86400;

  // 30 Dec 1899 00:00:00, the zero of the serial day count.
  DateTime();

  // Throws DateError(kRange) when the fields are no real date and time or lie
  // outside the range.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);
  static DateTime FromDays(std::chrono::sys_days day, std::int32_t second_of_day);

  // The runtime's serial number: whole days since 30 Dec 1899 with the time of
  // day as fraction. Below zero the fraction is still added to its day, so
  // -1.25 is 29 Dec 1899 06:00. The time is rounded to the nearest second.
  static DateTime FromSerial(double serial);

  std::chrono::sys_days day() const { return day_; }
  std::chrono::year_month_day ymd() const { return std::chrono::year_month_day{day_}; }
  std::chrono::weekday weekday() const { return std::chrono::weekday{day_}; }
  int year() const { return static_cast<int>(ymd().year()); }
  int month() const { return static_cast<int>(static_cast<unsigned>(ymd().month())); }
  int day_of_month() const { return static_cast<int>(static_cast<unsigned>(ymd().day())); }
  std::int32_t second_of_day() const { return second_; }
  int hour() const { return second_ / 3600; }
  int minute() const { return second_ / 60 % 60; }
  int second() const { return second_ % 60; }

  // Days since 30 Dec 1899 (negative before it).
  std::int64_t serial_day() const;
  // Seconds since 30 Dec 1899 00:00:00 on one straight line.
  std::int64_t linear_seconds() const;
  // The serial number as a fraction numerator over kSecondsPerDay, with the
  // runtime's sign rule: day + time for day >= 0, day - time below.
  std::int64_t serial_numerator() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  DateTime(std::chrono::sys_days day, std::int32_t second) : day_(day), second_(second) {}

  std::chrono::sys_days day_;
  std::int32_t second_;
};

// "YYYY-MM-DD HH:MM:SS", for logs and tests.
std::string ToIsoString(const DateTime& value);

}  // namespace quenvik::dates
