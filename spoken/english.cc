#include "spoken/english.h"

#include <array>
#include <chrono>
#include <optional>

#include "text/text_util.h"

namespace quenvik::spoken {
namespace {

constexpr std::array<std::string_view, 20> kOnes = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::array<std::string_view, 20> kOrdinalOnes = {
    "zeroth",     "first",     "second",    "third",       "fourth",     "fifth",     "sixth",
    "seventh",    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",   "thirteenth",
    "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string_view At(const auto& table, int i) { return table[static_cast<std::size_t>(i)]; }

char Lower(char c) { return text::AsciiLower(c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// A run of digits at `i`: its value and length; at most `most` digits.
struct Number {
  int value = 0;
  std::size_t length = 0;
};
Number ReadNumber(std::string_view s, std::size_t i, std::size_t most) {
  Number n;
  while (i + n.length < s.size() && IsDigit(s[i + n.length])) {
    if (n.length == most) return {};  // too long to be a field of a time or date
    n.value = n.value * 10 + (s[i + n.length] - '0');
    ++n.length;
  }
  return n;
}

bool ValidDay(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 &&
         std::chrono::year_month_day{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}}
             .ok();
}

// Without a year, any day that some year has: 29 February too.
bool ValidDayAnyYear(int month, int day) { return ValidDay(2000, month, day); }

int WindowYear(const Number& n) {
  if (n.length > 2) return n.value;
  return n.value < 30 ? 2000 + n.value : 1900 + n.value;
}

std::string MinuteWords(int m) {
  return m < 10 ? "oh " + std::string(At(kOnes, m)) : CardinalWords(m);
}

std::string SecondsWords(int s) {
  return " and " + CardinalWords(s) + (s == 1 ? " second" : " seconds");
}

struct Match {
  std::size_t length;
  std::string words;
};

// The reading of numeric and month-name dates in text.
class DateReader {
 public:
  DateReader(const dates::RegionalSettings& settings, bool american)
      : settings_(settings), american_(american) {}

  const dates::RegionalSettings& settings() const { return settings_; }

  std::string MonthFirst(int year_or_zero, int month, int day) const {
    return EnglishDate({year_or_zero, month, day, year_or_zero > 0}, true, american_);
  }
  std::string DayFirst(int year_or_zero, int month, int day) const {
    return EnglishDate({year_or_zero, month, day, year_or_zero > 0}, false, american_);
  }

 private:
  const dates::RegionalSettings& settings_;
  bool american_;
};

// H:MM, H:MM:SS, optionally followed by a marker.
std::optional<Match> ClockTime(std::string_view s, std::size_t i) {
  const Number h = ReadNumber(s, i, 2);
  std::size_t j = i + h.length;
  if (h.length == 0 || j >= s.size() || s[j] != ':') return std::nullopt;
  const Number m = ReadNumber(s, ++j, 2);
  if (m.length != 2) return std::nullopt;
  j += 2;
  std::optional<int> seconds;
  if (j + 1 < s.size() && s[j] == ':' && IsDigit(s[j + 1])) {
    const Number sec = ReadNumber(s, j + 1, 2);
    if (sec.length != 2) return std::nullopt;
    seconds = sec.value;
    j += 3;
  }
  if (j < s.size() && (IsDigit(s[j]) || (s[j] == ':' && j + 1 < s.size() && IsDigit(s[j + 1])))) {
    return std::nullopt;
  }
  if (m.value > 59 || (seconds && *seconds > 59)) return std::nullopt;

  // The marker, after any blanks.
  std::size_t k = j;
  while (k < s.size() && s[k] == ' ') ++k;
  std::optional<bool> pm;
  std::size_t end = j;
  if (k < s.size() && (Lower(s[k]) == 'a' || Lower(s[k]) == 'p')) {
    const bool is_pm = Lower(s[k]) == 'p';
    const std::string_view rest = s.substr(k + 1);
    std::size_t marker = 0;
    if (rest.size() >= 3 && rest[0] == '.' && Lower(rest[1]) == 'm' && rest[2] == '.') {
      marker = 4;  // a.m.
    } else if (!rest.empty() && Lower(rest[0]) == 'm' &&
               (rest.size() == 1 || (!IsLetter(rest[1]) && !IsDigit(rest[1])))) {
      marker = 2;  // am
    } else if (rest.empty() || (!IsLetter(rest[0]) && !IsDigit(rest[0]))) {
      // a lone a or p; "at 3:05 a day" keeps its article
      const bool article =
          s[k] == 'a' && k > j && rest.size() >= 2 && rest[0] == ' ' && IsLetter(rest[1]);
      if (!article) marker = 1;
    }
    if (marker > 0) {
      pm = is_pm;
      end = k + marker;
    }
  }

  if (pm ? h.value < 1 || h.value > 12 : h.value > 23) return std::nullopt;
  TimeValue time;
  time.hour = pm ? h.value % 12 + (*pm ? 12 : 0) : h.value;
  time.minute = m.value;
  time.second = seconds.value_or(0);
  time.seconds_shown = seconds.has_value();
  time.marker = pm.has_value();
  time.hour_padded = h.length == 2 && h.value < 10;
  const std::string words = EnglishTime(time);
  return Match{end - i, words};
}

bool IsDateSeparator(char c, const dates::RegionalSettings& rs) {
  return c == '/' || c == '-' || (rs.date_separator.size() == 1 && c == rs.date_separator[0]);
}

// 1/20/2003, 01/20/03 (regional order), 2003-01-20.
std::optional<Match> NumericDate(std::string_view s, std::size_t i, const DateReader& reader) {
  const dates::RegionalSettings& rs = reader.settings();
  const Number a = ReadNumber(s, i, 4);
  std::size_t j = i + a.length;
  if (a.length == 0 || a.length == 3 || j >= s.size() || !IsDateSeparator(s[j], rs)) {
    return std::nullopt;
  }
  const char sep = s[j];
  const Number b = ReadNumber(s, ++j, 2);
  j += b.length;
  if (b.length == 0 || j >= s.size() || s[j] != sep) return std::nullopt;
  const Number c = ReadNumber(s, ++j, 4);
  j += c.length;
  if (c.length == 0 || (j < s.size() && (IsDigit(s[j]) || IsDateSeparator(s[j], rs)) &&
                        j + 1 < s.size() && IsDigit(s[j + 1]))) {
    return std::nullopt;
  }
  const bool day_first = rs.order == dates::DateOrder::kDayMonthYear;
  int year, month, day;
  if (a.length == 4) {
    if (c.length > 2) return std::nullopt;
    year = a.value, month = b.value, day = c.value;
  } else {
    if (a.length > 2 || (c.length != 2 && c.length != 4)) return std::nullopt;
    year = WindowYear(c);
    month = day_first ? b.value : a.value;
    day = day_first ? a.value : b.value;
  }
  if (!ValidDay(year, month, day)) return std::nullopt;
  return Match{j - i,
               day_first ? reader.DayFirst(year, month, day) : reader.MonthFirst(year, month, day)};
}

// A month name or its abbreviation at `i`: the month and the length taken.
std::optional<std::pair<int, std::size_t>> MonthName(std::string_view s, std::size_t i) {
  if (i >= s.size() || !IsUpper(s[i])) return std::nullopt;
  for (int m = 0; m < 12; ++m) {
    const std::string_view name = At(kMonths, m);
    for (std::size_t len : {name.size(), std::size_t{3}}) {
      if (i + len > s.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < len && same; ++k) same = Lower(s[i + k]) == Lower(name[k]);
      if (!same || (i + len < s.size() && IsLetter(s[i + len]))) continue;
      std::size_t taken = len;
      if (len == 3 && len < name.size() && i + 3 < s.size() && s[i + 3] == '.') taken = 4;
      return std::pair{m + 1, taken};
    }
  }
  return std::nullopt;
}

// A four-digit year after ", " or " " at `j`: the year and where it ends.
std::optional<std::pair<int, std::size_t>> TrailingYear(std::string_view s, std::size_t j) {
  std::size_t k = j;
  if (k < s.size() && s[k] == ',') ++k;
  if (k >= s.size() || s[k] != ' ') return std::nullopt;
  while (k < s.size() && s[k] == ' ') ++k;
  const Number y = ReadNumber(s, k, 4);
  const std::size_t end = k + y.length;
  if (y.length != 4 || (end < s.size() && (s[end] == ':' || s[end] == '/'))) return std::nullopt;
  return std::pair{y.value, end};
}

// January 20, Jan 20, 2003, Tuesday, January 06, 1998.
std::optional<Match> MonthDay(std::string_view s, std::size_t i, const DateReader& reader) {
  const auto month = MonthName(s, i);
  if (!month) return std::nullopt;
  std::size_t j = i + month->second;
  if (j >= s.size() || s[j] != ' ') return std::nullopt;
  while (j < s.size() && s[j] == ' ') ++j;
  const Number d = ReadNumber(s, j, 2);
  j += d.length;
  if (d.length == 0 || (j < s.size() && (IsDigit(s[j]) || IsLetter(s[j]) || s[j] == ':'))) {
    return std::nullopt;
  }
  if (const auto year = TrailingYear(s, j); year && ValidDay(year->first, month->first, d.value)) {
    return Match{year->second - i, reader.MonthFirst(year->first, month->first, d.value)};
  }
  if (!ValidDayAnyYear(month->first, d.value)) return std::nullopt;
  return Match{j - i, reader.MonthFirst(0, month->first, d.value)};
}

// 20 January 2003, 20-Jan-03, 20 Jan.
std::optional<Match> DayMonth(std::string_view s, std::size_t i, const DateReader& reader) {
  const Number d = ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  if (d.length == 0 || j >= s.size() || (s[j] != ' ' && s[j] != '-')) return std::nullopt;
  const char sep = s[j];
  while (j < s.size() && s[j] == sep) ++j;
  const auto month = MonthName(s, j);
  if (!month) return std::nullopt;
  j += month->second;
  if (sep == '-' && j + 1 < s.size() && s[j] == '-' && IsDigit(s[j + 1])) {
    const Number y = ReadNumber(s, j + 1, 4);
    const std::size_t end = j + 1 + y.length;
    if ((y.length == 2 || y.length == 4) && ValidDay(WindowYear(y), month->first, d.value)) {
      return Match{end - i, reader.DayFirst(WindowYear(y), month->first, d.value)};
    }
    return std::nullopt;
  }
  if (const auto year = TrailingYear(s, j); year && ValidDay(year->first, month->first, d.value)) {
    return Match{year->second - i, reader.DayFirst(year->first, month->first, d.value)};
  }
  if (!ValidDayAnyYear(month->first, d.value)) return std::nullopt;
  return Match{j - i, reader.DayFirst(0, month->first, d.value)};
}

}  // namespace

std::string CardinalWords(int n) {
  if (n < 20) return std::string(At(kOnes, n));
  if (n < 100) {
    std::string out(At(kTens, n / 10));
    if (n % 10 != 0) out += "-" + std::string(At(kOnes, n % 10));
    return out;
  }
  if (n < 1000) {
    std::string out = std::string(At(kOnes, n / 100)) + " hundred";
    if (n % 100 != 0) out += " " + CardinalWords(n % 100);
    return out;
  }
  std::string out = CardinalWords(n / 1000) + " thousand";
  if (n % 1000 != 0) out += " " + CardinalWords(n % 1000);
  return out;
}

std::string OrdinalWords(int n) {
  if (n < 20) return std::string(At(kOrdinalOnes, n));
  if (n % 10 == 0) {
    std::string tens(At(kTens, n / 10));
    return tens.substr(0, tens.size() - 1) + "ieth";  // twenty -> twentieth
  }
  return std::string(At(kTens, n / 10)) + "-" + std::string(At(kOrdinalOnes, n % 10));
}

std::string YearWords(int year, bool american) {
  if (year == 2000) return "two thousand";
  if (year > 2000 && year < 2010) {
    return (american ? "two thousand " : "two thousand and ") + std::string(At(kOnes, year % 10));
  }
  if (year < 1100) return CardinalWords(year);
  const int high = year / 100, low = year % 100;
  if (low == 0) return CardinalWords(high) + " hundred";
  if (low < 10) return CardinalWords(high) + " oh " + std::string(At(kOnes, low));
  return CardinalWords(high) + " " + CardinalWords(low);
}

std::string EnglishTime(const TimeValue& t) {
  std::string words;
  if (t.marker) {
    const bool pm = t.hour >= 12;
    const int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    if (hour == 12 && t.minute == 0 && (!t.seconds_shown || t.second == 0)) {
      return pm ? "twelve noon" : "twelve midnight";
    }
    words = CardinalWords(hour) + " " + (t.minute == 0 ? "o'clock" : MinuteWords(t.minute));
    if (t.seconds_shown) words += SecondsWords(t.second);
    words += pm ? " P M" : " A M";
    return words;
  }
  if (t.hour == 0) {
    words = "zero";
  } else if (t.hour_padded && t.hour < 10) {
    words = "oh " + std::string(At(kOnes, t.hour));
  } else {
    words = CardinalWords(t.hour);
  }
  words += " " + (t.minute == 0 ? std::string("hundred") : MinuteWords(t.minute));
  if (t.seconds_shown) words += SecondsWords(t.second);
  return words;
}

std::string EnglishDate(const DateValue& d, bool month_first, bool american) {
  const std::string month(At(kMonths, d.month - 1));
  std::string out = month_first ? month + " " + OrdinalWords(d.day)
                                : "the " + OrdinalWords(d.day) + " of " + month;
  if (d.year_shown) out += ", " + YearWords(d.year, american);
  return out;
}

std::string SpeakableEnglish(std::string_view s, const dates::RegionalSettings& settings,
                             bool american) {
  const DateReader reader(settings, american);
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  for (std::size_t i = 0; i < s.size();) {
    const char prev = i > 0 ? s[i - 1] : ' ';
    // A number that continues another one ("2003" in "1/20/2003") starts nothing.
    const bool continues =
        IsDigit(prev) || IsLetter(prev) ||
        ((prev == ':' || prev == '/' || prev == '-' || prev == '.') && i >= 2 && IsDigit(s[i - 2]));
    std::optional<Match> match;
    if (IsDigit(s[i]) && !continues) {
      match = ClockTime(s, i);
      if (!match) match = NumericDate(s, i, reader);
      if (!match) match = DayMonth(s, i, reader);
    } else if (IsUpper(s[i]) && !IsLetter(prev)) {
      match = MonthDay(s, i, reader);
    }
    if (match) {
      out += match->words;
      i += match->length;
    } else {
      out += s[i++];
    }
  }
  return out;
}

}  // namespace quenvik::spoken
