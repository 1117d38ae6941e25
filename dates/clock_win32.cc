/*
 * The Windows versions of the clock services, built on the Win32 SYSTEMTIME and FILETIME calls
 * with the system's time zone (a null zone argument). SystemTimeOf copies a DateTime's fields into
 * a SYSTEMTIME. LocalFromUniversal converts UTC to local time through it, and LocalUtcOffset
 * converts a local time to UTC and subtracts the two as FILETIME tick counts.
 */
#include <windows.h>

#include "dates/clock.h"
#include "dates/failure.h"

namespace quenvik::dates {

DateTime SystemClock::Now() const {
  SYSTEMTIME local{};
  // GetLocalTime already gives local wall-clock fields, so no zone conversion is needed here.
  GetLocalTime(&local);  // milliseconds dropped below
  return DateTime::FromCivil(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                             local.wSecond > 59 ? 59 : local.wSecond);
}

namespace {

// The fields of a moment in years 1601 to 30827, as Windows holds them.
SYSTEMTIME SystemTimeOf(const DateTime& moment) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(moment.year());
  t.wMonth = static_cast<WORD>(moment.month());
  t.wDay = static_cast<WORD>(moment.day_of_month());
  t.wHour = static_cast<WORD>(moment.hour());
  t.wMinute = static_cast<WORD>(moment.minute());
  t.wSecond = static_cast<WORD>(moment.second());
  return t;
}

}  // namespace

DateTime LocalFromUniversal(const DateTime& universal) {
  // A SYSTEMTIME cannot convert a year before 1601, so earlier moments are refused before the
  // call.
  if (universal.year() < 1601) {
    throw DateError(DateError::Kind::kRange, "no local time before 1601");
  }
  const SYSTEMTIME utc = SystemTimeOf(universal);
  SYSTEMTIME local{};
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    throw DateError(DateError::Kind::kRange, "no local time for that moment");
  }
  return DateTime::FromCivil(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                             local.wSecond > 59 ? 59 : local.wSecond);
}

std::int64_t LocalUtcOffset(const DateTime& local) {
  // Outside the years a SYSTEMTIME can convert, the offset is reported as 0.
  if (local.year() < 1601 || local.year() > 30827) return 0;
  const SYSTEMTIME wall = SystemTimeOf(local);
  SYSTEMTIME utc{};
  FILETIME wall_file{}, utc_file{};
  // Both times go through the same FILETIME conversion so they can be subtracted as plain tick
  // counts.
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &wall, &utc) ||
      !SystemTimeToFileTime(&wall, &wall_file) || !SystemTimeToFileTime(&utc, &utc_file)) {
    return 0;
  }
  const auto ticks = [](const FILETIME& f) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) |
                                     f.dwLowDateTime);
  };
  // FILETIME counts 100 ns ticks, 10,000,000 per second: a wall time 5 hours behind UTC differs by
  // -180,000,000,000 ticks, which gives -18000.
  return (ticks(wall_file) - ticks(utc_file)) / 10000000;  // 100 ns ticks
}

}  // namespace quenvik::dates
