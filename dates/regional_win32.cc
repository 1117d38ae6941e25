// Regional settings from the user's (or a named locale's) Windows settings.
#include <windows.h>

#include <string_view>

#include "dates/regional.h"
#include "dates/windows_picture.h"
#include "text/wide_text_win32.h"

namespace quenvik::dates {
namespace {

// One locale item as UTF-8, without angle brackets: tag expansion relies on
// no rendered text holding one of its own.
std::string Item(const wchar_t* locale, LCTYPE type) {
  wchar_t buffer[256];
  const int n = GetLocaleInfoEx(locale, type, buffer, 256);
  if (n <= 1) return {};
  std::string item = text::Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
  std::erase_if(item, [](char c) { return c == '<' || c == '>'; });
  return item;
}

RegionalSettings FromWindowsLocale(const wchar_t* locale) {
  if (GetLocaleInfoEx(locale, LOCALE_SSHORTDATE, nullptr, 0) <= 0) {
    return RegionalSettings::UsEnglish();
  }
  RegionalSettings s;
  // Windows counts the days from Monday; ours from Sunday.
  for (std::size_t i = 0; i < 7; ++i) {
    const LCTYPE offset = static_cast<LCTYPE>((i + 6) % 7);
    s.day_names[i] = Item(locale, LOCALE_SDAYNAME1 + offset);
    s.day_abbreviations[i] = Item(locale, LOCALE_SABBREVDAYNAME1 + offset);
  }
  // Windows' own rule: a month name written with a day takes the genitive
  // form where the language has one; standing alone, the nominative.
  for (std::size_t i = 0; i < 12; ++i) {
    const auto k = static_cast<LCTYPE>(i);
    std::string alone = Item(locale, LOCALE_SMONTHNAME1 + k);
    s.month_names[i] = Item(locale, (LOCALE_SMONTHNAME1 + k) | LOCALE_RETURN_GENITIVE_NAMES);
    if (s.month_names[i].empty()) s.month_names[i] = alone;  // a system without them
    if (alone != s.month_names[i]) s.standalone_month_names[i] = std::move(alone);
    alone = Item(locale, LOCALE_SABBREVMONTHNAME1 + k);
    s.month_abbreviations[i] =
        Item(locale, (LOCALE_SABBREVMONTHNAME1 + k) | LOCALE_RETURN_GENITIVE_NAMES);
    if (s.month_abbreviations[i].empty()) s.month_abbreviations[i] = alone;
    if (alone != s.month_abbreviations[i]) s.standalone_month_abbreviations[i] = std::move(alone);
  }
  s.am = Item(locale, LOCALE_S1159);
  s.pm = Item(locale, LOCALE_S2359);
  s.date_separator = Item(locale, LOCALE_SDATE);
  s.time_separator = Item(locale, LOCALE_STIME);
  // A 12-hour time whose markers are empty or alike would read back as
  // another time: such a region's times are written on the 24-hour clock.
  const bool markers_usable = !s.am.empty() && !s.pm.empty() && s.am != s.pm;
  const ConvertedPicture date =
      ConvertWindowsPicture(Item(locale, LOCALE_SSHORTDATE), s.date_separator, false);
  const ConvertedPicture long_date =
      ConvertWindowsPicture(Item(locale, LOCALE_SLONGDATE), "", false);
  ConvertedPicture time = ConvertWindowsPicture(Item(locale, LOCALE_STIMEFORMAT), s.time_separator,
                                                true, !markers_usable);
  if (time.clock == HourClock::kTwelveHour) {
    // "hh:mm:ss" without a marker: the same, on the 24-hour clock.
    time = ConvertWindowsPicture(Item(locale, LOCALE_STIMEFORMAT), s.time_separator, true, true);
  }
  if (s.date_separator.empty()) s.date_separator = "/";
  if (s.time_separator.empty()) s.time_separator = ":";
  s.short_date = date.pattern.empty() ? "m/d/yyyy" : date.pattern;
  s.long_time = time.pattern.empty() ? "hh:nn:ss" : time.pattern;
  s.order = date.order.starts_with("d")    ? DateOrder::kDayMonthYear
            : date.order.starts_with("yd") ? DateOrder::kYearDayMonth
            : date.order.starts_with("y")  ? DateOrder::kYearMonthDay
                                           : DateOrder::kMonthDayYear;
  s.time_clock = time.clock;
  s.one_letter_markers = time.one_letter_markers;
  s.long_date = long_date.pattern.empty() ? "dddd, mmmm d, yyyy" : long_date.pattern;
  return s;
}

}  // namespace

RegionalSettings RegionalSettings::FromLocale(const std::string& name) {
  // "de_DE.UTF-8" or "de-DE" -> "de-DE"
  std::string tag = name.substr(0, name.find_first_of(".@"));
  for (char& c : tag) c = c == '_' ? '-' : c;
  const std::wstring wide = text::WideFromUtf8(tag);
  if (wide.empty()) return UsEnglish();
  return FromWindowsLocale(wide.c_str());
}

RegionalSettings RegionalSettings::FromEnvironment() {
  return FromWindowsLocale(LOCALE_NAME_USER_DEFAULT);
}

}  // namespace quenvik::dates
