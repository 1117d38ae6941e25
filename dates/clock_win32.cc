#include <windows.h>

#include "dates/clock.h"

namespace quenvik::dates {

DateTime SystemClock::Now() const {
  SYSTEMTIME local{};
  GetLocalTime(&local);  // milliseconds dropped below
  return DateTime::FromCivil(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
                             local.wSecond > 59 ? 59 : local.wSecond);
}

}  // namespace quenvik::dates
