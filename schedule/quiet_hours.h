// Quiet hours: a daily window of wall-clock time in which the clock says
// nothing (QUENVIK_QUIET=HH:MM-HH:MM).
#pragma once

#include <optional>
#include <string>

#include "dates/clock.h"

namespace quenvik::schedule {

struct QuietHours {
  int start = 0;  // minute of the day at which the quiet starts, 0..1439
  int end = 0;    // minute of the day at which it ends, 0..1439
};

// "22:00-07:00" and the like: two times on the 24-hour clock, hours of one or
// two digits, minutes of two, joined by a hyphen. Null or empty: no quiet
// hours, no warning. Anything else, and a window that starts where it ends,
// gives no quiet hours and one line in `warning`.
std::optional<QuietHours> ParseQuietHours(const char* value, std::string& warning);

// Whether `minute_of_day` (0..1439) lies in the window: its start counts as
// inside and its end as outside; a window whose end comes before its start
// runs across midnight.
bool IsQuiet(const QuietHours& hours, int minute_of_day);

// Whether the clock's present minute lies in the quiet hours that `value`
// (QUENVIK_QUIET, null when unset) names; `warning` as for ParseQuietHours.
bool IsQuietNow(const char* value, const dates::Clock& clock, std::string& warning);

}  // namespace quenvik::schedule
