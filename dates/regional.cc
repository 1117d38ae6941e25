/*
 * Supplies the date services' regional values: fixed United States English settings, month names
 * by form, and the long date pattern. LongDatePattern prefers the settings' own long date, then a
 * CLDR full date converted once per locale and kept in a process-wide map, then a pattern built
 * from the region's date order.
 */
#include "dates/regional.h"

#include <map>

#include "dates/cldr.h"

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

const std::string& RegionalSettings::MonthName(int month, bool with_day, bool abbreviated) const {
  // month must be 1..12 and is not checked here: month 3 reads index 2 of each array.
  const auto k = static_cast<std::size_t>(month - 1);
  const std::string& formatted = abbreviated ? month_abbreviations[k] : month_names[k];
  if (with_day) return formatted;
  const std::string& alone =
      abbreviated ? standalone_month_abbreviations[k] : standalone_month_names[k];
  // An empty stand-alone name falls back to the form written with a day.
  return alone.empty() ? formatted : alone;
}

std::string LongDatePattern(const RegionalSettings& settings) {
  if (!settings.long_date.empty()) return settings.long_date;
  std::string pattern;
  if (!settings.cldr_locale.empty()) {
    // The program has one thread (and the Windows toolchain no std::mutex).
    static std::map<std::string, std::string> known;  // locale -> our pattern
    const auto found = known.find(settings.cldr_locale);
    if (found != known.end()) {
      pattern = found->second;
    } else {
      pattern = ConvertCldrPattern(CldrFullDatePattern(settings.cldr_locale)).pattern;
      // An empty converted pattern is cached too, so later calls for this locale skip the lookup
      // and take the order-based pattern below.
      known.emplace(settings.cldr_locale, pattern);
    }
  }
  if (!pattern.empty()) return pattern;
  switch (settings.order) {
    case DateOrder::kDayMonthYear:
      return "dddd, d mmmm yyyy";
    case DateOrder::kYearMonthDay:
    case DateOrder::kYearDayMonth:
      return "dddd, yyyy mmmm d";
    case DateOrder::kMonthDayYear:
      // Month-day-year leaves the switch and gets the US pattern after it.
      break;
  }
  return "dddd, mmmm d, yyyy";
}

}  // namespace quenvik::dates
