// What the date services take from the user's regional settings. The value is
// passed in explicitly; nothing in the date services reads the process locale
// by itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dates/date_time.h"

namespace quenvik::dates {

// The order in which the region writes day, month and year.
enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay, kYearDayMonth };

// How the hours of the region's long time count. kByMarker is our pattern
// language's own rule (a marker makes hours 12-hour); the others hold where
// the region's own picture says otherwise (Windows "HH:mm tt", "hh:mm").
enum class HourClock { kByMarker, kTwelveHour, kTwentyFourHour };

struct RegionalSettings {
  std::string date_separator;
  std::string time_separator;
  std::array<std::string, 7> day_names;  // Sunday first
  std::array<std::string, 7> day_abbreviations;
  // Month names as written together with a day ("20 января"), January first.
  std::array<std::string, 12> month_names;
  std::array<std::string, 12> month_abbreviations;
  // Month names standing alone ("январь"); an empty name means the one above.
  std::array<std::string, 12> standalone_month_names;
  std::array<std::string, 12> standalone_month_abbreviations;
  std::string am;
  std::string pm;
  // The week of the w and ww tags (dates::WeekRules): its first day, 1 =
  // Sunday .. 7 = Saturday, and the first week of a year: 1 = the week of 1
  // January, 2 = the first with four days (ISO 8601), 3 = the first full one.
  int first_day_of_week = 1;
  int first_week_of_year = 1;
  std::string short_date;  // in our own pattern language
  std::string long_date;   // empty: looked up for cldr_locale when first needed
  std::string long_time;
  DateOrder order = DateOrder::kMonthDayYear;
  HourClock time_clock = HourClock::kByMarker;  // for long_time
  bool one_letter_markers = false;              // long_time writes "P" for "PM"
  // The long date writes month names in their form standing alone, also
  // beside its day (as Windows does where the day comes after the month).
  bool long_date_months_alone = false;
  // A month name written before its day takes its form standing alone
  // ("январь 20"), as Windows writes it; after the day, the form written
  // with a day ("20 января").
  bool months_alone_before_day = false;
  // The era texts the region's dates hold as Windows writes them ("A.D.",
  // "ค.ศ."), longest first: read and passed over, as the eras are left out of
  // the dates written.
  std::vector<std::string> eras;
  // The day and month without the year, in our pattern language ("d mmmm");
  // empty: the long date without its weekday and year.
  std::string month_day;
  // The general date <c> writes the year as short_date does (two digits for
  // "yy"); otherwise always with four.
  bool general_date_years_as_short_date = false;
  // The locale whose long date comes from the Unicode CLDR data (Linux, through
  // ICU), looked up only when a long date is written or read; and whose
  // numbers are said in words through ICU (both platforms). On Windows, the
  // locale as ICU names it ("es_ES") for the languages said from the CLDR
  // data; empty for English, German, French and Japanese, which have rules of
  // their own.
  std::string cldr_locale;
  // Windows: the name of the locale read ("de-DE"), whatever its language;
  // empty on Linux (cldr_locale names it there).
  std::string locale_name;

  // United States English: "/", ":", "AM"/"PM", m/d/yyyy,
  // "dddd, mmmm d, yyyy", "h:mm:ss AM/PM", month/day/year.
  static RegionalSettings UsEnglish();

  // The settings of a locale. On Linux (regional_posix.cc): its LC_TIME
  // category, read through glibc, and its long date from the CLDR data when
  // first needed (cldr_locale); "C", "POSIX", "C.UTF-8" and every en_US locale
  // give UsEnglish() exactly. On Windows (regional_win32.cc): the locale's
  // Windows settings ("de_DE.UTF-8" and "de-DE" both name de-DE). A locale
  // that cannot be loaded gives UsEnglish(). Either way, a region whose
  // 12-hour times would lose AM or PM (no usable markers) gets 24-hour ones.
  static RegionalSettings FromLocale(const std::string& name);

  // The user's settings. On Linux, FromLocale of the locale that LC_ALL,
  // LC_TIME or LANG names, in that order (an empty variable counts as unset);
  // on Windows, the user's regional settings.
  static RegionalSettings FromEnvironment();

  // The month name (or abbreviation) of `month` 1..12, in the form written
  // with a day or standing alone.
  const std::string& MonthName(int month, bool with_day, bool abbreviated) const;

  friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

// The region's long date pattern: settings.long_date; when that is empty, the
// full date of settings.cldr_locale from the CLDR data (looked up once per
// locale and process); failing that, weekday, day, month name and year in the
// region's order.
std::string LongDatePattern(const RegionalSettings& settings);

// For a voice of `voice_language` ("en-us") that speaks another language than
// the region writes: the region's settings with the voice language's day and
// month names and AM and PM markers, so that a sentence holds one language
// while the region still gives the order of its date and clock. None where
// the names are the region's already. Windows only (its locales have every
// language's names); none on Linux.
std::optional<RegionalSettings> WithNamesOf(const RegionalSettings& region,
                                            std::string_view voice_language);

// The default sentence for a voice of `voice_language` in Windows' own words
// for that language: the time without seconds, then the long date
// ("15:05, domingo, 13 de diciembre de 2026"), as the user's region writes
// them where it speaks the voice's language, else as the voice's own locale
// does. Empty where Windows has no such locale, and on Linux.
std::string RegionalDefaultSentence(std::string_view voice_language, const DateTime& now);

}  // namespace quenvik::dates
