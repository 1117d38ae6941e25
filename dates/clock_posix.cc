/*
 * The POSIX versions of the clock services, built on the C library's local-time routines
 * (clock_gettime, localtime_r, mktime), which follow the TZ zone. Now and LocalFromUniversal both
 * read a broken-down tm back into a DateTime, adding 1900 to tm's year, making its zero-based
 * month one-based, and holding a leap second as 59.
 */
#include <errno.h>
#include <time.h>

#include "dates/clock.h"
#include "dates/failure.h"

namespace quenvik::dates {

DateTime SystemClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);  // sub-second part dropped below
  tm local{};
  if (localtime_r(&now.tv_sec, &local) == nullptr) {
    throw DateError(DateError::Kind::kRange, "the local time cannot be read");
  }
  // A leap second (tm_sec 60) is held as 59.
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
}

DateTime LocalFromUniversal(const DateTime& universal) {
  using std::chrono::sys_days;
  // Days since the Unix epoch; with second_of_day this is the time_t count of the UTC moment, e.g.
  // 2 Jan 1970 00:00:10 gives 1 * 86400 + 10 = 86410.
  const auto days = (universal.day() - sys_days{std::chrono::year{1970} / 1 / 1}).count();
  const time_t moment = static_cast<time_t>(days) * DateTime::kSecondsPerDay +
                        static_cast<time_t>(universal.second_of_day());
  tm local{};
  if (localtime_r(&moment, &local) == nullptr) {
    throw DateError(DateError::Kind::kRange, "no local time for that moment");
  }
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
}

std::int64_t LocalUtcOffset(const DateTime& local) {
  tm fields{};
  fields.tm_year = local.year() - 1900;
  fields.tm_mon = local.month() - 1;
  fields.tm_mday = local.day_of_month();
  fields.tm_hour = local.hour();
  fields.tm_min = local.minute();
  fields.tm_sec = local.second();
  fields.tm_isdst = -1;  // the zone's rules say whether summer time is on
  errno = 0;
  // mktime returns -1 for a real moment one second before the epoch, so only -1 together with a
  // set errno counts as failure, and the offset is then reported as 0.
  if (mktime(&fields) == static_cast<time_t>(-1) && errno != 0) return 0;
  // mktime resolves the fields and fills tm_gmtoff, the zone's offset east of UTC in seconds for
  // that time.
  return static_cast<std::int64_t>(fields.tm_gmtoff);
}

}  // namespace quenvik::dates
