// German words for times, dates and numbers, written as one compound where
// German does: "fünfzehn Uhr fünf", "zwanzigster Januar zweitausenddrei".
#pragma once

#include <string>

#include "spoken/values.h"

namespace quenvik::spoken {

// Without a marker: hour, "Uhr", minute (none at :00), "und N Sekunden".
// With one: the same on the 12-hour clock, then the part of the day.
std::string GermanTime(const TimeValue& time);

// Ordinal day, month name, year: "erster Februar zweitausenddrei".
std::string GermanDate(const DateValue& date);

std::string GermanCardinal(int n);  // 0 .. 9999; 1 is "eins"
std::string GermanOrdinal(int n);   // 1 .. 31, as "der ...": "erster", "zwanzigster"
std::string GermanYear(int year);   // 100 .. 9999

}  // namespace quenvik::spoken
