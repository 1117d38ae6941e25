// What the date services take from the user's regional settings. The value is
// passed in explicitly; nothing in the date services reads the process locale
// by itself.
#pragma once

#include <array>
#include <string>

namespace quenvik::dates {

enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };

struct RegionalSettings {
  std::string date_separator;
  std::string time_separator;
  std::array<std::string, 7> day_names;  // Sunday first
  std::array<std::string, 7> day_abbreviations;
  std::array<std::string, 12> month_names;  // January first
  std::array<std::string, 12> month_abbreviations;
  std::string am;
  std::string pm;
  std::string short_date;  // in our own pattern language
  std::string long_date;
  std::string long_time;
  DateOrder order = DateOrder::kMonthDayYear;

  // United States English: "/", ":", "AM"/"PM", m/d/yyyy,
  // "dddd, mmmm d, yyyy", "h:mm:ss AM/PM", month/day/year.
  static RegionalSettings UsEnglish();

  // The settings of a locale. On Linux (regional_posix.cc): its LC_TIME
  // category, read through glibc; "C", "POSIX", "C.UTF-8" and every en_US
  // locale give UsEnglish() exactly. On Windows (regional_win32.cc): the
  // locale's Windows settings ("de_DE.UTF-8" and "de-DE" both name de-DE). A
  // locale that cannot be loaded gives UsEnglish().
  static RegionalSettings FromLocale(const std::string& name);

  // The user's settings. On Linux, FromLocale of the locale that LC_ALL,
  // LC_TIME or LANG names, in that order (an empty variable counts as unset);
  // on Windows, the user's regional settings.
  static RegionalSettings FromEnvironment();

  friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

}  // namespace quenvik::dates
