// The words an English speaker says for clock times and calendar dates:
//   3:05 pm    -> "three oh five PM"       15:00   -> "fifteen hundred"
//   1:00       -> "one o'clock"            0:00    -> "midnight"
//   10:00      -> "ten o'clock"            0:30    -> "twelve thirty"
//   1/20/2003  -> "January twentieth, two thousand three"
// and the reader that finds the times and dates typed into a text. Only
// valid times and real calendar dates are found; everything else is left as
// it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dates/regional.h"
#include "spoken/values.h"

namespace quenvik::spoken {

// "three oh five PM", "fifteen hundred", "one o'clock" (up to twelve),
// "twelve oh five" (0:05), "twelve noon",
// "fifteen hundred hours and twenty seconds"; seconds of 0 are not said.
std::string EnglishTime(const TimeValue& time);

enum class EnglishOrder {
  kMonthDay,       // "February first"
  kMonthTheDay,    // "February the first"
  kTheDayOfMonth,  // "the first of February"
};

// The date, and ", " and the year when it is shown; `american`: years
// 2001-2009 without "and".
std::string EnglishDate(const DateValue& date, EnglishOrder order, bool american);

std::string_view EnglishWeekday(int sunday_first);  // 0 .. 6: "Sunday"
std::string_view EnglishMonth(int month);           // 1 .. 12: "January"

// Number words, lower case, tens and units joined by a hyphen.
std::string CardinalWords(int n);  // 0 .. 9999
std::string OrdinalWords(int n);   // 1 .. 31
// 1066 "ten sixty-six", 1905 "nineteen oh five", 2000 "two thousand",
// 2003 "two thousand (and) three", 3000 "three thousand"; below 1000 the
// number, with "and" unless `american`.
std::string YearWords(int year, bool american = true);  // 1 .. 9999

// Appends the times and dates typed in [from, to) of `text` to `found`, in
// order: "3:05 pm", "15:00:20", "1/20/2003" (in the order of `settings`, whose
// date separator is accepted too), "2003-01-20", "Jan 20, 2003",
// "20 January 2003", "20-Jan-03", "Sept. 5"; a weekday's abbreviation before
// a date ("Tue, Sept. 5") said in full; a year of four digits where it is one
// ("in 1984", "1984." but not "1984 people").
void FindEnglish(std::string_view text, std::size_t from, std::size_t to,
                 const dates::RegionalSettings& settings, std::vector<Said>& found);

}  // namespace quenvik::spoken
