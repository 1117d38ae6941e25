// Regional settings from the user's (or a named locale's) Windows settings.
#include <windows.h>

#include <string_view>

#include "dates/regional.h"
#include "dates/wide_text_win32.h"

namespace quenvik::dates {
namespace {

// One locale item as UTF-8, without angle brackets: tag expansion relies on
// no rendered text holding one of its own.
std::string Item(const wchar_t* locale, LCTYPE type) {
  wchar_t buffer[256];
  const int n = GetLocaleInfoEx(locale, type, buffer, 256);
  if (n <= 1) return {};
  std::string text = Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
  std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
  return text;
}

struct Converted {
  std::string pattern;
  std::string order;  // letters d, m, y in the order they appear
};

// Turns a Windows date or time picture ("dd.MM.yyyy", "h:mm:ss tt") into our
// pattern language. Literal text between fields that equals the regional
// separator becomes "/" (dates) or ":" (times), so that the pattern prints the
// regional separator; other literal text is escaped.
Converted ConvertPicture(std::string_view picture, std::string_view separator, bool is_time) {
  Converted c;
  std::string pending;  // literal text since the last field
  bool after_field = false;
  auto flush = [&](bool before_field) {
    if (after_field && before_field && !separator.empty() && pending == separator) {
      c.pattern += is_time ? ':' : '/';
    } else {
      for (char ch : pending) {
        const auto u = static_cast<unsigned char>(ch);
        if (u > 0x20 && u < 0x80 && ch != ',') c.pattern += '\\';
        c.pattern += ch;
      }
    }
    pending.clear();
  };
  auto field = [&](std::string_view ours, char kind) {
    flush(true);
    c.pattern += ours;
    if (kind != 0 && c.order.find(kind) == std::string::npos) c.order += kind;
    after_field = true;
  };
  for (std::size_t i = 0; i < picture.size();) {
    const char ch = picture[i];
    if (ch == '\'') {  // 'literal text', with '' for a quote
      std::size_t j = i + 1;
      if (j < picture.size() && picture[j] == '\'') {
        pending += '\'';
        i = j + 1;
        continue;
      }
      while (j < picture.size() && picture[j] != '\'') pending += picture[j++];
      i = j + 1;
      continue;
    }
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == ch) ++run;
    switch (ch) {
      case 'd':
        field(run == 1 ? "d" : run == 2 ? "dd" : run == 3 ? "ddd" : "dddd", run <= 2 ? 'd' : 0);
        break;
      case 'M':
        field(run == 1 ? "m" : run == 2 ? "mm" : run == 3 ? "mmm" : "mmmm", 'm');
        break;
      case 'y':
        field(run <= 2 ? "yy" : "yyyy", 'y');
        break;
      case 'h':
      case 'H':
        field(run == 1 ? "h" : "hh", 0);
        break;
      case 'm':
        field(run == 1 ? "n" : "nn", 0);
        break;
      case 's':
        field(run == 1 ? "s" : "ss", 0);
        break;
      case 't':
        field("AMPM", 0);
        break;
      case 'g':
        break;  // the era: not in our patterns
      default:
        pending.append(run, ch);
        break;
    }
    i += run;
  }
  flush(false);
  return c;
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
  for (std::size_t i = 0; i < 12; ++i) {
    s.month_names[i] = Item(locale, LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(i));
    s.month_abbreviations[i] = Item(locale, LOCALE_SABBREVMONTHNAME1 + static_cast<LCTYPE>(i));
  }
  s.am = Item(locale, LOCALE_S1159);
  s.pm = Item(locale, LOCALE_S2359);
  s.date_separator = Item(locale, LOCALE_SDATE);
  s.time_separator = Item(locale, LOCALE_STIME);
  const Converted date = ConvertPicture(Item(locale, LOCALE_SSHORTDATE), s.date_separator, false);
  const Converted long_date = ConvertPicture(Item(locale, LOCALE_SLONGDATE), "", false);
  const Converted time = ConvertPicture(Item(locale, LOCALE_STIMEFORMAT), s.time_separator, true);
  if (s.date_separator.empty()) s.date_separator = "/";
  if (s.time_separator.empty()) s.time_separator = ":";
  s.short_date = date.pattern.empty() ? "m/d/yyyy" : date.pattern;
  s.long_time = time.pattern.empty() ? "hh:nn:ss" : time.pattern;
  s.order = date.order.starts_with("d")   ? DateOrder::kDayMonthYear
            : date.order.starts_with("y") ? DateOrder::kYearMonthDay
                                          : DateOrder::kMonthDayYear;
  s.long_date = long_date.pattern.empty() ? "dddd, mmmm d, yyyy" : long_date.pattern;
  return s;
}

}  // namespace

RegionalSettings RegionalSettings::FromLocale(const std::string& name) {
  // "de_DE.UTF-8" or "de-DE" -> "de-DE"
  std::string tag = name.substr(0, name.find_first_of(".@"));
  for (char& c : tag) c = c == '_' ? '-' : c;
  const std::wstring wide = WideFromUtf8(tag);
  if (wide.empty()) return UsEnglish();
  return FromWindowsLocale(wide.c_str());
}

RegionalSettings RegionalSettings::FromEnvironment() {
  return FromWindowsLocale(LOCALE_NAME_USER_DEFAULT);
}

}  // namespace quenvik::dates
