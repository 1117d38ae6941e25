/*
 * DateTime is held as a day on the std::chrono::sys_days line plus a second within that day, and
 * serial numbers are counted from 30 Dec 1899. Each factory checks its input before calling the
 * private constructor, so a stored value lies in kMinYear..kMaxYear with 0 <= second < 86400.
 * FromSerial decodes into FromDays, and the serial accessors all derive from serial_day.
 */
#include "dates/date_time.h"

#include <cmath>
#include <cstdio>

#include "dates/failure.h"

namespace quenvik::dates {
namespace {

using std::chrono::sys_days;

// The serial zero: serial_day is a day's distance from it.
constexpr sys_days kSerialZero = sys_days{std::chrono::year{1899} / 12 / 30};
constexpr sys_days kFirstDay = sys_days{std::chrono::year{DateTime::kMinYear} / 1 / 1};
constexpr sys_days kLastDay = sys_days{std::chrono::year{DateTime::kMaxYear} / 12 / 31};

[[noreturn]] void OutOfRange(const char* what) {
  throw DateError(DateError::Kind::kRange, std::string("date out of range: ") + what);
}

}  // namespace

DateTime::DateTime() : day_(kSerialZero), second_(0) {}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  if (year < kMinYear || year > kMaxYear) OutOfRange("year");
  // Coarse bounds come first so that the unsigned casts below cannot wrap; ymd.ok() then rejects
  // days such as 31 April, or 29 Feb in a common year.
  if (month < 1 || month > 12 || day < 1 || day > 31) OutOfRange("month or day");
  const std::chrono::year_month_day ymd{std::chrono::year{year},
                                        std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) OutOfRange("no such day");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    OutOfRange("time of day");
  }
  return DateTime(sys_days{ymd}, hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromDays(sys_days day, std::int32_t second_of_day) {
  if (day < kFirstDay || day > kLastDay) OutOfRange("day");
  if (second_of_day < 0 || second_of_day >= kSecondsPerDay) OutOfRange("time of day");
  return DateTime(day, second_of_day);
}

DateTime DateTime::FromSerial(double serial) {
  // Non-finite serials and those outside this open interval are refused before any integer cast;
  // FromDays then checks the exact first and last day.
  if (!std::isfinite(serial) || serial <= -657435.0 || serial >= 2958466.0) OutOfRange("serial");
  const double whole = std::trunc(serial);
  // The time comes from the fraction's magnitude, even below zero, which gives the sign rule:
  // -1.25 truncates to day -1 with 0.25 * 86400 = 21600 seconds, i.e. 29 Dec 1899 06:00.
  auto seconds =
      static_cast<std::int64_t>(std::llround(std::fabs(serial - whole) * kSecondsPerDay));
  auto day = static_cast<std::int64_t>(whole);
  if (seconds >= kSecondsPerDay) {  // rounding reached the next midnight
    // E.g. 0.9999999 gives llround(86399.99) = 86400, so the value becomes 00:00:00 on 31 Dec
    // 1899.
    seconds -= kSecondsPerDay;
    ++day;
  }
  return FromDays(kSerialZero + std::chrono::days{day}, static_cast<std::int32_t>(seconds));
}

std::int64_t DateTime::serial_day() const { return (day_ - kSerialZero).count(); }

std::int64_t DateTime::linear_seconds() const { return serial_day() * kSecondsPerDay + second_; }

std::int64_t DateTime::serial_numerator() const {
  const std::int64_t d = serial_day();
  // Below zero the time is subtracted so that numerator / 86400 matches the serial: 29 Dec 1899
  // 06:00 gives -86400 - 21600 = -108000, i.e. -1.25.
  return d >= 0 ? d * kSecondsPerDay + second_ : d * kSecondsPerDay - second_;
}

std::string ToIsoString(const DateTime& value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", value.year(), value.month(),
                value.day_of_month(), value.hour(), value.minute(), value.second());
  // The buffer holds the 19 characters and the terminator for every year in range.
  return buffer;
}

}  // namespace quenvik::dates
