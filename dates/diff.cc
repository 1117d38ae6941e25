/*
 * Counts calendar and clock intervals between two DateTimes, placing both on the scale each
 * interval code needs. Years, quarters and months are compared as year-based indices, days and
 * weeks on the serial day line, and hours, minutes and seconds on linear_seconds. RealTimeDateDiff
 * hands the calendar codes to DateDiff; for h, n and s it first moves `second` by the change in
 * LocalUtcOffset between the two values.
 */
#include "dates/diff.h"

#include <string>

#include "dates/clock.h"
#include "dates/failure.h"

namespace quenvik::dates {
namespace {

// Rounds toward negative infinity, so boundaries count the same on both sides of serial zero:
// FloorDiv(-1, 3600) is -1, where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Only ASCII capitals are folded; every other byte passes unchanged.
std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::int64_t DateDiff(std::string_view interval, const DateTime& first, const DateTime& second,
                      int first_day_of_week) {
  const std::string code = Lowered(interval);
  const std::int64_t y1 = first.year(), y2 = second.year();
  const std::int64_t m1 = first.month(), m2 = second.month();
  const std::int64_t d1 = first.serial_day(), d2 = second.serial_day();
  if (code == "yyyy") return y2 - y1;
  // Quarter index 4 * year + (month - 1) / 3: from Dec 2023 (8095) to Jan 2024 (8096) is 1.
  if (code == "q") return (4 * y2 + (m2 - 1) / 3) - (4 * y1 + (m1 - 1) / 3);
  if (code == "m") return (12 * y2 + m2) - (12 * y1 + m1);
  if (code == "y" || code == "d") return d2 - d1;
  // From Monday to the next Sunday is 6 days, so 0; -6 days also gives 0.
  if (code == "w") return (d2 - d1) / 7;  // truncated toward zero
  if (code == "ww") {
    if (first_day_of_week < 0 || first_day_of_week > 7) {
      throw DateError(DateError::Kind::kInterval, "first day of week out of range");
    }
    // A first_day_of_week of 0 is counted as 1, Sunday.
    if (first_day_of_week == 0) first_day_of_week = 1;
    // Start of the week holding each day; the count of week starts in
    // (first, second] is the distance between them in weeks.
    auto week_start = [&](const DateTime& v) {
      // c_encoding gives Sunday = 0, so adding 1 matches the 1 = Sunday numbering; the modulo is
      // how many days back the week began, e.g. a Wednesday (4) with weeks from Monday (2) steps
      // back 2 days.
      const std::int64_t weekday = static_cast<std::int64_t>(v.weekday().c_encoding()) + 1;
      return v.serial_day() - (weekday - first_day_of_week + 7) % 7;
    };
    // Both week starts lie a whole number of weeks apart, so this division is exact.
    return (week_start(second) - week_start(first)) / 7;
  }
  // Taken after the calendar codes, which never need seconds.
  const std::int64_t t1 = first.linear_seconds(), t2 = second.linear_seconds();
  if (code == "h") return FloorDiv(t2, 3600) - FloorDiv(t1, 3600);
  if (code == "n") return FloorDiv(t2, 60) - FloorDiv(t1, 60);
  if (code == "s") return t2 - t1;
  throw DateError(DateError::Kind::kInterval,
                  "unknown interval code \"" + std::string(interval.substr(0, 40)) + "\"");
}

std::int64_t RealTimeDateDiff(std::string_view interval, const DateTime& first,
                              const DateTime& second, int first_day_of_week) {
  const std::string code = Lowered(interval);
  if (code != "h" && code != "n" && code != "s") {
    return DateDiff(interval, first, second, first_day_of_week);
  }
  // `second` on `first`'s clock: moved by the change of the offset between.
  const std::int64_t shift = LocalUtcOffset(second) - LocalUtcOffset(first);
  // E.g. from 0:00 at -18000 to 4:00 at -14400 the shift is 3600, so t2 lands at 3:00 on the first
  // clock and "h" gives 3.
  const std::int64_t t1 = first.linear_seconds(), t2 = second.linear_seconds() - shift;
  if (code == "h") return FloorDiv(t2, 3600) - FloorDiv(t1, 3600);
  if (code == "n") return FloorDiv(t2, 60) - FloorDiv(t1, 60);
  return t2 - t1;
}

}  // namespace quenvik::dates
