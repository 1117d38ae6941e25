// The words an English speaker says for the clock times and calendar dates in
// a text, for voices that would otherwise read them digit by digit:
//   "It's 3:05 pm on Monday, 1/20/2003."
//   -> "It's three oh five P M on Monday, January twentieth, two thousand three."
// Only valid times and real calendar dates are rewritten; everything else
// passes unchanged. This reading is for text the user typed; what a tag wrote
// is said from its value (EnglishTime, EnglishDate).
#pragma once

#include <string>
#include <string_view>

#include "dates/regional.h"
#include "spoken/values.h"

namespace quenvik::spoken {

// `settings` gives the order of numeric dates (month or day first) and the
// regional date separator. `american`: years 2001-2009 without "and".
std::string SpeakableEnglish(std::string_view text, const dates::RegionalSettings& settings,
                             bool american = true);

// "three oh five P M", "fifteen hundred", "twelve noon".
std::string EnglishTime(const TimeValue& time);

// "February first, two thousand three" when `month_first`, else "the first of
// February, two thousand three".
std::string EnglishDate(const DateValue& date, bool month_first, bool american);

// Number words, lower case, tens and units joined by a hyphen.
std::string CardinalWords(int n);                       // 0 .. 9999
std::string OrdinalWords(int n);                        // 1 .. 31
std::string YearWords(int year, bool american = true);  // 1 .. 9999

}  // namespace quenvik::spoken
