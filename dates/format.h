// Writing a date-time value by pattern.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dates/date_time.h"
#include "dates/regional.h"

namespace quenvik::dates {

// first_day_of_week: 1 = Sunday .. 7 = Saturday, 0 = the region's
// (RegionalSettings::first_day_of_week: Sunday in the United States, Monday
// in Germany). first_week_of_year: 1 = the week of 1 January, 2 = the first
// week with four days (ISO 8601), 3 = the first full week, 0 = the region's.
struct WeekRules {
  int first_day_of_week = 0;
  int first_week_of_year = 0;
};

// Writes `value` by `pattern`. Letters are tokens whatever their case:
//   d dd ddd dddd ddddd dddddd   day, 2-digit day, weekday abbreviation and
//                                name, short date, long date
//   w ww                         weekday number, week of the year
//   m mm mmm mmmm                month (or minutes right after an hour)
//   q y yy yyyy                  quarter, day of year, 2- and 4-digit year
//   h hh n nn s ss               hour, minute, second
//   ttttt c                      long time, general date
//   AM/PM am/pm A/P a/p AMPM     markers; any of them makes hours 12-hour
//   aaaa oooo                    weekday and month names
//   : /                          the regional time and date separators
//   \x "text"                    literal text
// A whole pattern may also be a named format ("Long Date", "short time", ..).
// The empty pattern gives the general date: "1/20/2003 3:05:00 PM".
// A pattern that starts with 0 # . formats the serial number; one that starts
// with @ & < > ! formats the general-date text.
// Throws DateError(kPattern) for week rules out of range or more than four
// ';'-separated sections.
std::string FormatDate(const DateTime& value, std::string_view pattern,
                       const RegionalSettings& settings, WeekRules rules = {});

// What one piece of a rendering stands for.
enum class PieceKind {
  kText,       // literal text of the pattern
  kSeparator,  // the regional date or time separator
  kDay,        // day of the month
  kMonth,      // month as number, abbreviation or name
  kYear,       // year, two or four digits
  kHour,       // hour of the day, 0..23
  kHour12,     // hour on the 12-hour clock, 1..12
  kMinute,
  kSecond,
  kMarker,  // AM/PM marker
  kOther,   // weekday, quarter, week, day of year, number and text patterns
};

struct Piece {
  PieceKind kind;
  std::size_t length;  // bytes of the rendering
};

// FormatDate, also cutting the result into consecutive pieces, one per token
// of the pattern (named formats, ddddd, dddddd, ttttt, c and the empty
// pattern through the regional patterns they stand for). Number and text
// patterns give one kOther piece.
std::string FormatPieces(const DateTime& value, std::string_view pattern,
                         const RegionalSettings& settings, std::vector<Piece>& pieces,
                         WeekRules rules = {});

// Weekday number 1..7 counted from first_day_of_week (1 = Sunday).
int WeekdayNumber(const DateTime& value, int first_day_of_week);

// Week of the year, 1..54.
int WeekOfYear(const DateTime& value, int first_day_of_week, int first_week_of_year);

}  // namespace quenvik::dates
