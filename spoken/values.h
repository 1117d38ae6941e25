// A time or a date as a tag wrote it, for the words of a language.
#pragma once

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

}  // namespace quenvik::spoken
