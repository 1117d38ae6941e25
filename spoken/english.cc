/*
 * Turns clock times and calendar dates into English words and finds them in typed text.
 * FindEnglish hands each position to a matcher. At a digit it tries a clock time, a numeric date,
 * a day before a month name and then a bare year; at a capital that starts a word it tries a month
 * before its day and then a weekday abbreviation before a date. The first matcher that succeeds
 * gives the Said span with its parsed value, and only days that scan's ValidDay helpers accept are
 * taken. EnglishTime and EnglishDate later say those values through CardinalWords, OrdinalWords
 * and YearWords, which build their words from the fixed tables below.
 */
#include "spoken/english.h"

#include <array>
#include <optional>
#include <utility>

#include "spoken/scan.h"
#include "text/text_util.h"

namespace quenvik::spoken {
namespace {

using scan::IsDigit;
using scan::Number;
using scan::ReadNumber;
using scan::ValidDay;
using scan::ValidDayAnyYear;
using scan::WindowYear;

// Indexed by value, so kOnes[7] is "seven". kTens is indexed by the tens digit; its first two
// entries are unused because 0..19 come from kOnes.
constexpr std::array<std::string_view, 20> kOnes = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
// kOrdinalOnes[n] covers 0..19; OrdinalWords builds larger ordinals from kTens and this table.
constexpr std::array<std::string_view, 20> kOrdinalOnes = {
    "zeroth",     "first",     "second",    "third",       "fourth",     "fifth",     "sixth",
    "seventh",    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",   "thirteenth",
    "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Sunday is index 0, the index that WeekdayBeforeDate passes to WeekdayCode and that
// EnglishWeekday takes.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// Indexes a table with an int, which must lie within the table.
std::string_view At(const auto& table, int i) { return table[static_cast<std::size_t>(i)]; }

char Lower(char c) { return text::AsciiLower(c); }
bool IsLetter(char c) { return scan::IsAsciiLetter(c); }
// ASCII capitals only; a month or weekday name has to start with one to be found.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Below 1000 with "and" before the tens: "nine hundred and ninety-nine".
std::string BritishCardinal(int n) {
  // Used for years below 1000: 999 gives "nine hundred and ninety-nine" and 950 "nine hundred and
  // fifty", while 900 and 99 go to CardinalWords unchanged.
  if (n < 100 || n % 100 == 0) return CardinalWords(n);
  return std::string(At(kOnes, n / 100)) + " hundred and " + CardinalWords(n % 100);
}

std::string HourWords(const TimeValue& t) {
  // Hour 0 is said as twelve. A typed leading zero before hours 1..9 becomes "oh", so 09:30 gives
  // "oh nine". Every other hour is its cardinal, so 15 gives "fifteen".
  if (t.hour == 0) return "twelve";  // "twelve oh five", not "zero oh five"
  if (t.hour_padded && t.hour < 10 && t.hour > 0) return "oh " + std::string(At(kOnes, t.hour));
  return CardinalWords(t.hour);
}

std::string MinuteWords(int m) {
  // Minutes 1..9 take "oh", so 5 gives "oh five". The callers never pass minute 0.
  return m < 10 ? "oh " + std::string(At(kOnes, m)) : CardinalWords(m);
}

// H:MM, H:MM:SS, perhaps followed by a marker: "am", "PM", "a.m.", "a", "p".
std::optional<Said> ClockTime(std::string_view s, std::size_t i) {
  // Reads one or two hour digits, a colon and exactly two minute digits, then an optional ":SS"
  // that is taken only when a digit follows the second colon.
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
  // A digit right after the time, or a further colon and digit as in 1:20:30:40, means the text
  // goes on, so nothing is taken.
  if (j < s.size() && (IsDigit(s[j]) || (s[j] == ':' && j + 1 < s.size() && IsDigit(s[j + 1])))) {
    return std::nullopt;
  }
  if (m.value > 59 || (seconds && *seconds > 59)) return std::nullopt;

  // The marker, after any blanks.
  std::size_t k = j;
  while (k < s.size() && s[k] == ' ') ++k;
  std::optional<bool> pm;
  std::size_t end = j;
  // The marker is looked for after any blanks; end stays at j when no marker is found, so trailing
  // blanks are never part of the span.
  if (k < s.size() && (Lower(s[k]) == 'a' || Lower(s[k]) == 'p')) {
    const bool is_pm = Lower(s[k]) == 'p';
    const std::string_view rest = s.substr(k + 1);
    std::size_t marker = 0;
    // "a.m." and "p.m." take four bytes.
    if (rest.size() >= 3 && rest[0] == '.' && Lower(rest[1]) == 'm' && rest[2] == '.') {
      marker = 4;  // a.m.
    } else if (!rest.empty() && Lower(rest[0]) == 'm' &&
               (rest.size() == 1 || (!IsLetter(rest[1]) && !IsDigit(rest[1])))) {
      // "am" and "pm" take two bytes only when no letter or digit follows, so "amber" is not a
      // marker.
      marker = 2;  // am
    } else if (rest.empty() || (!IsLetter(rest[0]) && !IsDigit(rest[0]))) {
      // a lone a or p; "at 3:05 a day" keeps its article
      const bool article =
          s[k] == 'a' && k > j && rest.size() >= 2 && rest[0] == ' ' && IsLetter(rest[1]);
      // The article test needs a lower-case a, with blanks before it and a blank and a letter
      // after it, so "3:05a" and "3:05 A day" still take a marker.
      if (!article) marker = 1;
    }
    if (marker > 0) {
      pm = is_pm;
      end = k + marker;
    }
  }

  // With a marker the hour must be 1..12; without one it must be 0..23.
  if (pm ? h.value < 1 || h.value > 12 : h.value > 23) return std::nullopt;
  Said said;
  said.begin = i;
  said.end = end;
  TimeValue& time = said.time;
  // Traces: 12:30 am gives 12 % 12 + 0 = 0, 12:30 pm gives 12, and 3:05 pm gives 3 + 12 = 15.
  time.hour = pm ? h.value % 12 + (*pm ? 12 : 0) : h.value;
  time.minute = m.value;
  time.second = seconds.value_or(0);
  time.seconds_shown = seconds.has_value();
  time.marker = pm.has_value();
  // Only a two-digit hour below 10, as in 09:30, counts as padded. HourWords and EnglishTime then
  // say "oh nine" and skip "o'clock".
  time.hour_padded = h.length == 2 && h.value < 10;
  return said;
}

bool IsDateSeparator(char c, const dates::RegionalSettings& rs) {
  // Besides '/' and '-', the regional separator counts only when it is a single byte.
  return c == '/' || c == '-' || (rs.date_separator.size() == 1 && c == rs.date_separator[0]);
}

// 1/20/2003, 01/20/03 (regional order), 2003-01-20.
std::optional<Said> NumericDate(std::string_view s, std::size_t i,
                                const dates::RegionalSettings& rs) {
  // The first field may have one, two or four digits. Four digits means the year comes first, as
  // in 2003-01-20, and then the last field may have at most two digits.
  const Number a = ReadNumber(s, i, 4);
  std::size_t j = i + a.length;
  if (a.length == 0 || a.length == 3 || j >= s.size() || !IsDateSeparator(s[j], rs)) {
    return std::nullopt;
  }
  // Both separators must be the same byte, so 1/20-2003 is not a date.
  const char sep = s[j];
  const Number b = ReadNumber(s, ++j, 2);
  j += b.length;
  if (b.length == 0 || j >= s.size() || s[j] != sep) return std::nullopt;
  const Number c = ReadNumber(s, ++j, 4);
  j += c.length;
  // A digit after the last field, or a separator followed by a digit as in 1/20/2003/5, means the
  // text goes on, so nothing is taken.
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
    // A two- or four-digit year goes through WindowYear. The regional order then decides whether
    // 01/02 is January 2 or 1 February.
    year = WindowYear(c);
    month = day_first ? b.value : a.value;
    day = day_first ? a.value : b.value;
  }
  // A day that does not exist in that year, such as 2/29/2003, yields no date.
  if (!ValidDay(year, month, day)) return std::nullopt;
  return TypedDate(i, j, year, month, day, !day_first, false);
}

// A month name or its abbreviation at `i`: the month and the length taken.
std::optional<std::pair<int, std::size_t>> MonthName(std::string_view s, std::size_t i) {
  // The name must begin with a capital; the rest may be in any case. Each month tries its full
  // name, then four letters for September ("Sept") or three for the others, then three letters. A
  // letter right after rejects that length, so "Marching" is no month. A point after a short form
  // is taken with it, so "Jan." takes four bytes.
  if (i >= s.size() || !IsUpper(s[i])) return std::nullopt;
  for (int m = 0; m < 12; ++m) {
    const std::string_view name = At(kMonths, m);
    if (Lower(s[i]) != Lower(name[0])) continue;
    // "Sept" besides the three letters of every month
    for (std::size_t len : {name.size(), std::size_t{m == 8 ? 4u : 3u}, std::size_t{3}}) {
      if (i + len > s.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < len && same; ++k) same = Lower(s[i + k]) == Lower(name[k]);
      if (!same || (i + len < s.size() && IsLetter(s[i + len]))) continue;
      std::size_t taken = len;
      if (len < name.size() && i + len < s.size() && s[i + len] == '.') taken = len + 1;
      return std::pair{m + 1, taken};
    }
  }
  return std::nullopt;
}

// A four-digit year after ", " or " " at `j`: the year and where it ends.
std::optional<std::pair<int, std::size_t>> TrailingYear(std::string_view s, std::size_t j) {
  // Accepts an optional comma, then at least one blank, then exactly four digits. A year followed
  // by ':' or '/' is not taken. For ", 2003" it returns 2003 and the index just after it.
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
std::optional<Said> MonthDay(std::string_view s, std::size_t i) {
  const auto month = MonthName(s, i);
  if (!month) return std::nullopt;
  std::size_t j = i + month->second;
  // At least one blank must come between month and day. The day may not run into a digit, a letter
  // or a colon, so "Jan 2nd" and "May 10:30" are not dates.
  if (j >= s.size() || s[j] != ' ') return std::nullopt;
  while (j < s.size() && s[j] == ' ') ++j;
  const Number d = ReadNumber(s, j, 2);
  j += d.length;
  if (d.length == 0 || (j < s.size() && (IsDigit(s[j]) || IsLetter(s[j]) || s[j] == ':'))) {
    return std::nullopt;
  }
  // A trailing year is used only if the day exists in it. Otherwise the date ends after the day
  // with year 0, so "Feb 29, 2003" gives February 29 without its year when ValidDayAnyYear accepts
  // that day.
  if (const auto year = TrailingYear(s, j); year && ValidDay(year->first, month->first, d.value)) {
    return TypedDate(i, year->second, year->first, month->first, d.value, true, true);
  }
  if (!ValidDayAnyYear(month->first, d.value)) return std::nullopt;
  return TypedDate(i, j, 0, month->first, d.value, true, true);
}

// 20 January 2003, 20-Jan-03, 20 Jan.
std::optional<Said> DayMonth(std::string_view s, std::size_t i) {
  const Number d = ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  // The day is followed by blanks or hyphens, and every byte of that run must match the first one.
  if (d.length == 0 || j >= s.size() || (s[j] != ' ' && s[j] != '-')) return std::nullopt;
  const char sep = s[j];
  while (j < s.size() && s[j] == sep) ++j;
  const auto month = MonthName(s, j);
  if (!month) return std::nullopt;
  j += month->second;
  // "20-Jan-03" must end in a hyphen and a two- or four-digit year that is valid for that day, or
  // nothing is taken. The blank form falls back to a date without its year, as MonthDay does.
  if (sep == '-' && j + 1 < s.size() && s[j] == '-' && IsDigit(s[j + 1])) {
    const Number y = ReadNumber(s, j + 1, 4);
    const std::size_t end = j + 1 + y.length;
    if ((y.length == 2 || y.length == 4) && ValidDay(WindowYear(y), month->first, d.value)) {
      return TypedDate(i, end, WindowYear(y), month->first, d.value, false, true);
    }
    return std::nullopt;
  }
  if (const auto year = TrailingYear(s, j); year && ValidDay(year->first, month->first, d.value)) {
    return TypedDate(i, year->second, year->first, month->first, d.value, false, true);
  }
  if (!ValidDayAnyYear(month->first, d.value)) return std::nullopt;
  return TypedDate(i, j, 0, month->first, d.value, false, true);
}

// A weekday's abbreviation right before a date ("Tue, Sept. 5", "Tue 1/20"):
// the weekday said in full.
std::optional<Said> WeekdayBeforeDate(std::string_view s, std::size_t i,
                                      const dates::RegionalSettings& rs) {
  std::size_t len = 0;
  while (len < 6 && i + len < s.size() && IsLetter(s[i + len])) ++len;
  if (len < 3 || len > 5) return std::nullopt;
  // "Tue", "Tues", "Thu", "Thur", "Thurs": the name's first letters
  int day = -1;
  for (int d = 0; d < 7 && day < 0; ++d) {
    const std::string_view name = At(kWeekdays, d);
    if (Lower(s[i]) != Lower(name[0])) continue;
    // Tuesday (index 2) allows four letters, Thursday (index 4) five, and every other day three.
    // "Tues" and "Thurs" match, "Mond" does not.
    const std::size_t most = d == 2 ? 4 : d == 4 ? 5 : 3;
    if (len > most) continue;
    bool same = true;
    for (std::size_t k = 1; k < len && same; ++k) same = Lower(s[i + k]) == Lower(name[k]);
    if (same) day = d;
  }
  if (day < 0) return std::nullopt;
  std::size_t end = i + len;
  // An optional point follows, then at least one comma or blank, then a real date. Only the
  // weekday's span is returned, said through WeekdayCode(day).
  if (scan::At(s, end, [](char c) { return c == '.'; })) ++end;
  std::size_t k = end;
  while (scan::At(s, k, [](char c) { return c == ',' || c == ' '; })) ++k;
  if (k == end || k >= s.size()) return std::nullopt;
  const bool date =
      IsDigit(s[k]) ? NumericDate(s, k, rs) || DayMonth(s, k) : MonthDay(s, k).has_value();
  if (!date) return std::nullopt;
  return NumberSaid(Said::Kind::kWord, i, end, WeekdayCode(day));
}

// A four-digit number that is a year: after a word that leads to one
// ("in 1984", "since 1999"), or with no lower-case word after it.
std::optional<Said> TypedYear(std::string_view s, std::size_t i) {
  const std::optional<Said> n = scan::ReadCount(s, i);
  // The count must span four bytes and be at least 1000, so "0984" is not a year.
  if (!n || n->end - n->begin != 4 || n->number < 1000) return std::nullopt;
  const std::string_view before = scan::PreviousWord(s, i);
  const bool leads = scan::OneOf(before, {"in", "since", "of", "from", "until", "till", "to", "by",
                                          "before", "after", "year", "around", "circa", "during"});
  const std::string_view after = scan::NextWord(s, n->end);
  // A leading word accepts the year whatever follows it. Otherwise a next word that starts with a
  // lower-case letter rejects the year: "1984 people" is not a year, while "1984." is.
  if (!leads && !after.empty() && after[0] >= 'a' && after[0] <= 'z') return std::nullopt;
  return NumberSaid(Said::Kind::kYear, i, n->end, n->number);
}

}  // namespace

std::string_view EnglishWeekday(int sunday_first) { return At(kWeekdays, sunday_first); }
std::string_view EnglishMonth(int month) { return At(kMonths, month - 1); }

// Splits the number by range and recurses on the remainders. 1999 gives "one thousand" plus "nine
// hundred ninety-nine", and zero parts add no words, so 2000 is "two thousand".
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
  // Round tens swap the final y of the tens word for "ieth", so 30 gives "thirtieth". Other
  // numbers join the tens word to the ordinal unit, so 21 gives "twenty-first".
  if (n % 10 == 0) {
    std::string tens(At(kTens, n / 10));
    return tens.substr(0, tens.size() - 1) + "ieth";  // twenty -> twentieth
  }
  return std::string(At(kTens, n / 10)) + "-" + std::string(At(kOrdinalOnes, n % 10));
}

std::string YearWords(int year, bool american) {
  // Below 1000 the number is said plainly. Round thousands, and years whose last three digits are
  // below 10 (2003), use "thousand". The rest split into hundreds and the last two digits: 1905
  // gives 19 and 5, "nineteen oh five"; 2010 gives "twenty ten"; 2100 gives "twenty-one hundred".
  if (year < 1000) return american ? CardinalWords(year) : BritishCardinal(year);
  const std::string thousands = CardinalWords(year / 1000) + " thousand";
  if (year % 1000 == 0) return thousands;
  if (year % 1000 < 10) {
    return thousands + (american ? " " : " and ") + std::string(At(kOnes, year % 10));
  }
  const int high = year / 100, low = year % 100;
  if (low == 0) return CardinalWords(high) + " hundred";
  if (low < 10) return CardinalWords(high) + " oh " + std::string(At(kOnes, low));
  return CardinalWords(high) + " " + CardinalWords(low);
}

std::string EnglishTime(const TimeValue& t) {
  // With a marker, the hour is folded to 1..12, and 12:00 becomes noon or midnight by its half of
  // the day. Without a marker, 0:00 is "midnight", an unpadded hour up to 12 with no minutes takes
  // "o'clock", and the rest say "hundred": 15:00 is "fifteen hundred" and 09:00 "oh nine hundred".
  // Seconds are added after any of these forms.
  const bool seconds = t.seconds_shown && t.second != 0;
  std::string words;
  if (t.marker) {
    const bool pm = t.hour >= 12;
    const int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    if (hour == 12 && t.minute == 0) {
      words = pm ? "twelve noon" : "twelve midnight";
    } else {
      words = CardinalWords(hour);
      if (t.minute != 0) words += " " + MinuteWords(t.minute);
      words += pm ? " PM" : " AM";
    }
  } else if (t.minute != 0) {
    words = HourWords(t) + " " + MinuteWords(t.minute);
  } else if (t.hour == 0) {
    words = "midnight";
  } else if (!t.hour_padded && t.hour <= 12) {
    words = CardinalWords(t.hour) + " o'clock";
  } else {
    // "fifteen hundred hours and twenty seconds": without "hours", the
    // seconds would join the hundred as one number.
    words = HourWords(t) + (seconds ? " hundred hours" : " hundred");
  }
  if (seconds) {
    words += " and " + CardinalWords(t.second) + (t.second == 1 ? " second" : " seconds");
  }
  return words;
}

std::string EnglishDate(const DateValue& d, EnglishOrder order, bool american) {
  // The day is an ordinal in every order. The year, when shown, follows a comma, as in "the first
  // of February, two thousand three".
  const std::string month(At(kMonths, d.month - 1));
  std::string out;
  switch (order) {
    case EnglishOrder::kMonthDay:
      out = month + " " + OrdinalWords(d.day);
      break;
    case EnglishOrder::kMonthTheDay:
      out = month + " the " + OrdinalWords(d.day);
      break;
    case EnglishOrder::kTheDayOfMonth:
      out = "the " + OrdinalWords(d.day) + " of " + month;
      break;
  }
  if (d.year_shown) out += ", " + YearWords(d.year, american);
  return out;
}

void FindEnglish(std::string_view text, std::size_t from, std::size_t to,
                 const dates::RegionalSettings& settings, std::vector<Said>& found) {
  // At a digit where a number may start, the first matcher to succeed wins, so a clock time is
  // preferred to a date and both are preferred to a bare year. At a capital with no letter before
  // it, a month before its day is tried before a weekday abbreviation. Any other byte starts
  // nothing.
  scan::FindSaid(text, from, to, found,
                 [&](std::string_view s, std::size_t i) -> std::optional<Said> {
                   if (IsDigit(s[i]) && scan::NumberMayStart(s, i)) {
                     std::optional<Said> said = ClockTime(s, i);
                     if (!said) said = NumericDate(s, i, settings);
                     if (!said) said = DayMonth(s, i);
                     if (!said) said = TypedYear(s, i);
                     return said;
                   }
                   if (IsUpper(s[i]) && (i == 0 || !IsLetter(s[i - 1]))) {
                     std::optional<Said> said = MonthDay(s, i);
                     if (!said) said = WeekdayBeforeDate(s, i, settings);
                     return said;
                   }
                   return std::nullopt;
                 });
}

}  // namespace quenvik::spoken
