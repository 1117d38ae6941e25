// Regional settings from the user's (or a named locale's) Windows settings.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "dates/icu_locale.h"
#include "dates/regional.h"
#include "dates/windows_picture.h"
#include "text/wide_text_win32.h"

namespace quenvik::dates {
namespace {

// One locale item as UTF-8. Names and separators lose their angle brackets:
// tag expansion relies on no name holding one of its own. Pictures keep
// them, quoted or not: they are the user's literal text.
std::string Item(const wchar_t* locale, LCTYPE type, bool picture = false) {
  wchar_t buffer[256];
  const int n = GetLocaleInfoEx(locale, type, buffer, 256);
  if (n <= 1) return {};
  std::string item = text::Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
  if (!picture) std::erase_if(item, [](char c) { return c == '<' || c == '>'; });
  return item;
}

// A separator as Windows writes it: some regions give theirs in picture
// quotes (fr-CA " 'h' ", oc "'h'"), which Windows does not write.
std::string Unquoted(std::string_view item) {
  std::string out;
  for (std::size_t i = 0; i < item.size(); ++i) {
    if (item[i] != '\'') {
      out += item[i];
    } else if (i + 1 < item.size() && item[i + 1] == '\'') {
      out += '\'';  // '' is a quote
      ++i;
    }
  }
  return out;
}

// Whether a picture has an era (g, gg) outside its quotes.
bool HasEra(std::string_view picture) {
  bool quoted = false;
  for (const char c : picture) {
    if (c == '\'') quoted = !quoted;
    if (c == 'g' && !quoted) return true;
  }
  return false;
}

// The era texts Windows writes for "gg" and "g" (longer first), which a date
// it writes holds: "A.D.", "ค.ศ.".
std::vector<std::string> Eras(const wchar_t* locale) {
  std::vector<std::string> eras;
  SYSTEMTIME day{};
  day.wYear = 2003;
  day.wMonth = 1;
  day.wDay = 15;
  for (const wchar_t* picture : {L"gg", L"g"}) {
    wchar_t buffer[256];
    const int n = GetDateFormatEx(locale, 0, &day, picture, buffer, 256, nullptr);
    if (n <= 1) continue;
    std::string era =
        text::Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
    if (era.find_first_not_of(" ") == std::string::npos) continue;
    if (std::find(eras.begin(), eras.end(), era) == eras.end()) eras.push_back(std::move(era));
  }
  std::sort(eras.begin(), eras.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return eras;
}

// A month name as GetDateFormatEx writes it: with a day ("d MMMM", the form
// Windows puts beside a day, which is not always the genitive name the
// locale data offers) or alone ("MMMM"). Empty when Windows writes no such
// text.
std::string WrittenMonth(const wchar_t* locale, int month, bool with_day, bool abbreviated) {
  SYSTEMTIME day{};
  day.wYear = 2003;
  day.wMonth = static_cast<WORD>(month);
  day.wDay = 15;
  const wchar_t* picture =
      with_day ? (abbreviated ? L"d MMM" : L"d MMMM") : (abbreviated ? L"MMM" : L"MMMM");
  wchar_t buffer[256];
  const int n = GetDateFormatEx(locale, 0, &day, picture, buffer, 256, nullptr);
  if (n <= 1) return {};
  std::wstring_view written(buffer, static_cast<std::size_t>(n - 1));
  if (with_day) {
    if (!written.starts_with(L"15 ")) return {};
    written.remove_prefix(3);
  }
  std::string name = text::Utf8FromWide(written);
  std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
  return name;
}

// Whether Windows writes the long date's month names in their form standing
// alone, also beside the day: it does where the day comes after the month
// ("yyyy MMMM d"). Read from what GetDateFormatEx writes for a month whose two
// forms differ.
bool LongDateMonthsAlone(const wchar_t* locale, const RegionalSettings& s) {
  for (const bool abbreviated : {false, true}) {
    const auto& with_day = abbreviated ? s.month_abbreviations : s.month_names;
    const auto& alone = abbreviated ? s.standalone_month_abbreviations : s.standalone_month_names;
    for (std::size_t i = 0; i < 12; ++i) {
      if (alone[i].empty() || with_day[i].empty()) continue;  // one form only
      SYSTEMTIME day{};
      day.wYear = 2003;
      day.wMonth = static_cast<WORD>(i + 1);
      day.wDay = 15;
      wchar_t buffer[256];
      const int n = GetDateFormatEx(locale, DATE_LONGDATE, &day, nullptr, buffer, 256, nullptr);
      if (n <= 1) return false;
      const std::string written =
          text::Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
      // The longer name first: one form may hold the other ("հունվարի").
      const bool alone_longer = alone[i].size() > with_day[i].size();
      const std::string& longer = alone_longer ? alone[i] : with_day[i];
      const std::string& shorter = alone_longer ? with_day[i] : alone[i];
      if (written.find(longer) != std::string::npos) return alone_longer;
      if (written.find(shorter) != std::string::npos) return !alone_longer;
    }
  }
  return false;
}

// The name of a Windows locale ("es-ES"); the user's own for
// LOCALE_NAME_USER_DEFAULT.
std::string LocaleName(const wchar_t* locale) {
  if (locale != LOCALE_NAME_USER_DEFAULT) return text::Utf8FromWide(locale);
  wchar_t user[LOCALE_NAME_MAX_LENGTH];
  const int n = GetUserDefaultLocaleName(user, LOCALE_NAME_MAX_LENGTH);
  return n > 1 ? text::Utf8FromWide(std::wstring_view(user, static_cast<std::size_t>(n - 1)))
               : std::string();
}

// The locale as ICU names it ("es_ES"), for a language whose words come from
// the CLDR data (spoken/cldr_language.h); empty for those the program says by
// rules of its own (English, German, French, Japanese), which keep Windows'
// names and long dates as they are.
std::string CldrLocaleOf(std::string_view name) {
  std::string language(name.substr(0, name.find_first_of("-_")));
  for (char& c : language) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  if (language == "en" || language == "de" || language == "fr" || language == "ja") return {};
  return IcuLocale(name);
}

RegionalSettings FromWindowsLocale(const wchar_t* locale) {
  if (GetLocaleInfoEx(locale, LOCALE_SSHORTDATE, nullptr, 0) <= 0) {
    return RegionalSettings::UsEnglish();
  }
  RegionalSettings s;
  s.locale_name = LocaleName(locale);
  s.cldr_locale = CldrLocaleOf(s.locale_name);
  // Windows counts the days from Monday; ours from Sunday.
  for (std::size_t i = 0; i < 7; ++i) {
    const LCTYPE offset = static_cast<LCTYPE>((i + 6) % 7);
    s.day_names[i] = Item(locale, LOCALE_SDAYNAME1 + offset);
    s.day_abbreviations[i] = Item(locale, LOCALE_SABBREVDAYNAME1 + offset);
  }
  // The month names as Windows writes them with a day and standing alone;
  // failing that, the locale data's genitive and nominative names.
  for (std::size_t i = 0; i < 12; ++i) {
    const auto k = static_cast<LCTYPE>(i);
    const int month = static_cast<int>(i) + 1;
    for (const bool abbreviated : {false, true}) {
      const LCTYPE item = (abbreviated ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + k;
      std::string alone = WrittenMonth(locale, month, false, abbreviated);
      if (alone.empty()) alone = Item(locale, item);
      std::string with_day = WrittenMonth(locale, month, true, abbreviated);
      if (with_day.empty()) with_day = Item(locale, item | LOCALE_RETURN_GENITIVE_NAMES);
      if (with_day.empty()) with_day = alone;
      (abbreviated ? s.month_abbreviations : s.month_names)[i] = with_day;
      if (alone != with_day) {
        (abbreviated ? s.standalone_month_abbreviations : s.standalone_month_names)[i] =
            std::move(alone);
      }
    }
  }
  s.am = Item(locale, LOCALE_S1159);
  s.pm = Item(locale, LOCALE_S2359);
  // The week: Windows counts its first day from Monday (0) to Sunday (6), and
  // names its first week 0 (of 1 January), 1 (the first full) or 2 (the first
  // with four days).
  const std::string first_day = Item(locale, LOCALE_IFIRSTDAYOFWEEK);
  if (first_day.size() == 1 && first_day[0] >= '0' && first_day[0] <= '6') {
    s.first_day_of_week = (first_day[0] - '0' + 1) % 7 + 1;
  }
  const std::string first_week = Item(locale, LOCALE_IFIRSTWEEKOFYEAR);
  if (first_week == "1") s.first_week_of_year = 3;
  if (first_week == "2") s.first_week_of_year = 2;
  s.date_separator = Unquoted(Item(locale, LOCALE_SDATE));
  s.time_separator = Unquoted(Item(locale, LOCALE_STIME));
  // A 12-hour time whose markers are empty or alike would read back as
  // another time: such a region's times are written on the 24-hour clock.
  const bool markers_usable = !s.am.empty() && !s.pm.empty() && s.am != s.pm;
  const std::string short_picture = Item(locale, LOCALE_SSHORTDATE, true);
  const std::string long_picture = Item(locale, LOCALE_SLONGDATE, true);
  const ConvertedPicture date = ConvertWindowsPicture(short_picture, s.date_separator, false);
  const ConvertedPicture long_date = ConvertWindowsPicture(long_picture, "", false);
  if (HasEra(short_picture) || HasEra(long_picture)) s.eras = Eras(locale);
  const std::string time_picture = Item(locale, LOCALE_STIMEFORMAT, true);
  ConvertedPicture time =
      ConvertWindowsPicture(time_picture, s.time_separator, true, !markers_usable);
  if (time.clock == HourClock::kTwelveHour) {
    // "hh:mm:ss" without a marker: the same, on the 24-hour clock.
    time = ConvertWindowsPicture(time_picture, s.time_separator, true, true);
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
  s.long_date_months_alone = LongDateMonthsAlone(locale, s);
  s.months_alone_before_day = true;
  s.month_day = ConvertWindowsPicture(Item(locale, LOCALE_SMONTHDAY, true), "", false).pattern;
  s.general_date_years_as_short_date = true;  // as Windows writes a date and time
  return s;
}

// "es-es" -> "es"
std::wstring_view LanguagePart(std::wstring_view locale) {
  return locale.substr(0, locale.find_first_of(L"-_"));
}

bool SameLanguage(std::wstring_view a, std::wstring_view b) {
  a = LanguagePart(a);
  b = LanguagePart(b);
  return a.size() == b.size() &&
         CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The locale name of a voice language Windows knows ("es-es"); empty for
// one it does not.
std::wstring VoiceLocale(std::string_view voice_language) {
  std::wstring locale = text::WideFromUtf8(voice_language);
  if (locale.empty() || IsValidLocaleName(locale.c_str()) == FALSE) return {};
  return locale;
}

// A written text of at most 255 characters as UTF-8; empty when the call
// wrote nothing.
template <typename Write>
std::string Written(Write write) {
  wchar_t buffer[256];
  const int n = write(buffer, 256);
  if (n <= 1) return {};
  return text::Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
}

}  // namespace

std::optional<RegionalSettings> WithNamesOf(const RegionalSettings& region,
                                            std::string_view voice_language) {
  const std::wstring locale = VoiceLocale(voice_language);
  if (locale.empty()) return std::nullopt;
  const RegionalSettings voice = FromWindowsLocale(locale.c_str());
  if (voice.day_names == region.day_names && voice.month_names == region.month_names) {
    return std::nullopt;
  }
  RegionalSettings named = region;
  named.day_names = voice.day_names;
  named.day_abbreviations = voice.day_abbreviations;
  named.month_names = voice.month_names;
  named.month_abbreviations = voice.month_abbreviations;
  named.standalone_month_names = voice.standalone_month_names;
  named.standalone_month_abbreviations = voice.standalone_month_abbreviations;
  named.am = voice.am;
  named.pm = voice.pm;
  return named;
}

std::string RegionalDefaultSentence(std::string_view voice_language, const DateTime& now) {
  const std::wstring voice = VoiceLocale(voice_language);
  if (voice.empty()) return {};
  // The user's own settings where the region speaks the voice's language.
  wchar_t user[LOCALE_NAME_MAX_LENGTH];
  const int n = GetUserDefaultLocaleName(user, LOCALE_NAME_MAX_LENGTH);
  const bool own_region =
      n > 1 && SameLanguage(std::wstring_view(user, static_cast<std::size_t>(n - 1)), voice);
  const wchar_t* locale = own_region ? LOCALE_NAME_USER_DEFAULT : voice.c_str();
  SYSTEMTIME moment{};
  moment.wYear = static_cast<WORD>(now.year());
  moment.wMonth = static_cast<WORD>(now.month());
  moment.wDay = static_cast<WORD>(now.day_of_month());
  moment.wDayOfWeek =
      static_cast<WORD>(std::chrono::weekday(std::chrono::sys_days(now.ymd())).c_encoding());
  moment.wHour = static_cast<WORD>(now.hour());
  moment.wMinute = static_cast<WORD>(now.minute());
  moment.wSecond = static_cast<WORD>(now.second());
  const std::string time = Written([&](wchar_t* out, int size) {
    return GetTimeFormatEx(locale, TIME_NOSECONDS, &moment, nullptr, out, size);
  });
  const std::string date = Written([&](wchar_t* out, int size) {
    return GetDateFormatEx(locale, DATE_LONGDATE, &moment, nullptr, out, size, nullptr);
  });
  if (time.empty() || date.empty()) return {};
  return time + ", " + date;
}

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
