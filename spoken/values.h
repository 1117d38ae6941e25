// A time or a date as a tag wrote it or as it was typed, for the words of a
// language.
#pragma once

#include <cstddef>

namespace quenvik::spoken {

struct TimeValue {
  int hour = 0;  // of the day, 0..23, also when written on the 12-hour clock
  int minute = 0;
  int second = 0;
  bool seconds_shown = false;
  bool marker = false;       // written on the 12-hour clock with its AM/PM marker
  bool hour_padded = false;  // the hour was written with a leading zero ("09")
};

struct DateValue {
  int year = 2000;  // 100..9999
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  bool year_shown = false;
};

// A stretch [begin, end) of a sentence that is said from the time or date it
// holds.
struct Said {
  enum class Kind {
    kTime,     // an hour with its minutes
    kDate,     // a day with its month
    kHour,     // an hour alone, said as a time only before the language's word for "o'clock"
    kYear,     // a year on its own: `number`
    kCount,    // a whole number that is no time, date or year: `number`, perhaps below zero
    kOrdinal,  // a day written as an ordinal without its month ("1." of "1. bis 5. März")
    kWord,     // a weekday (`number` 0..6, Sunday first) or month (`number` 101..112) said in full
  };
  Kind kind = Kind::kTime;
  std::size_t begin = 0;
  std::size_t end = 0;
  TimeValue time;         // kTime, kHour
  DateValue date;         // kDate
  int number = 0;         // kYear, kCount, kOrdinal
  bool feminine = false;  // kOrdinal: French "1re"
  // How a typed date was written: the month before the day, and by its name
  // ("Feb 1"). A tag's date is said in the region's order instead.
  bool typed = false;
  bool month_first = false;
  bool month_named = false;
  // The date's last field is in digits ("20" of "20.1"): a point right after
  // it makes the number an ordinal.
  bool ends_in_digits = false;
  // kOrdinal: a day of the month (or a quarter) that a tag wrote alone, in
  // digits: an ordinal only where the words around it make one ("the 9",
  // "der 8.", "le 1 mars"), else read as written.
  bool alone = false;
  bool quarter = false;
  // kCount: an hour, minutes or seconds that a tag wrote without the rest of
  // its time ("<hh>"), said as a number, never digit by digit ("07").
  bool clock_field = false;
};

// A date typed at [begin, end); a year of 0 means none was written.
inline Said TypedDate(std::size_t begin, std::size_t end, int year_or_zero, int month, int day,
                      bool month_first = false, bool month_named = false) {
  Said said;
  said.kind = Said::Kind::kDate;
  said.begin = begin;
  said.end = end;
  said.date = {year_or_zero, month, day, year_or_zero > 0};
  said.typed = true;
  said.month_first = month_first;
  said.month_named = month_named;
  return said;
}

// A number at [begin, end) said as `kind`.
inline Said NumberSaid(Said::Kind kind, std::size_t begin, std::size_t end, int number) {
  Said said;
  said.kind = kind;
  said.begin = begin;
  said.end = end;
  said.number = number;
  return said;
}

// kWord codes.
inline int WeekdayCode(int sunday_first) { return sunday_first; }
inline int MonthCode(int month) { return 100 + month; }

}  // namespace quenvik::spoken
