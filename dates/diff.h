// Counting intervals between two date-time values.
#pragma once

#include <cstdint>
#include <string_view>

#include "dates/date_time.h"

namespace quenvik::dates {

// The number of intervals named by `interval` from `first` to `second`:
//   yyyy q m   calendar years, quarters, months crossed
//   y d        midnights crossed
//   w          whole weeks (7-day steps from `first`)
//   ww         first_day_of_week days in (first, second] (1 = Sunday, 0 = system)
//   h n s      hour, minute and second boundaries crossed
// The code is matched whatever its case. Swapping the values negates the
// result. Throws DateError(kInterval) for any other code.
std::int64_t DateDiff(std::string_view interval, const DateTime& first, const DateTime& second,
                      int first_day_of_week = 1);

// The same, with hours, minutes and seconds counted in real time across a
// change of the local clock (dates::LocalUtcOffset): from 0:00 to 4:00 on the
// night the clock goes forward is 3 hours, on the night it goes back 5. The
// boundaries crossed are those of `first`'s clock. Days, weeks, months,
// quarters and years count the calendar's boundaries as DateDiff does.
std::int64_t RealTimeDateDiff(std::string_view interval, const DateTime& first,
                              const DateTime& second, int first_day_of_week = 1);

}  // namespace quenvik::dates
