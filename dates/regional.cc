#include "dates/regional.h"

namespace quenvik::dates {

RegionalSettings RegionalSettings::UsEnglish() {
  RegionalSettings s;
  s.date_separator = "/";
  s.time_separator = ":";
  s.day_names = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  s.day_abbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  s.month_names = {"January", "February", "March",     "April",   "May",      "June",
                   "July",    "August",   "September", "October", "November", "December"};
  s.month_abbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  s.am = "AM";
  s.pm = "PM";
  s.short_date = "m/d/yyyy";
  s.long_date = "dddd, mmmm d, yyyy";
  s.long_time = "h:mm:ss AM/PM";
  s.order = DateOrder::kMonthDayYear;
  return s;
}

}  // namespace quenvik::dates
