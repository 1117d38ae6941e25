// Regional settings from a locale's LC_TIME category, through glibc.
#include <langinfo.h>
#include <locale.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dates/regional.h"

namespace quenvik::dates {
namespace {

bool IsUsEnglishName(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
         name.starts_with("en_US");
}

// Tag expansion relies on no rendered text holding an angle bracket of its
// own, so brackets in locale strings are dropped.
std::string Clean(const char* text) {
  std::string out;
  for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
    if (*p != '<' && *p != '>') out += *p;
  }
  return out;
}

// Characters that mean something in our pattern language are escaped when a
// locale pattern carries them as literal text.
void AppendLiteral(std::string& out, char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\\' || c == '"' || c == ':' ||
      c == '/' || c == ';' || c == '@' || c == '&' || c == '<' || c == '>' || c == '!' ||
      c == '0' || c == '#' || c == '.') {
    out += '\\';
  }
  out += c;
}

struct Converted {
  std::string pattern;
  std::string separator;
  std::string order;  // letters d, m, y in the order they appear
};

// Turns a strftime date or time pattern into ours. The first literal between
// two fields is the separator; it becomes "/" (dates) or ":" (times) so that
// the pattern prints the regional separator. Fields we do not write (time
// zones, ..) are left out with the blank that joins them. Without usable
// markers (`markers_usable` false: an empty or ambiguous AM or PM) the markers
// are left out and hours count 24, so that no time is written that reads back
// as another. A time with minutes but no seconds gets its seconds after the
// minutes, as every long time of Windows has them.
Converted ConvertStrftime(std::string_view fmt, bool is_time, bool markers_usable) {
  Converted c;
  const bool has_ampm =
      markers_usable && (fmt.find("%p") != std::string_view::npos || fmt.find("%P") != fmt.npos);
  const bool has_seconds =
      fmt.find("%S") != fmt.npos || fmt.find("%OS") != fmt.npos || fmt.find("%T") != fmt.npos;
  bool after_field = false;
  bool skip_blank = false;  // a field left out at the start takes the blank after it
  std::string pending;      // literal run since the last field
  auto flush_literal = [&](bool before_field) {
    if (pending.empty()) return;
    if (after_field && before_field && c.separator.empty()) c.separator = pending;
    if (after_field && before_field && pending == c.separator) {
      c.pattern += is_time ? ':' : '/';
    } else {
      for (char ch : pending) AppendLiteral(c.pattern, ch);
    }
    pending.clear();
  };
  auto field = [&](std::string_view ours, char kind) {
    skip_blank = false;
    flush_literal(true);
    c.pattern += ours;
    if (kind != 0 && c.order.find(kind) == std::string::npos) c.order += kind;
    after_field = true;
  };
  auto left_out = [&] {
    if (!pending.empty() && pending.back() == ' ') {
      pending.pop_back();
    } else {
      skip_blank = true;
    }
  };
  auto literal = [&](char ch) {
    if (!(skip_blank && ch == ' ')) pending += ch;
    skip_blank = false;
  };
  auto minutes = [&] {
    field("nn", 0);
    if (is_time && !has_seconds) {
      pending = c.separator.empty() ? ":" : c.separator;
      field("ss", 0);
    }
  };
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%' || i + 1 == fmt.size()) {
      literal(fmt[i]);
      continue;
    }
    char conversion = fmt[++i];
    while ((conversion == '-' || conversion == '_' || conversion == '0' || conversion == 'E' ||
            conversion == 'O') &&
           i + 1 < fmt.size()) {
      conversion = fmt[++i];
    }
    switch (conversion) {
      case 'd':
        field("dd", 'd');
        break;
      case 'e':
        field("d", 'd');
        break;
      case 'm':
        field("mm", 'm');
        break;
      case 'b':
      case 'h':
        field("mmm", 'm');
        break;
      case 'B':
        field("mmmm", 'm');
        break;
      case 'y':
        field("yy", 'y');
        break;
      case 'C': {  // the century; with the year after it, the whole year
        const std::size_t next = fmt.find('%', i + 1);
        if (next == i + 1 && next + 1 < fmt.size()) {
          std::size_t j = next + 1;
          while (j + 1 < fmt.size() && (fmt[j] == 'E' || fmt[j] == 'O')) ++j;
          if (fmt[j] == 'y') {
            field("yyyy", 'y');
            i = j;
            break;
          }
        }
        left_out();
        break;
      }
      case 'Y':
        field("yyyy", 'y');
        break;
      case 'a':
        field("ddd", 0);
        break;
      case 'A':
        field("dddd", 0);
        break;
      case 'H':
        field("hh", 0);
        break;
      case 'k':
        field("h", 0);
        break;
      case 'I':
        field("hh", 0);  // 12-hour with a marker, 24-hour without
        break;
      case 'l':
        field("h", 0);
        break;
      case 'M':
        minutes();
        break;
      case 'S':
        field("ss", 0);
        break;
      case 'p':
      case 'P':
        if (has_ampm) {
          field("AMPM", 0);
        } else {
          left_out();
        }
        break;
      case 'T':
        field("hh", 0);
        pending = ":";
        field("nn", 0);
        pending = ":";
        field("ss", 0);
        break;
      case 'R':
        field("hh", 0);
        pending = ":";
        minutes();
        break;
      case 'D':
        field("mm", 'm');
        pending = "/";
        field("dd", 'd');
        pending = "/";
        field("yy", 'y');
        break;
      case 'F':
        field("yyyy", 'y');
        pending = "-";
        field("mm", 'm');
        pending = "-";
        field("dd", 'd');
        break;
      case '%':
        literal('%');
        break;
      default:
        left_out();  // fields we have no use for
        break;
    }
  }
  flush_literal(false);
  return c;
}

DateOrder OrderOf(std::string_view order) {
  if (order.starts_with("d")) return DateOrder::kDayMonthYear;
  if (order.starts_with("yd")) return DateOrder::kYearDayMonth;
  if (order.starts_with("y")) return DateOrder::kYearMonthDay;
  return DateOrder::kMonthDayYear;
}

// %r is the locale's own 12-hour time.
std::string ExpandTwelveHour(std::string fmt, locale_t loc) {
  const std::size_t at = fmt.find("%r");
  if (at == std::string::npos) return fmt;
  std::string twelve = Clean(nl_langinfo_l(T_FMT_AMPM, loc));
  if (twelve.empty() || twelve.find("%r") != std::string::npos) twelve = "%I:%M:%S %p";
  return fmt.replace(at, 2, twelve);
}

// The locale's week: its first day counted from the day its week data start
// on (week_1stday, 19971130 a Sunday, 19971201 a Monday), and the days its
// first week needs (4 in Germany, Britain and France: ISO 8601).
void ReadWeek(locale_t loc, RegionalSettings& s) {
  // A number glibc returns in the place of the pointer.
  const auto start = static_cast<unsigned>(
      reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, loc)));
  const char* first_weekday = nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, loc);
  const char* min_days = nl_langinfo_l(_NL_TIME_WEEK_1STWEEK, loc);
  const std::chrono::year_month_day ymd{std::chrono::year{static_cast<int>(start / 10000)},
                                        std::chrono::month{start / 100 % 100},
                                        std::chrono::day{start % 100}};
  if (!ymd.ok() || first_weekday == nullptr || min_days == nullptr || *first_weekday < 1 ||
      *first_weekday > 7) {
    return;
  }
  const unsigned sunday_based = std::chrono::weekday{std::chrono::sys_days{ymd}}.c_encoding();
  s.first_day_of_week =
      static_cast<int>((sunday_based + static_cast<unsigned>(*first_weekday) - 1) % 7) + 1;
  s.first_week_of_year = *min_days == 4 ? 2 : *min_days == 7 ? 3 : 1;
}

}  // namespace

RegionalSettings RegionalSettings::FromLocale(const std::string& name) {
  if (IsUsEnglishName(name)) return UsEnglish();
  locale_t loc = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return UsEnglish();

  RegionalSettings s;
  // glibc's Turkmen day names begin with Monday where every other locale's
  // begin with Sunday, so that its own %A names the day after.
  const std::string_view base = std::string_view(name).substr(0, name.find_first_of(".@"));
  const int from_monday = base == "tk_TM" ? 1 : 0;
  for (int i = 0; i < 7; ++i) {
    const int day = (i + 7 - from_monday) % 7;
    s.day_names[static_cast<std::size_t>(i)] = Clean(nl_langinfo_l(DAY_1 + day, loc));
    s.day_abbreviations[static_cast<std::size_t>(i)] = Clean(nl_langinfo_l(ABDAY_1 + day, loc));
  }
  // %B is the form written with a day, %OB the one standing alone; a locale
  // without its own stand-alone forms gives the same names for both.
  for (int i = 0; i < 12; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.month_names[k] = Clean(nl_langinfo_l(MON_1 + i, loc));
    s.month_abbreviations[k] = Clean(nl_langinfo_l(ABMON_1 + i, loc));
    std::string alone = Clean(nl_langinfo_l(ALTMON_1 + i, loc));
    if (alone != s.month_names[k]) s.standalone_month_names[k] = std::move(alone);
    alone = Clean(nl_langinfo_l(_NL_ABALTMON_1 + i, loc));
    if (alone != s.month_abbreviations[k]) s.standalone_month_abbreviations[k] = std::move(alone);
  }
  s.am = Clean(nl_langinfo_l(AM_STR, loc));
  s.pm = Clean(nl_langinfo_l(PM_STR, loc));
  ReadWeek(loc, s);
  const bool markers_usable = !s.am.empty() && !s.pm.empty() && s.am != s.pm;
  const Converted date =
      ConvertStrftime(ExpandTwelveHour(Clean(nl_langinfo_l(D_FMT, loc)), loc), false, true);
  const Converted time = ConvertStrftime(ExpandTwelveHour(Clean(nl_langinfo_l(T_FMT, loc)), loc),
                                         true, markers_usable);
  freelocale(loc);

  s.short_date = date.pattern.empty() ? "m/d/yyyy" : date.pattern;
  s.date_separator = date.separator.empty() ? "/" : date.separator;
  s.long_time = time.pattern.empty() ? "hh:nn:ss" : time.pattern;
  s.time_separator = time.separator.empty() ? ":" : time.separator;
  s.order = OrderOf(date.order);
  // The long date comes from the CLDR data when first needed.
  s.cldr_locale = name;
  return s;
}

RegionalSettings RegionalSettings::FromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') return FromLocale(value);
  }
  return UsEnglish();
}

// Names come from the locale the voice's language is chosen by.
std::optional<RegionalSettings> WithNamesOf(const RegionalSettings&, std::string_view) {
  return std::nullopt;
}

std::string RegionalDefaultSentence(std::string_view, const DateTime&) { return {}; }

}  // namespace quenvik::dates
