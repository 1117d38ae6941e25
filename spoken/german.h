// German words for times, dates and numbers, written as one compound where
// German does: "fünfzehn Uhr fünf", "zwanzigster Januar zweitausenddrei",
// and the reader that finds the times and dates typed into a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dates/regional.h"
#include "spoken/values.h"

namespace quenvik::spoken {

// Without a marker: hour, "Uhr", minute (none at :00). Seconds other than 0
// follow the minutes with their words: "fünfzehn Uhr, fünf Minuten und
// zwanzig Sekunden", on the hour "fünfzehn Uhr und zwanzig Sekunden". With a
// marker: the same on the 12-hour clock, then the part of the day.
std::string GermanTime(const TimeValue& time);

// An hour alone before "Uhr": "ein Uhr", "null Uhr", "dreizehn Uhr".
std::string GermanHour(int hour);

// The ending of an ordinal, as the words before it ask.
enum class GermanEnding {
  kEr,  // none: "zwanzigster"
  kE,   // "der", "die", "das": "zwanzigste"
  kEn,  // "am", "den", "seit", ...: "zwanzigsten"
};

// The ending the text before a date asks for: the nearest word before it,
// looking back past blanks, commas and one weekday name (of the German ones
// or of `settings`). `article_missing` is set when a weekday stood between
// and the word was a preposition that takes "dem" ("am Montag, 20. Januar"
// is said "am Montag, dem zwanzigsten Januar").
GermanEnding GermanEndingBefore(std::string_view before, const dates::RegionalSettings& settings,
                                bool& article_missing);

// Ordinal day, month name, year: "erster Februar zweitausenddrei".
std::string GermanDate(const DateValue& date, GermanEnding ending = GermanEnding::kEr);

std::string GermanCardinal(int n);  // 0 .. 9999; 1 is "eins"
std::string GermanOrdinal(int n, GermanEnding ending = GermanEnding::kEr);  // 1 .. 31
std::string GermanYear(int year);  // 100 .. 9999; 1066 "tausendsechsundsechzig"

// Appends the times and dates typed in [from, to) of `text` to `found`, in
// order: "15:05", "15:05:20", "9.30" before "Uhr", "20.01.2003", "20.1.03",
// "1.2.", "20. Januar 2003", "1. Februar". A date's points are part of it.
void FindGerman(std::string_view text, std::size_t from, std::size_t to,
                const dates::RegionalSettings& settings, std::vector<Said>& found);

}  // namespace quenvik::spoken
