#include "dates/parse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dates/cldr.h"
#include "dates/clock.h"
#include "dates/failure.h"
#include "dates/name_match.h"
#include "dates/read_pattern.h"
#include "text/text_util.h"

namespace quenvik::dates {
namespace {

constexpr std::int64_t kHuge = 1'000'000'000;  // stands for any number too long to be a field

[[noreturn]] void Reject(const char* why) {
  throw DateError(DateError::Kind::kDateText, std::string("not a date or time: ") + why);
}

char Lower(char c) { return text::AsciiLower(c); }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWordByte(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Item { kNumber, kMonth, kMarker, kTimeSeparator, kDateSeparator };

struct Lexeme {
  Item kind;
  std::int64_t value = 0;  // number, month 1..12, or 1 for PM
  bool dot = false;        // a time separator written as '.'
  int digits = 0;          // of a number
};

enum class NameKind { kMonth, kWeekday, kAm, kPm };
struct Name {
  std::string_view text;
  NameKind kind;
  int value;
};

constexpr std::array<std::string_view, 12> kEnglishMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kEnglishDays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::vector<Name> NamesOf(const RegionalSettings& rs) {
  std::vector<Name> names;
  names.reserve(128);
  auto add = [&](std::string_view text, NameKind kind, int value) {
    if (text.empty()) return;
    names.push_back({text, kind, value});
    if (text.size() > 1 && text.back() == '.')
      names.push_back({text.substr(0, text.size() - 1), kind, value});
  };
  for (int i = 0; i < 12; ++i) {
    const auto k = static_cast<std::size_t>(i);
    add(kEnglishMonths[k], NameKind::kMonth, i + 1);
    add(kEnglishMonths[k].substr(0, 3), NameKind::kMonth, i + 1);
    add(rs.month_names[k], NameKind::kMonth, i + 1);
    add(rs.month_abbreviations[k], NameKind::kMonth, i + 1);
    add(rs.standalone_month_names[k], NameKind::kMonth, i + 1);
    add(rs.standalone_month_abbreviations[k], NameKind::kMonth, i + 1);
  }
  for (int i = 0; i < 7; ++i) {
    const auto k = static_cast<std::size_t>(i);
    add(kEnglishDays[k], NameKind::kWeekday, i);
    add(kEnglishDays[k].substr(0, 3), NameKind::kWeekday, i);
    add(rs.day_names[k], NameKind::kWeekday, i);
    add(rs.day_abbreviations[k], NameKind::kWeekday, i);
  }
  // Longer abbreviations people write in English ("Sept. 5", "Tues.").
  add("Sept", NameKind::kMonth, 9);
  add("Tues", NameKind::kWeekday, 2);
  add("Thur", NameKind::kWeekday, 4);
  add("Thurs", NameKind::kWeekday, 4);
  add("AM", NameKind::kAm, 0);
  add("PM", NameKind::kPm, 1);
  add(rs.am, NameKind::kAm, 0);
  add(rs.pm, NameKind::kPm, 1);
  return names;
}

// The length of an ordinal ending right after the number `v` ("1st", "2nd",
// "20th", French "1er", "1re"), or 0.
std::size_t OrdinalEnding(std::string_view rest, std::int64_t v) {
  std::size_t n = 0;
  while (n < rest.size() && IsAsciiLetter(rest[n])) ++n;
  if (n != 2 || (n < rest.size() && IsWordByte(rest[n]))) return 0;
  const std::string ending{Lower(rest[0]), Lower(rest[1])};
  const std::int64_t last = v % 10, tens = v % 100 / 10;
  const char* english = "th";
  if (tens != 1 && last == 1) english = "st";
  if (tens != 1 && last == 2) english = "nd";
  if (tens != 1 && last == 3) english = "rd";
  if (ending == english || (v == 1 && (ending == "er" || ending == "re"))) return n;
  return 0;
}

// The length of the CLDR month name (one of those the region's own data lack,
// as Finnish "joulukuuta") that `rest` starts with, its month in `month`; 0
// for none. The names are looked up only when a word is no name of the
// region's, once per locale and process (the program has one thread).
std::size_t CldrMonthAt(std::string_view rest, const RegionalSettings& rs, std::int64_t& month) {
  if (rs.cldr_locale.empty()) return 0;
  static std::map<std::string, std::vector<std::string>> known;
  auto found = known.find(rs.cldr_locale);
  if (found == known.end())
    found = known.emplace(rs.cldr_locale, CldrMonthNames(rs.cldr_locale)).first;
  std::size_t best = 0;
  for (std::size_t k = 0; k < found->second.size(); ++k) {
    const std::size_t length = MatchIgnoringCase(rest, found->second[k]);
    if (length > best && (length == rest.size() || !IsWordByte(rest[length]))) {
      best = length;
      month = static_cast<std::int64_t>(k % 12) + 1;
    }
  }
  return best;
}

// `final_point` tells whether the text ends in a point right after a number
// ("24.12.", "20. 1. 2003."), which is left out of the lexemes.
std::vector<Lexeme> Lex(std::string_view s, const RegionalSettings& rs, bool& final_point) {
  const std::vector<Name> names = NamesOf(rs);
  const std::string_view regional_separator = rs.date_separator;
  const bool dot_is_date = regional_separator == ".";
  std::vector<Lexeme> out;
  bool trailing_comma = false;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (c == ',') {
      trailing_comma = true;
      ++i;
      continue;
    }
    trailing_comma = false;
    if (IsDigit(c)) {
      std::int64_t v = 0;
      int digits = 0;
      while (i < s.size() && IsDigit(s[i])) {
        v = v >= kHuge ? kHuge : v * 10 + (s[i] - '0');
        digits = digits >= 99 ? 99 : digits + 1;
        ++i;
      }
      out.push_back({Item::kNumber, v, false, digits});
      i += OrdinalEnding(s.substr(i), v);
      continue;
    }
    if (c == '.' && i > 0 && IsDigit(s[i - 1])) {
      std::size_t j = i + 1;
      while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
      if (j == s.size()) {
        final_point = true;
        i = j;
        continue;
      }
      if (IsWordByte(s[j])) {  // an ordinal point: "5. März"
        i = j;
        continue;
      }
    }
    if (!regional_separator.empty() && regional_separator != " " &&
        s.substr(i).starts_with(regional_separator)) {
      out.push_back({Item::kDateSeparator});
      i += regional_separator.size();
      continue;
    }
    if (c == '/' || c == '-' || (c == '.' && dot_is_date)) {
      out.push_back({Item::kDateSeparator});
      ++i;
      continue;
    }
    if (c == ':' || c == '.') {
      out.push_back({Item::kTimeSeparator, 0, c == '.'});
      ++i;
      continue;
    }
    if (!IsWordByte(c)) Reject("unexpected character");

    const std::string_view rest = s.substr(i);
    const Name* best = nullptr;
    std::size_t best_length = 0;
    for (const Name& n : names) {
      const std::size_t length = MatchIgnoringCase(rest, n.text);
      if (length > best_length && (length == rest.size() || !IsWordByte(rest[length]))) {
        best = &n;
        best_length = length;
      }
    }
    const bool after_number = !out.empty() && out.back().kind == Item::kNumber;
    if (best != nullptr) {
      switch (best->kind) {
        case NameKind::kMonth:
          out.push_back({Item::kMonth, best->value});
          break;
        case NameKind::kWeekday:
          break;  // accepted and ignored
        case NameKind::kAm:
        case NameKind::kPm:
          out.push_back({Item::kMarker, best->value});
          break;
      }
      i += best_length;
      // An abbreviation's point: "Sept. 5", "Tues., Jan. 20".
      if (best->kind != NameKind::kAm && best->kind != NameKind::kPm && i < s.size() &&
          s[i] == '.' && s[i - 1] != '.') {
        ++i;
      }
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && IsWordByte(s[j])) ++j;
    const std::string_view word = s.substr(i, j - i);
    std::int64_t month = 0;
    // The French and Canadian hour mark: "14h30", "14 h 30", "9 h" (9:00).
    if (after_number && word.size() == 1 && Lower(word[0]) == 'h') {
      out.push_back({Item::kTimeSeparator});
      std::size_t k = j;
      while (k < s.size() && (s[k] == ' ' || s[k] == '\t')) ++k;
      if (k == s.size() || !IsDigit(s[k])) out.push_back({Item::kNumber, 0, false, 2});
      i = j;
      continue;
    }
    if (after_number && word.size() == 1 && (Lower(word[0]) == 'a' || Lower(word[0]) == 'p')) {
      out.push_back({Item::kMarker, Lower(word[0]) == 'p' ? 1 : 0});
      i = j;
      continue;
    }
    if (const std::size_t n = CldrMonthAt(rest, rs, month); n > 0) {
      out.push_back({Item::kMonth, month});
      i += n;
      if (i < s.size() && s[i] == '.' && s[i - 1] != '.') ++i;
      continue;
    }
    Reject("unknown word");
  }
  if (trailing_comma) Reject("trailing comma");
  return out;
}

struct Time {
  std::vector<std::int64_t> parts;
  std::vector<int> digits;
  std::optional<std::int64_t> marker;  // 0 AM, 1 PM
  bool dotted = true;
};

struct Field {
  std::int64_t value;
  bool is_month_name;
  int digits = 0;  // of a number
};

// Only a year of one or two digits is in the window: "0001" is the year 1.
std::optional<int> WindowYear(std::int64_t v, int digits) {
  if (digits <= 2 && v < 30) return static_cast<int>(2000 + v);
  if (digits <= 2 && v < 100) return static_cast<int>(1900 + v);
  if (v <= DateTime::kMaxYear) return static_cast<int>(v);
  return std::nullopt;
}

// `year_digits` 0: the year as it is, not windowed.
std::optional<std::chrono::year_month_day> MakeDate(std::int64_t y, std::int64_t m, std::int64_t d,
                                                    int year_digits) {
  if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  std::optional<int> year =
      year_digits > 0 ? WindowYear(y, year_digits) : std::optional<int>(static_cast<int>(y));
  if (!year) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{*year},
                                        std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  if (!ymd.ok()) return std::nullopt;
  return ymd;
}

// Positions of year, month and day among three fields.
struct Order {
  int y, m, d;
};
constexpr Order kMDY{2, 0, 1}, kYMD{0, 1, 2}, kYDM{0, 2, 1}, kDMY{2, 1, 0};

// A group of dotted numbers that no clock shows ("24.12.2026").
bool CanBeTime(const Time& t) {
  for (const int n : t.digits) {
    if (n > 2) return false;
  }
  const auto& p = t.parts;
  return p[0] <= 24 && (p.size() < 2 || p[1] <= 59) && (p.size() < 3 || p[2] <= 59);
}

// `iso`: the text starts with a four-digit year and a hyphen, so year, month,
// day is read first, and year, day, month only where that is no date.
std::optional<std::chrono::year_month_day> ThreeFields(const std::vector<Field>& f,
                                                       DateOrder region, bool iso) {
  std::vector<Order> orders;
  int name_at = -1;
  for (int k = 0; k < 3; ++k) {
    if (f[static_cast<std::size_t>(k)].is_month_name) name_at = k;
  }
  if (name_at == 0) {
    orders = {kMDY};
  } else if (name_at == 1) {
    orders = {kYMD, kDMY};
  } else if (name_at == 2) {
    orders = {kYDM};
  } else if (iso) {
    orders = {kYMD, kYDM};
  } else if (region == DateOrder::kDayMonthYear) {
    orders = {kDMY, kYMD, kYDM, kMDY};
  } else if (region == DateOrder::kYearMonthDay) {
    orders = {kYMD, kYDM, kDMY, kMDY};
  } else if (region == DateOrder::kYearDayMonth) {
    orders = {kYDM, kYMD, kDMY, kMDY};
  } else {
    orders = {kMDY, kYMD, kYDM, kDMY};
  }
  for (const Order& o : orders) {
    const auto at = [&](int k) { return f[static_cast<std::size_t>(k)].value; };
    const int year_digits = std::max(f[static_cast<std::size_t>(o.y)].digits, 1);
    if (auto ymd = MakeDate(at(o.y), at(o.m), at(o.d), year_digits)) return ymd;
  }
  return std::nullopt;
}

std::optional<std::chrono::year_month_day> TwoFields(const std::vector<Field>& f, DateOrder region,
                                                     std::chrono::year current_year) {
  const std::int64_t a = f[0].value, b = f[1].value;
  const auto cy = static_cast<int>(current_year);
  if (f[0].is_month_name || f[1].is_month_name) {
    const std::int64_t month = f[0].is_month_name ? a : b;
    const std::int64_t number = f[0].is_month_name ? b : a;
    const int digits = std::max(f[0].is_month_name ? f[1].digits : f[0].digits, 1);
    if (auto ymd = MakeDate(cy, month, number, 0)) return ymd;
    return MakeDate(number, month, 1, digits);
  }
  if (region == DateOrder::kDayMonthYear || region == DateOrder::kYearDayMonth) {
    if (auto ymd = MakeDate(cy, b, a, 0)) return ymd;
    if (auto ymd = MakeDate(cy, a, b, 0)) return ymd;
  } else {
    if (auto ymd = MakeDate(cy, a, b, 0)) return ymd;
    if (auto ymd = MakeDate(cy, b, a, 0)) return ymd;
  }
  if (auto ymd = MakeDate(a, b, 1, std::max(f[0].digits, 1))) return ymd;
  return MakeDate(b, a, 1, std::max(f[1].digits, 1));
}

// Any form: dates in any order that gives a real day (the region's first),
// times with either separator, names, markers.
DateTime ReadAnyForm(std::string_view text, const RegionalSettings& settings,
                     std::chrono::year current_year, bool iso) {
  bool final_point = false;
  const std::vector<Lexeme> lex = Lex(text, settings, final_point);
  if (lex.empty()) Reject("empty");
  if (lex.front().kind == Item::kDateSeparator || lex.front().kind == Item::kTimeSeparator ||
      lex.back().kind == Item::kDateSeparator || lex.back().kind == Item::kTimeSeparator) {
    Reject("separator at an end");
  }

  // Group the lexemes into one optional time and the date fields around it.
  std::optional<Time> time;
  std::vector<Field> fields;
  int separators = 0;
  bool date_before_time = false, date_after_time = false;
  bool last_was_separator = false;
  bool ends_in_time = false;
  std::optional<std::int64_t> marker_before;  // "PM 3:05", as some regions write it
  for (std::size_t i = 0; i < lex.size();) {
    const Lexeme& l = lex[i];
    if (l.kind == Item::kMarker && !time && !marker_before && i + 2 < lex.size() &&
        lex[i + 1].kind == Item::kNumber && lex[i + 2].kind == Item::kTimeSeparator) {
      marker_before = l.value;
      ++i;
      continue;
    }
    // A marker that stands before a time belongs to that time, not to the
    // number before it: "2003-01-20 PM 3:05".
    const bool marks_next_time = i + 3 < lex.size() && lex[i + 2].kind == Item::kNumber &&
                                 lex[i + 3].kind == Item::kTimeSeparator;
    const bool timed = l.kind == Item::kNumber && i + 1 < lex.size() &&
                       (lex[i + 1].kind == Item::kTimeSeparator ||
                        (lex[i + 1].kind == Item::kMarker && !marks_next_time));
    if (timed) {
      if (last_was_separator) Reject("time in the wrong place");
      Time t;
      t.parts.push_back(l.value);
      t.digits.push_back(l.digits);
      std::size_t j = i + 1;
      while (j + 1 < lex.size() && lex[j].kind == Item::kTimeSeparator &&
             lex[j + 1].kind == Item::kNumber) {
        t.dotted = t.dotted && lex[j].dot;
        t.parts.push_back(lex[j + 1].value);
        t.digits.push_back(lex[j + 1].digits);
        j += 2;
      }
      // Numbers joined by points that no clock shows, or that end the text
      // with a point, are a date: "24.12.2026", "1.2.2026 9:05", "24.12.".
      const bool point_date =
          t.dotted && t.parts.size() >= 2 && t.parts.size() <= 3 && !marker_before &&
          (j == lex.size() || lex[j].kind != Item::kMarker) &&
          ((t.parts.size() == 3 && !CanBeTime(t)) || (j == lex.size() && final_point));
      if (point_date) {
        if (time) date_after_time = true;
        for (std::size_t k = 0; k < t.parts.size(); ++k) {
          fields.push_back({t.parts[k], false, t.digits[k]});
        }
        separators += static_cast<int>(t.parts.size()) - 1;
        i = j;
        continue;
      }
      if (time) Reject("two times");
      if (t.parts.size() > 3) Reject("too many time parts");
      if (j < lex.size() && lex[j].kind == Item::kTimeSeparator) Reject("stray time separator");
      if (j < lex.size() && lex[j].kind == Item::kMarker) {
        t.marker = lex[j].value;
        ++j;
      }
      if (marker_before) {
        if (t.marker) Reject("two markers");
        t.marker = marker_before;
      }
      if (t.parts.size() == 1 && !t.marker) Reject("hour without minutes or marker");
      time = t;
      date_before_time = !fields.empty();
      ends_in_time = j == lex.size();
      i = j;
      continue;
    }
    switch (l.kind) {
      case Item::kNumber:
      case Item::kMonth:
        if (time) date_after_time = true;
        fields.push_back({l.value, l.kind == Item::kMonth, l.digits});
        last_was_separator = false;
        break;
      case Item::kDateSeparator:
        if (fields.empty() || last_was_separator || (time && !date_after_time)) {
          Reject("misplaced date separator");
        }
        ++separators;
        last_was_separator = true;
        break;
      case Item::kTimeSeparator:
        Reject("time separator without a number");
      case Item::kMarker:
        Reject("AM or PM without an hour");
    }
    ++i;
  }
  if (date_before_time && date_after_time) Reject("time between date fields");
  if (final_point && ends_in_time) Reject("point after a time");
  if (separators > 2) Reject("too many date separators");

  int month_names = 0;
  for (const Field& f : fields) month_names += f.is_month_name ? 1 : 0;
  if (month_names > 1) Reject("two month names");

  std::optional<std::chrono::year_month_day> ymd;
  if (fields.empty()) {
    if (!time) Reject("no date or time");
    ymd = std::chrono::year{1899} / 12 / 30;
  } else if (fields.size() == 2) {
    ymd = TwoFields(fields, settings.order, current_year);
  } else if (fields.size() == 3) {
    ymd = ThreeFields(fields, settings.order, iso);
  } else {
    Reject(fields.size() == 1 ? "a number alone" : "too many date fields");
  }
  if (!ymd) Reject("no such day");

  int hour = 0, minute = 0, second = 0;
  bool end_of_day = false;
  if (time) {
    const auto& p = time->parts;
    // 24:00 (and 24:00:00) is the end of the day: the next day at 0:00.
    end_of_day =
        p[0] == 24 && !time->marker && (p.size() < 2 || p[1] == 0) && (p.size() < 3 || p[2] == 0);
    if ((p[0] > 23 && !end_of_day) || (p.size() > 1 && p[1] > 59) || (p.size() > 2 && p[2] > 59)) {
      Reject("no such time");
    }
    if (fields.empty() && !time->marker && time->dotted && p.size() > 1 && p[0] == 0 && p[1] == 0 &&
        (p.size() < 3 || p[2] == 0)) {
      Reject("a plain number");  // "0.0" is the number zero, not midnight
    }
    hour = end_of_day ? 0 : static_cast<int>(p[0]);
    minute = p.size() > 1 ? static_cast<int>(p[1]) : 0;
    second = p.size() > 2 ? static_cast<int>(p[2]) : 0;
    if (time->marker == 0 && hour == 12) hour = 0;
    if (time->marker == 1 && hour < 12) hour += 12;
  }
  if (end_of_day)
    ymd = std::chrono::year_month_day{std::chrono::sys_days{*ymd} + std::chrono::days{1}};
  const int y = static_cast<int>(ymd->year());
  if (y < DateTime::kMinYear || y > DateTime::kMaxYear) Reject("year out of range");
  return DateTime::FromCivil(y, static_cast<int>(static_cast<unsigned>(ymd->month())),
                             static_cast<int>(static_cast<unsigned>(ymd->day())), hour, minute,
                             second);
}

// A four-digit year, then a hyphen: "2003-01-20", "2003-01-20T15:05:07".
bool IsIsoDate(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  for (std::size_t k = 0; k < 4; ++k, ++i) {
    if (i >= text.size() || !IsDigit(text[i])) return false;
  }
  return i < text.size() && text[i] == '-';
}

// The zone that ends an ISO time ("Z", "+05:30", "+0530", "-08") and a
// fraction of a second before it (".250"): both are cut from `iso`, and the
// zone's offset east of Greenwich comes back in minutes. nullopt where the
// text names no zone; a zone needs a time before it.
std::optional<int> CutZone(std::string& iso) {
  while (!iso.empty() && (iso.back() == ' ' || iso.back() == '\t')) iso.pop_back();
  if (iso.empty()) return std::nullopt;
  std::size_t start = iso.size();  // where the zone begins
  int offset = 0;
  if (iso.back() == 'Z' || iso.back() == 'z') {
    start = iso.size() - 1;
  } else {
    std::size_t i = iso.size();
    while (i > 0 && iso.size() - i < 5 && (IsDigit(iso[i - 1]) || iso[i - 1] == ':')) --i;
    const std::string_view written = std::string_view(iso).substr(i);
    const auto two = [&](std::size_t k) {
      return k + 1 < written.size() && IsDigit(written[k]) && IsDigit(written[k + 1]);
    };
    const bool shaped = (written.size() == 2 && two(0)) ||
                        (written.size() == 4 && two(0) && two(2)) ||
                        (written.size() == 5 && two(0) && written[2] == ':' && two(3));
    if (i == 0 || (iso[i - 1] != '+' && iso[i - 1] != '-') || !shaped) return std::nullopt;
    const int hours = (written[0] - '0') * 10 + (written[1] - '0');
    const std::size_t m = written.size() == 5 ? 3 : 2;
    const int minutes = written.size() > 2 ? (written[m] - '0') * 10 + (written[m + 1] - '0') : 0;
    if (hours > 23 || minutes > 59) return std::nullopt;
    start = i - 1;
    offset = (hours * 60 + minutes) * (iso[start] == '-' ? -1 : 1);
  }
  // A time (hours and minutes joined by a colon) stands right before the zone.
  std::size_t end = start;
  if (end > 0 && IsDigit(iso[end - 1])) {
    std::size_t f = end;
    while (f > 0 && IsDigit(iso[f - 1])) --f;
    if (f > 0 && (iso[f - 1] == '.' || iso[f - 1] == ',') && f >= 4 && iso[f - 4] == ':') {
      end = f - 1;  // "14:30:00.250": the fraction goes
    }
  }
  if (end < 5 || !IsDigit(iso[end - 1]) || !IsDigit(iso[end - 2]) || iso[end - 3] != ':') {
    return std::nullopt;
  }
  iso.resize(end);
  return offset;
}

// `written` read in a zone `offset` minutes east of Greenwich, in local time.
DateTime InLocalTime(const DateTime& written, int offset) {
  std::int64_t second = written.second_of_day() - std::int64_t{offset} * 60;
  std::chrono::sys_days day = written.day();
  while (second < 0) {
    second += DateTime::kSecondsPerDay;
    day -= std::chrono::days{1};
  }
  while (second >= DateTime::kSecondsPerDay) {
    second -= DateTime::kSecondsPerDay;
    day += std::chrono::days{1};
  }
  try {
    return LocalFromUniversal(DateTime::FromDays(day, static_cast<std::int32_t>(second)));
  } catch (const DateError&) {
    Reject("no local time in the range");
  }
}

// `text` without the region's era texts ("p.C.n.", "ค.ศ."), each standing
// as a word of its own.
std::string WithoutEras(std::string_view text, const RegionalSettings& rs) {
  std::string out(text);
  const auto apart = [&](std::size_t at) {
    return at >= out.size() || (!IsWordByte(out[at]) && !IsDigit(out[at]));
  };
  for (const std::string& era : rs.eras) {
    if (era.empty()) continue;
    for (std::size_t at = out.find(era); at != std::string::npos; at = out.find(era, at + 1)) {
      if ((at == 0 || apart(at - 1)) && apart(at + era.size())) out.replace(at, era.size(), " ");
    }
  }
  return out;
}

}  // namespace

DateTime ParseDate(std::string_view text, const RegionalSettings& settings,
                   std::chrono::year current_year) {
  if (!settings.eras.empty()) {
    RegionalSettings without = settings;
    without.eras.clear();
    return ParseDate(WithoutEras(text, settings), without, current_year);
  }
  if (IsIsoDate(text)) {
    // Year, month, day, whatever the region's order; the time after a blank
    // or a "T", in any form the region reads.
    std::string iso(text);
    for (std::size_t i = 1; i + 1 < iso.size(); ++i) {
      if ((iso[i] == 'T' || iso[i] == 't') && IsDigit(iso[i - 1]) && IsDigit(iso[i + 1])) {
        iso[i] = ' ';
        break;
      }
    }
    // With a zone ("Z", "+05:30"), the moment is said in local time.
    const std::optional<int> zone = CutZone(iso);
    const auto read = [&] {
      RegionalSettings iso_settings = settings;
      iso_settings.short_date = "yyyy-mm-dd";
      if (const std::optional<DateTime> own = ReadRegionalForms(iso, iso_settings)) return *own;
      try {
        return ReadAnyForm(iso, settings, current_year, true);
      } catch (const DateError&) {
        // "2003-20-01" in a year-day-month region's own form
        if (const std::optional<DateTime> own = ReadRegionalForms(iso, settings)) return *own;
        throw;
      }
    };
    return zone ? InLocalTime(read(), *zone) : read();
  }
  // The region's own forms first: a text that could be read two ways is read
  // the region's way.
  if (const std::optional<DateTime> own = ReadRegionalForms(text, settings, current_year)) {
    return *own;
  }
  return ReadAnyForm(text, settings, current_year, false);
}

}  // namespace quenvik::dates
