#include <windows.h>

#include "dates/clock.h"
#include "dates/failure.h"

namespace quenvik::dates {

DateTime SystemClock::Now() const {
  SYSTEMTIME local{};
  GetLocalTime(&local);  // milliseconds dropped below
  return DateTime::FromCivil(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                             local.wSecond > 59 ? 59 : local.wSecond);
}

DateTime LocalFromUniversal(const DateTime& universal) {
  SYSTEMTIME utc{};
  if (universal.year() < 1601) {
    throw DateError(DateError::Kind::kRange, "no local time before 1601");
  }
  utc.wYear = static_cast<WORD>(universal.year());
  utc.wMonth = static_cast<WORD>(universal.month());
  utc.wDay = static_cast<WORD>(universal.day_of_month());
  utc.wHour = static_cast<WORD>(universal.hour());
  utc.wMinute = static_cast<WORD>(universal.minute());
  utc.wSecond = static_cast<WORD>(universal.second());
  SYSTEMTIME local{};
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    throw DateError(DateError::Kind::kRange, "no local time for that moment");
  }
  return DateTime::FromCivil(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                             local.wSecond > 59 ? 59 : local.wSecond);
}

std::int64_t LocalUtcOffset(const DateTime& local) {
  if (local.year() < 1601 || local.year() > 30827) return 0;
  SYSTEMTIME wall{};
  wall.wYear = static_cast<WORD>(local.year());
  wall.wMonth = static_cast<WORD>(local.month());
  wall.wDay = static_cast<WORD>(local.day_of_month());
  wall.wHour = static_cast<WORD>(local.hour());
  wall.wMinute = static_cast<WORD>(local.minute());
  wall.wSecond = static_cast<WORD>(local.second());
  SYSTEMTIME utc{};
  FILETIME wall_file{}, utc_file{};
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &wall, &utc) ||
      !SystemTimeToFileTime(&wall, &wall_file) || !SystemTimeToFileTime(&utc, &utc_file)) {
    return 0;
  }
  const auto ticks = [](const FILETIME& f) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) |
                                     f.dwLowDateTime);
  };
  return (ticks(wall_file) - ticks(utc_file)) / 10000000;  // 100 ns ticks
}

}  // namespace quenvik::dates
