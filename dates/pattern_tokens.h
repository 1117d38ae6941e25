// The tokens of our date pattern language, shared by writing (format.cc) and
// by reading a text in the region's own patterns (read_pattern.cc).
#pragma once

#include <string_view>
#include <vector>

namespace quenvik::dates {

enum class Tok {
  kLiteral,
  kDay,
  kDay2,
  kDayAbbr,
  kDayName,
  kShortDate,
  kLongDate,
  kWeekday,
  kWeek,
  kMonth,
  kMonth2,
  kMonthAbbr,
  kMonthName,
  kMinute,
  kMinute2,
  kQuarter,
  kDayOfYear,
  kYear2,
  kYear4,
  kHour,
  kHour2,
  kSecond,
  kSecond2,
  kLongTime,
  kGeneral,
  kMarker,
  kSystemMarker,
  kTimeSeparator,
  kDateSeparator,
};

struct Token {
  Tok kind;
  std::string_view text{};  // literal text, or the AM half of a marker
  std::string_view pm{};    // the PM half of a marker
};

struct Tokens {
  std::vector<Token> list;
  bool twelve_hour = false;  // a marker anywhere makes every hour 12-hour
  bool has_day = false;      // a day of the month (d, dd) is among the tokens
};

// True for the characters that start a token (letters of any case).
bool IsDateLetter(char c);

// The tokens of one pattern section, in order; string views point into `s`.
Tokens Tokenize(std::string_view s);

}  // namespace quenvik::dates
