#include "spoken/german.h"

#include <array>
#include <optional>
#include <string_view>

#include "spoken/scan.h"

namespace quenvik::spoken {
namespace {

using scan::IsDigit;
using scan::Number;
using scan::ReadNumber;

constexpr std::array<std::string_view, 20> kOnes = {
    "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
    "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
    "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
constexpr std::array<std::string_view, 12> kMonths = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr std::array<std::string_view, 15> kWeekdays = {
    "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonnabend", "Sonntag",
    "Mo",     "Di",       "Mi",       "Do",         "Fr",      "Sa",      "So"};

std::string_view At(const auto& table, int i) { return table[static_cast<std::size_t>(i)]; }

// 1 .. 99; a one in front of "und" is "ein": "einundzwanzig".
std::string BelowHundred(int n) {
  if (n < 20) return std::string(At(kOnes, n));
  const int units = n % 10;
  if (units == 0) return std::string(At(kTens, n / 10));
  return std::string(units == 1 ? "ein" : At(kOnes, units)) + "und" +
         std::string(At(kTens, n / 10));
}

// A count of hundreds or thousands: "ein" for one.
std::string Multiplier(int n) { return n == 1 ? std::string("ein") : BelowHundred(n); }

// "eine Minute", "zwanzig Sekunden".
std::string Count(int n, std::string_view one, std::string_view many) {
  return n == 1 ? "eine " + std::string(one) : GermanCardinal(n) + " " + std::string(many);
}

// The part of the day by the hour of the day.
std::string_view PartOfDay(int hour) {
  if (hour < 5) return "nachts";
  if (hour < 10) return "morgens";
  if (hour < 12) return "vormittags";
  if (hour < 14) return "mittags";
  if (hour < 18) return "nachmittags";
  if (hour < 22) return "abends";
  return "nachts";
}

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (word.size() == w.size() && scan::WordAt(word, 0, w)) return true;
  }
  return false;
}

bool IsWeekday(std::string_view word, const dates::RegionalSettings& settings) {
  for (std::string_view name : kWeekdays) {
    if (word == name) return true;
  }
  for (const auto* names : {&settings.day_names, &settings.day_abbreviations}) {
    for (const std::string& name : *names) {
      if (!name.empty() && word == name) return true;
    }
  }
  return false;
}

// The word that ends at `end` of `s` (its letters only).
std::string_view WordBefore(std::string_view s, std::size_t end) {
  std::size_t begin = end;
  while (begin > 0 && scan::IsWordByte(s[begin - 1])) --begin;
  return s.substr(begin, end - begin);
}

std::size_t SkipBackJoints(std::string_view s, std::size_t end) {
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == ',')) --end;
  return end;
}

// A month's name at `i`, German or of `settings`, that no letter follows:
// the month and the bytes of its name.
std::optional<std::pair<int, std::size_t>> MonthName(std::string_view s, std::size_t i,
                                                     const dates::RegionalSettings& settings) {
  for (int m = 0; m < 12; ++m) {
    for (std::string_view name : {At(kMonths, m), std::string_view(At(settings.month_names, m))}) {
      if (!name.empty() && s.substr(i, name.size()) == name &&
          !scan::At(s, i + name.size(), scan::IsWordByte)) {
        return std::pair{m + 1, name.size()};
      }
    }
  }
  return std::nullopt;
}

// 15:05, 15:05:20, and 9.30 before "Uhr".
std::optional<Said> ClockTime(std::string_view s, std::size_t i) {
  const Number h = ReadNumber(s, i, 2);
  std::size_t j = i + h.length;
  if (h.length == 0 || !scan::At(s, j, [](char c) { return c == ':' || c == '.'; })) {
    return std::nullopt;
  }
  const char sep = s[j];
  const Number m = ReadNumber(s, ++j, 2);
  if (m.length != 2) return std::nullopt;
  j += 2;
  Said said;
  if (sep == ':' && scan::At(s, j, [](char c) { return c == ':'; }) &&
      scan::At(s, j + 1, IsDigit)) {
    const Number sec = ReadNumber(s, j + 1, 2);
    if (sec.length != 2 || sec.value > 59) return std::nullopt;
    said.time.second = sec.value;
    said.time.seconds_shown = true;
    j += 3;
  }
  if (!scan::NumberEnds(s, j) || h.value > 23 || m.value > 59) return std::nullopt;
  if (sep == '.' && !scan::WordAt(s, j + scan::Blanks(s, j), "Uhr")) return std::nullopt;
  said.begin = i;
  said.end = j;
  said.time.hour = h.value;
  said.time.minute = m.value;
  return said;
}

// 20.01.2003, 20.1.03, 1.2.
std::optional<Said> NumericDate(std::string_view s, std::size_t i) {
  const Number d = ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  if (d.length == 0 || !scan::At(s, j, [](char c) { return c == '.'; })) return std::nullopt;
  const Number m = ReadNumber(s, ++j, 2);
  j += m.length;
  if (m.length == 0 || !scan::At(s, j, [](char c) { return c == '.'; })) return std::nullopt;
  ++j;
  if (!scan::At(s, j, IsDigit)) {
    if (!scan::ValidDayAnyYear(m.value, d.value)) return std::nullopt;
    return TypedDate(i, j, 0, m.value, d.value);
  }
  const Number y = ReadNumber(s, j, 4);
  j += y.length;
  if ((y.length != 2 && y.length != 4) || !scan::NumberEnds(s, j)) return std::nullopt;
  const int year = scan::WindowYear(y);
  if (!scan::ValidDay(year, m.value, d.value)) return std::nullopt;
  return TypedDate(i, j, year, m.value, d.value);
}

// 20. Januar 2003, 1. Februar.
std::optional<Said> NamedDate(std::string_view s, std::size_t i,
                              const dates::RegionalSettings& settings) {
  const Number d = ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  if (d.length == 0 || !scan::At(s, j, [](char c) { return c == '.'; })) return std::nullopt;
  ++j;
  j += scan::Blanks(s, j);
  const auto month = MonthName(s, j, settings);
  if (!month) return std::nullopt;
  j += month->second;
  const std::size_t blanks = scan::Blanks(s, j);
  if (blanks > 0) {
    const Number y = ReadNumber(s, j + blanks, 4);
    const std::size_t end = j + blanks + y.length;
    if (y.length == 4 && scan::NumberEnds(s, end) &&
        !scan::At(s, end, [](char c) { return c == ':'; }) &&
        scan::ValidDay(y.value, month->first, d.value)) {
      return TypedDate(i, end, y.value, month->first, d.value);
    }
  }
  if (!scan::ValidDayAnyYear(month->first, d.value)) return std::nullopt;
  return TypedDate(i, j, 0, month->first, d.value);
}

}  // namespace

std::string GermanCardinal(int n) {
  if (n == 0) return std::string(At(kOnes, 0));
  std::string out;
  if (n >= 1000) out += Multiplier(n / 1000) + "tausend";
  if (n % 1000 >= 100) out += Multiplier(n % 1000 / 100) + "hundert";
  if (n % 100 != 0) out += BelowHundred(n % 100);
  return out;
}

std::string GermanOrdinal(int n, GermanEnding ending) {
  std::string out;
  switch (n) {
    case 1:
      out = "erst";
      break;
    case 3:
      out = "dritt";
      break;
    case 7:
      out = "siebt";
      break;
    case 8:
      out = "acht";
      break;
    default:
      out = GermanCardinal(n) + (n < 20 ? "t" : "st");
  }
  switch (ending) {
    case GermanEnding::kEr:
      return out + "er";
    case GermanEnding::kE:
      return out + "e";
    case GermanEnding::kEn:
      return out + "en";
  }
  return out;
}

std::string GermanYear(int year) {
  if (year >= 1000 && year < 1100)
    return "tausend" + (year == 1000 ? "" : BelowHundred(year % 100));
  if (year >= 1100 && year < 2000) {
    std::string out = BelowHundred(year / 100) + "hundert";
    if (year % 100 != 0) out += BelowHundred(year % 100);
    return out;
  }
  return GermanCardinal(year);  // 2000 .. 2099 come out as "zweitausend..." by themselves
}

std::string GermanTime(const TimeValue& t) {
  int hour = t.hour;
  if (t.marker) hour = hour % 12 == 0 ? 12 : hour % 12;
  std::string out = GermanHour(hour);
  if (t.seconds_shown && t.second != 0) {
    // The minutes and seconds each with their word, so that "fünf und
    // zwanzig Sekunden" cannot be heard as "fünfundzwanzig Sekunden".
    if (t.minute != 0) out += ", " + Count(t.minute, "Minute", "Minuten");
    out += " und " + Count(t.second, "Sekunde", "Sekunden");
  } else if (t.minute != 0) {
    out += " " + GermanCardinal(t.minute);
  }
  if (t.marker) out += " " + std::string(PartOfDay(t.hour));
  return out;
}

std::string GermanHour(int hour) {
  return (hour == 1 ? std::string("ein") : GermanCardinal(hour)) + " Uhr";
}

GermanEnding GermanEndingBefore(std::string_view before, const dates::RegionalSettings& settings,
                                bool& article_missing) {
  article_missing = false;
  std::size_t end = SkipBackJoints(before, before.size());
  std::string_view word = WordBefore(before, end);
  bool weekday = false;
  if (word.empty() && end > 0 && before[end - 1] == '.') {
    // "Mo., 20. Januar": an abbreviated weekday with its point
    const std::string_view abbreviation = WordBefore(before, end - 1);
    if (IsWeekday(abbreviation, settings)) word = abbreviation, --end;
  }
  if (!word.empty() && IsWeekday(word, settings)) {
    weekday = true;
    end = SkipBackJoints(before, end - word.size());
    word = WordBefore(before, end);
  }
  if (OneOf(word, {"am", "vom", "zum", "beim", "seit"})) {
    article_missing = weekday;
    return GermanEnding::kEn;
  }
  if (OneOf(word, {"im", "dem", "den", "des", "ab", "bis"})) return GermanEnding::kEn;
  if (OneOf(word, {"der", "die", "das"})) return GermanEnding::kE;
  return GermanEnding::kEr;
}

std::string GermanDate(const DateValue& d, GermanEnding ending) {
  std::string out = GermanOrdinal(d.day, ending) + " " + std::string(At(kMonths, d.month - 1));
  if (d.year_shown) out += " " + GermanYear(d.year);
  return out;
}

void FindGerman(std::string_view text, std::size_t from, std::size_t to,
                const dates::RegionalSettings& settings, std::vector<Said>& found) {
  scan::FindSaid(text, from, to, found,
                 [&](std::string_view s, std::size_t i) -> std::optional<Said> {
                   if (!IsDigit(s[i]) || !scan::NumberMayStart(s, i)) return std::nullopt;
                   std::optional<Said> said = ClockTime(s, i);
                   if (!said) said = NumericDate(s, i);
                   if (!said) said = NamedDate(s, i, settings);
                   return said;
                 });
}

}  // namespace quenvik::spoken
