// Reading a date-time value from text.
#pragma once

#include <chrono>
#include <string_view>

#include "dates/date_time.h"
#include "dates/regional.h"

namespace quenvik::dates {

// Reads a date, a time, or both, the way a person in the given region writes
// them: "1/20/2003", "2003-01-20", "Jan 20, 2003", "20 January 2003",
// "3:05 PM", "15.05", "1/20/2003 3:05:07 pm". Three numbers are tried as
// month/day/year (or the region's own order first), then year/month/day,
// year/day/month and day/month/year, taking the first real calendar date.
// Years below 100 are read as 1930..2029. A date without a year is in
// `current_year`; a time without a date is on 30 Dec 1899. Weekday names are
// accepted and ignored.
// Throws DateError(kDateText) for anything else, including the empty text and
// a plain number.
DateTime ParseDate(std::string_view text, const RegionalSettings& settings,
                   std::chrono::year current_year);

}  // namespace quenvik::dates
