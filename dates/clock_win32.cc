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

}  // namespace quenvik::dates
