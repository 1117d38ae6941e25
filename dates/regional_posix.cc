// Regional settings from a locale's LC_TIME category, through glibc.
#include <langinfo.h>
#include <locale.h>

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
// the pattern prints the regional separator.
Converted ConvertStrftime(std::string_view fmt, bool is_time) {
  Converted c;
  bool has_ampm = fmt.find("%p") != std::string_view::npos || fmt.find("%P") != fmt.npos;
  bool after_field = false;
  std::string pending;  // literal run since the last field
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
    flush_literal(true);
    c.pattern += ours;
    if (kind != 0 && c.order.find(kind) == std::string::npos) c.order += kind;
    after_field = true;
  };
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%' || i + 1 == fmt.size()) {
      pending += fmt[i];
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
        field(has_ampm ? "hh" : "h", 0);
        break;
      case 'l':
        field("h", 0);
        break;
      case 'M':
        field("nn", 0);
        break;
      case 'S':
        field("ss", 0);
        break;
      case 'p':
      case 'P':
        field("AMPM", 0);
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
        field("nn", 0);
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
        pending += '%';
        break;
      default:
        break;  // fields we have no use for are left out
    }
  }
  flush_literal(false);
  return c;
}

}  // namespace

RegionalSettings RegionalSettings::FromLocale(const std::string& name) {
  if (IsUsEnglishName(name)) return UsEnglish();
  locale_t loc = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return UsEnglish();

  RegionalSettings s;
  for (int i = 0; i < 7; ++i) {
    s.day_names[static_cast<std::size_t>(i)] = Clean(nl_langinfo_l(DAY_1 + i, loc));
    s.day_abbreviations[static_cast<std::size_t>(i)] = Clean(nl_langinfo_l(ABDAY_1 + i, loc));
  }
  for (int i = 0; i < 12; ++i) {
    s.month_names[static_cast<std::size_t>(i)] = Clean(nl_langinfo_l(MON_1 + i, loc));
    s.month_abbreviations[static_cast<std::size_t>(i)] = Clean(nl_langinfo_l(ABMON_1 + i, loc));
  }
  s.am = Clean(nl_langinfo_l(AM_STR, loc));
  s.pm = Clean(nl_langinfo_l(PM_STR, loc));
  const Converted date = ConvertStrftime(Clean(nl_langinfo_l(D_FMT, loc)), false);
  const Converted time = ConvertStrftime(Clean(nl_langinfo_l(T_FMT, loc)), true);
  freelocale(loc);

  s.short_date = date.pattern.empty() ? "m/d/yyyy" : date.pattern;
  s.date_separator = date.separator.empty() ? "/" : date.separator;
  s.long_time = time.pattern.empty() ? "hh:nn:ss" : time.pattern;
  s.time_separator = time.separator.empty() ? ":" : time.separator;
  if (date.order.starts_with("d")) {
    s.order = DateOrder::kDayMonthYear;
    s.long_date = "dddd, d mmmm yyyy";
  } else if (date.order.starts_with("y")) {
    s.order = DateOrder::kYearMonthDay;
    s.long_date = "dddd, yyyy mmmm d";
  } else {
    s.order = DateOrder::kMonthDayYear;
    s.long_date = "dddd, mmmm d, yyyy";
  }
  return s;
}

RegionalSettings RegionalSettings::FromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') return FromLocale(value);
  }
  return UsEnglish();
}

}  // namespace quenvik::dates
