// Reading a date-time value from text.
#pragma once

#include <chrono>
#include <string_view>

#include "dates/date_time.h"
#include "dates/regional.h"

namespace quenvik::dates {

// Reads a date, a time, or both, the way a person in the given region writes
// them: "1/20/2003", "2003-01-20", "Jan 20, 2003", "20 January 2003",
// "3:05 PM", "15.05", "1/20/2003 3:05:07 pm", "24.12.2026", "5. März 2026",
// "1er mars 2026", "January 1st, 2003". The region's own forms come first
// (see ReadRegionalForms). Otherwise three numbers are tried in the region's
// order, then year/month/day, year/day/month, day/month/year and
// month/day/year, taking the first real calendar date, so a text that can
// only be one date is read in every region. A four-digit year followed by a
// hyphen is year/month/day in every region (year/day/month only where that
// is no date), with the time after a blank or a "T". Numbers joined by points
// are a date where no clock shows them ("24.12.2026") or where a point ends
// the text ("24.12."), else a time ("15.05.07").
// ISO with a zone ("2026-03-09T14:30:00Z", "+05:30") is the moment it names,
// in local time (LocalFromUniversal). "14h30" and "14 h 30" are times; 24:00
// is the next day at 0:00. The region's era texts are passed over.
// Years of one or two digits are read as 1930..2029 ("0001" is the year 1). A date without a year
// is in `current_year`; a time without a date is on 30 Dec 1899. Weekday names are accepted and
// ignored. Throws DateError(kDateText) for anything else, including the empty text and a plain
// number.
DateTime ParseDate(std::string_view text, const RegionalSettings& settings,
                   std::chrono::year current_year);

}  // namespace quenvik::dates
