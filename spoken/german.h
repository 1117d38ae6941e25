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
// or of `settings`): an article, a preposition, "dieser", "jeden", an
// adjective such as "kommenden"; past a bare ordinal and "und", "oder", "bis"
// or a dash, the ending of that ordinal. `article` is set to the article the
// preposition asks for where it is missing: "am Montag, 20. Januar" is said
// "am Montag, dem zwanzigsten Januar", "für 5. März" "für den fünften März".
GermanEnding GermanEndingBefore(std::string_view before, const dates::RegionalSettings& settings,
                                std::string_view& article);

// Ordinal day, month name, year: "erster Februar zweitausenddrei"; the month
// as `region` writes it when given ("Jänner").
std::string GermanDate(const DateValue& date, GermanEnding ending = GermanEnding::kEr,
                       const dates::RegionalSettings* region = nullptr);

std::string_view GermanWeekday(int sunday_first);  // 0 .. 6
std::string_view GermanMonth(int month, const dates::RegionalSettings* region = nullptr);

// 0 .. 999999; 1 is "eins"; a leading one of hundreds or thousands is not
// said: "hunderteins", "tausendzwanzig".
std::string GermanCardinal(int n);
// A count before `noun`, the word after it: "ein Tag", "eine Woche", "eins",
// "minus siebzig"; one in the case a preposition before it asks for
// ("dative": "einer Minute", "einem Tag"; "accusative": "einen Tag").
std::string GermanCount(int n, std::string_view noun, std::string_view grammatical_case = {});
std::string GermanOrdinal(int n, GermanEnding ending = GermanEnding::kEr);  // 1 .. 31
std::string GermanYear(int year);  // 100 .. 9999; 1066 "tausendsechsundsechzig"

// The same words appended to `out`, for long texts.
void AppendGermanTime(std::string& out, const TimeValue& time);
void AppendGermanHour(std::string& out, int hour);
void AppendGermanDate(std::string& out, const DateValue& date, GermanEnding ending,
                      const dates::RegionalSettings* region);
void AppendGermanCardinal(std::string& out, int n);
void AppendGermanCount(std::string& out, int n, std::string_view noun,
                       std::string_view grammatical_case = {});
void AppendGermanOrdinal(std::string& out, int n, GermanEnding ending);
void AppendGermanYear(std::string& out, int year);

// Appends the times and dates typed in [from, to) of `text` to `found`, in
// order: "15:05", "15:05:20", "9.30" before "Uhr" or "h", "9" before "Uhr",
// "2003-01-20", "20.01.2003", "20.1.03", "1.2.", "20. Januar 2003",
// "1. Februar", "1." before "bis 5. März"; years of their own ("im Jahr
// 1999") and counts ("101 Tage", "-70"). A date's points are part of it.
void FindGerman(std::string_view text, std::size_t from, std::size_t to,
                const dates::RegionalSettings& settings, std::vector<Said>& found);

}  // namespace quenvik::spoken
