// Quiet hours: daily windows of wall-clock time in which the clock says
// nothing (QUENVIK_QUIET=22:00-07:00, or 22-7, 10pm-7am, or several windows
// joined by commas).
#pragma once

#include <string>
#include <vector>

#include "dates/clock.h"

namespace quenvik::schedule {

struct QuietHours {
  int start = 0;  // minute of the day at which the quiet starts, 0..1439
  int end = 0;    // minute of the day at which it ends, 0..1439
};

// The windows of `value`, joined by commas. A window is two times joined by a
// hyphen; a time is an hour of one or two digits, optionally followed by
// ":MM", then optionally by "am" or "pm" (with or without a blank before it;
// "a.m." and "p.m." too, any case) for an hour from 1 to 12. Without them the
// hour is on the 24-hour clock; a window may end at 24:00 (midnight). Blanks
// around times, hyphens and commas do not count.
//   "22-7"                   ->  22:00-07:00
//   "10pm - 7am, 13:00-14:30" ->  22:00-07:00 and 13:00-14:30
// Null or empty: no quiet hours, no warning. A window that is none of these,
// or starts where it ends, is left out with one line in `warning`; the
// others are kept.
std::vector<QuietHours> ParseQuietHours(const char* value, std::string& warning);

// Whether `minute_of_day` (0..1439) lies in the window: its start counts as
// inside and its end as outside; a window whose end comes before its start
// runs across midnight.
bool IsQuiet(const QuietHours& hours, int minute_of_day);

// Whether the clock's present minute lies in any window that `value`
// (QUENVIK_QUIET, null when unset) names; `warning` as for ParseQuietHours.
bool IsQuietNow(const char* value, const dates::Clock& clock, std::string& warning);

}  // namespace quenvik::schedule
