/*
 * Spells German numbers, ordinals, years, clock times and dates as words, and finds the times and
 * dates typed into a text. The word tables feed a 0..99 cache, and the cache builds everything
 * below a thousand. Cardinals, ordinals, years, hours and counts are all built from that on `out`,
 * and each string-returning function wraps its Append twin. GermanEndingBefore reads the text
 * before a date to choose the ordinal ending ("-er", "-e", "-en") and sometimes an article, which
 * AppendGermanDate then uses. FindGerman hands each text position to a lambda that tries a fixed
 * chain of readers, and the first reader that matches gives the result.
 */
#include "spoken/german.h"

#include <array>
#include <optional>
#include <string_view>

#include "spoken/counts.h"
#include "spoken/scan.h"

namespace quenvik::spoken {
namespace {

using scan::IsDigit;
using scan::Number;
using scan::OneOf;
using scan::ReadNumber;

// Indexed by the number itself, 0..19; "eins" is changed to "ein" inside compounds and before
// "Uhr".
constexpr std::array<std::string_view, 20> kOnes = {
    "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
    "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
    "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Indexed by the tens digit; slots 0 and 1 stay empty because numbers below 20 come whole from
// kOnes.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
// Indexed by month - 1.
constexpr std::array<std::string_view, 12> kMonths = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Full names, "Sonnabend" among them, then the two-letter forms; only IsWeekday uses this table,
// and only to test membership, so the order does not matter.
constexpr std::array<std::string_view, 15> kWeekdays = {
    "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonnabend", "Sonntag",
    "Mo",     "Di",       "Mi",       "Do",         "Fr",      "Sa",      "So"};

// Casts the int index with no range check, so every caller must keep `i` within the table; a
// negative index would wrap to a huge size_t.
std::string_view At(const auto& table, int i) { return table[static_cast<std::size_t>(i)]; }

// 1 .. 99; a one in front of "und" is "ein": "einundzwanzig".
std::string MakeBelowHundred(int n) {
  // Traced: 13 gives "dreizehn"; 40 has units 0 and gives "vierzig"; 21 has units 1 and gives
  // "ein" + "und" + "zwanzig" = "einundzwanzig".
  if (n < 20) return std::string(At(kOnes, n));
  const int units = n % 10;
  if (units == 0) return std::string(At(kTens, n / 10));
  return std::string(units == 1 ? "ein" : At(kOnes, units)) + "und" +
         std::string(At(kTens, n / 10));
}

// 0 .. 99, made once.
const std::string& BelowHundredWords(int n) {
  // Filled on the first call; C++ initializes a function-local static once, even with threads. `n`
  // must be in 0..99.
  static const std::array<std::string, 100> kWords = [] {
    std::array<std::string, 100> words;
    for (int k = 0; k < 100; ++k) words[static_cast<std::size_t>(k)] = MakeBelowHundred(k);
    return words;
  }();
  return kWords[static_cast<std::size_t>(n)];
}

// 0 .. 999 without the zero; a leading one of the hundreds is not said
// ("hunderteins") unless `inside` a larger number ("tausendeinhundert").
void AppendBelowThousand(std::string& out, int n, bool inside) {
  // Zero adds nothing, so 1000 becomes just "tausend" and 2000 "zweitausend".
  if (n < 100) {
    if (n != 0) out += BelowHundredWords(n);
    return;
  }
  // 250 gives "zwei" + "hundert" + "fünfzig". 101 outside a larger number skips the one and gives
  // "hunderteins". For 1100 the caller passes 100 with `inside` set, which gives "einhundert", so
  // the whole is "tausendeinhundert".
  if (n / 100 != 1 || inside) {
    out += n / 100 == 1 ? std::string_view("ein") : std::string_view(BelowHundredWords(n / 100));
  }
  out += "hundert";
  if (n % 100 != 0) out += BelowHundredWords(n % 100);
}

// "eine Minute", "zwanzig Sekunden".
void AppendCount(std::string& out, int n, std::string_view one, std::string_view many) {
  // Only the feminine "eine" is written for one, which suits the nouns passed here, Minute and
  // Sekunde.
  if (n == 1) {
    out += "eine ";
    out += one;
    return;
  }
  AppendGermanCardinal(out, n);
  out += ' ';
  out += many;
}

// The part of the day by the hour of the day.
std::string_view PartOfDay(int hour) {
  // Takes the 24-hour hour: 0-4 "nachts", 5-9 "morgens", 10-11 "vormittags", 12-13 "mittags",
  // 14-17 "nachmittags", 18-21 "abends", 22-23 "nachts".
  if (hour < 5) return "nachts";
  if (hour < 10) return "morgens";
  if (hour < 12) return "vormittags";
  if (hour < 14) return "mittags";
  if (hour < 18) return "nachmittags";
  if (hour < 22) return "abends";
  return "nachts";
}

// Tries the built-in names first, then the regional full and short names. Empty regional entries
// are skipped, so an empty `word` cannot match an unset slot.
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
  // Walks back over word bytes; the result is empty when the byte before `end` is not a word byte.
  std::size_t begin = end;
  while (begin > 0 && scan::IsWordByte(s[begin - 1])) --begin;
  return s.substr(begin, end - begin);
}

// For "Montag, " the index moves back to just after "Montag".
std::size_t SkipBackJoints(std::string_view s, std::size_t end) {
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == ',')) --end;
  return end;
}

// A month's name at `i`, German or of `settings`, that no letter follows:
// the month and the bytes of its name.
std::optional<std::pair<int, std::size_t>> MonthName(std::string_view s, std::size_t i,
                                                     const dates::RegionalSettings& settings) {
  // Each month is tried with its built-in name and then its regional name. The first-byte test
  // comes before the substring compare. A name followed by a letter is refused, so "Mai" does not
  // match inside "Maifeier". The length returned is in bytes, so "März" counts 5.
  if (i >= s.size()) return std::nullopt;
  for (int m = 0; m < 12; ++m) {
    for (std::string_view name : {At(kMonths, m), std::string_view(At(settings.month_names, m))}) {
      if (!name.empty() && name[0] == s[i] && s.substr(i, name.size()) == name &&
          !scan::At(s, i + name.size(), scan::IsWordByte)) {
        return std::pair{m + 1, name.size()};
      }
    }
  }
  // Abbreviations with their point, said in full.
  static constexpr std::pair<std::string_view, int> kAbbreviations[] = {
      {"Jan.", 1}, {"Feb.", 2}, {"Mär.", 3},  {"Apr.", 4},  {"Jun.", 6},  {"Jul.", 7},
      {"Aug.", 8}, {"Sep.", 9}, {"Sept.", 9}, {"Okt.", 10}, {"Nov.", 11}, {"Dez.", 12}};
  // The point ends each abbreviation, so no letter test is needed after it.
  for (const auto& [name, month] : kAbbreviations) {
    if (s.substr(i, name.size()) == name) return std::pair{month, name.size()};
  }
  return std::nullopt;
}

// 15:05, 15:05:20, and 9.30 before "Uhr".
std::optional<Said> ClockTime(std::string_view s, std::size_t i) {
  // The hour has one or two digits, but the minutes must have exactly two, so "9:5" is refused.
  // Seconds are read only after a ':' separator. Traced on "15:05:20": h = 15, m = 5, then ":20"
  // sets second 20, and `j` moves 3 bytes past it.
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
  // 24:00, the end of the day, is said "vierundzwanzig Uhr".
  const bool end_of_day = h.value == 24 && m.value == 0 && !said.time.seconds_shown;
  if (!scan::NumberEnds(s, j) || (h.value > 23 && !end_of_day) || m.value > 59) {
    return std::nullopt;
  }
  // "9.30 Uhr", and in Switzerland and Austria "13.05 h"
  if (sep == '.' && !scan::WordAt(s, j + scan::Blanks(s, j), "Uhr") &&
      !scan::WordAt(s, j + scan::Blanks(s, j), "h")) {
    return std::nullopt;
  }
  said.begin = i;
  said.end = j;
  said.time.hour = h.value;
  said.time.minute = m.value;
  return said;
}

// 20.01.2003, 20.1.03, 1.2.
std::optional<Said> NumericDate(std::string_view s, std::size_t i) {
  // "1.2." has no digit after the second point, so it becomes day 1, month 2, year 0 and is
  // checked against any year. The year must have 2 or 4 digits, and a 3-digit year is refused. A
  // 2-digit year goes through WindowYear.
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

// "Mo.", "Di.", ... before a date or a comma: the weekday in full.
std::optional<Said> WeekdayAbbreviation(std::string_view s, std::size_t i) {
  // Listed Sunday first, the same order as GermanWeekday; the index is passed on as the day.
  static constexpr std::string_view kAbbreviations[] = {"So.", "Mo.", "Di.", "Mi.",
                                                        "Do.", "Fr.", "Sa."};
  // Refused in the middle of a word. A comma or digit must follow the blanks, so a "Mo." that ends
  // a sentence is left alone. The span covers the 3 bytes only.
  if (i > 0 && scan::IsWordByte(s[i - 1])) return std::nullopt;
  for (std::size_t day = 0; day < 7; ++day) {
    if (s.substr(i, 3) != kAbbreviations[day]) continue;
    const std::size_t next = i + 3 + scan::Blanks(s, i + 3);
    if (!scan::At(s, next, [](char c) { return c == ',' || IsDigit(c); })) return std::nullopt;
    return NumberSaid(Said::Kind::kWord, i, i + 3, WeekdayCode(static_cast<int>(day)));
  }
  return std::nullopt;
}

// 20. Januar 2003, 1. Februar.
std::optional<Said> NamedDate(std::string_view s, std::size_t i,
                              const dates::RegionalSettings& settings) {
  const Number d = ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  if (d.length == 0 || !scan::At(s, j, [](char c) { return c == '.'; })) return std::nullopt;
  ++j;
  j += scan::Blanks(s, j);
  // Austria's "Jänner" and "Feber" as written, after the day as an ordinal:
  // "Am dritten Feber".
  for (std::string_view austrian : {"Jänner", "Feber"}) {
    // Only the day, up to its digits, is returned as an ordinal. The month word stays in the text
    // as written.
    if (scan::WordAt(s, j, austrian) && d.value >= 1 && d.value <= 31) {
      Said day = NumberSaid(Said::Kind::kOrdinal, i, i + d.length, d.value);
      day.ends_in_digits = true;
      return day;
    }
  }
  const auto month = MonthName(s, j, settings);
  if (!month) return std::nullopt;
  j += month->second;
  const std::size_t blanks = scan::Blanks(s, j);
  if (blanks > 0) {
    const Number y = ReadNumber(s, j + blanks, 4);
    const std::size_t end = j + blanks + y.length;
    // The year needs at least one blank before it and exactly four digits, and it must not be
    // followed by ':'. If the day is not valid in that year, the code falls back to a date without
    // a year that ends after the month name.
    if (y.length == 4 && scan::NumberEnds(s, end) &&
        !scan::At(s, end, [](char c) { return c == ':'; }) &&
        scan::ValidDay(y.value, month->first, d.value)) {
      return TypedDate(i, end, y.value, month->first, d.value);
    }
  }
  if (!scan::ValidDayAnyYear(month->first, d.value)) return std::nullopt;
  return TypedDate(i, j, 0, month->first, d.value);
}

// An hour before "Uhr" ("9 Uhr", "9 Uhr 05" with its minutes).
std::optional<Said> HourBeforeUhr(std::string_view s, std::size_t i) {
  const Number h = ReadNumber(s, i, 2);
  const std::size_t j = i + h.length;
  // The hour must be 0..24 with at least one blank before "Uhr", so "9Uhr" is refused. The 'U'
  // byte test is a quick check before WordAt. The span covers only the digits, and the "Uhr" stays
  // in the text.
  if (h.length == 0 || h.value > 24 ||
      !scan::At(s, j + scan::Blanks(s, j), [](char c) { return c == 'U'; }) ||
      !scan::NumberEnds(s, j) || !scan::WordAt(s, j + scan::Blanks(s, j), "Uhr") ||
      scan::Blanks(s, j) == 0) {
    return std::nullopt;
  }
  Said said;
  said.kind = Said::Kind::kHour;
  said.begin = i;
  said.end = j;
  said.time.hour = h.value;
  return said;
}

// A day as an ordinal before "und", "oder", "bis" or a dash and another day:
// "1." of "vom 1. bis 5. März".
std::optional<Said> BareOrdinal(std::string_view s, std::size_t i) {
  // Traced on "vom 1. bis 5. März": at "1" the day is 1 and the point follows. The next word is
  // "bis", and a digit comes after it, so "1." becomes an ordinal.
  const Number d = ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  if (d.length == 0 || d.value < 1 || d.value > 31 ||
      !scan::At(s, j, [](char c) { return c == '.'; })) {
    return std::nullopt;
  }
  const std::size_t end = j + 1;
  std::size_t k = end + scan::Blanks(s, end);
  if (scan::At(s, k, [](char c) { return c == '-' || c == ','; })) {
    ++k;
  } else if (s.substr(k, 3) == "\u2013") {
    k += 3;
  } else {
    const std::string_view word = scan::NextWord(s, k);
    if (!OneOf(word, {"und", "oder", "bis"})) return std::nullopt;
    k += scan::Blanks(s, k) + word.size();
    // "und dem 3. Oktober": the article of the second day
    const std::string_view article = scan::NextWord(s, k);
    if (OneOf(article, {"dem", "den", "der", "zum"})) k += scan::Blanks(s, k) + article.size();
  }
  k += scan::Blanks(s, k);
  if (!scan::At(s, k, IsDigit)) return std::nullopt;
  return NumberSaid(Said::Kind::kOrdinal, i, end, d.value);
}

// A year of its own ("im Jahr 1999", "1999."), else a count: "101 Tage".
std::optional<Said> YearOrCount(std::string_view s, std::size_t i) {
  // A number with a point after it goes to the ordinal readers, but "1999." at the very end of the
  // text still counts.
  std::optional<Said> n = scan::ReadCount(s, i);
  // A number with a point after it is an ordinal ("20. Jan"), unless the
  // text ends there.
  if (!n || (scan::At(s, n->end, [](char c) { return c == '.'; }) && n->end + 1 < s.size())) {
    return std::nullopt;
  }
  // Only four-digit numbers from 1100 to 1999 can become years. Any such number is a year unless a
  // capitalized word (a noun) follows it, and a leading "Jahr", "im" or "seit" makes it a year
  // even then. Numbers from 2000 stay counts, because AppendGermanYear says them as plain
  // cardinals anyway.
  if (n->end - n->begin == 4 && n->number >= 1100 && n->number < 2000) {
    const std::string_view after = scan::NextWord(s, n->end);
    const bool noun = !after.empty() && after[0] >= 'A' && after[0] <= 'Z';
    if (!noun || OneOf(scan::PreviousWord(s, i), {"Jahr", "Jahre", "Jahres", "im", "seit"})) {
      n->kind = Said::Kind::kYear;
    }
  }
  return n;
}

// "eins" before no noun, else "ein" or "eine" as the noun asks.
std::string_view OneBefore(std::string_view noun) {
  // An empty or lowercase noun gives "eins". "Wochenende" and "Ende" end in "e" but are kept out
  // of the feminine endings, so they get "ein".
  if (noun.empty() || !(noun[0] >= 'A' && noun[0] <= 'Z')) return "eins";
  // The words of time that are feminine, and the endings of feminine nouns.
  if (OneOf(noun, {"Stunde", "Minute", "Sekunde", "Woche", "Nacht", "Viertelstunde"}))
    return "eine";
  for (std::string_view end : {"e", "ung", "heit", "keit", "schaft", "ion", "tät", "ei", "zeit"}) {
    if (noun.ends_with(end) && !OneOf(noun, {"Wochenende", "Ende"})) return "eine";
  }
  return "ein";
}

}  // namespace

std::string GermanCardinal(int n) {
  std::string out;
  AppendGermanCardinal(out, n);
  return out;
}

// `n` must be in 0..999999, or the indexes into the 0..99 cache overflow. 1001 gives
// "tausendeins", and 2500 gives "zweitausendfünfhundert".
void AppendGermanCardinal(std::string& out, int n) {
  if (n == 0) {
    out += At(kOnes, 0);
    return;
  }
  if (n < 1000) {
    AppendBelowThousand(out, n, false);
    return;
  }
  const int thousands = n / 1000;
  if (thousands != 1) AppendBelowThousand(out, thousands, false);
  out += "tausend";
  AppendBelowThousand(out, n % 1000, true);
}

std::string GermanCount(int n, std::string_view noun, std::string_view grammatical_case) {
  std::string out;
  AppendGermanCount(out, n, noun, grammatical_case);
  return out;
}

// Writes only the number words and never the noun. -1 before "Stunde" gives "minus " followed by
// the one-form for "Stunde". Zero gives "null".
void AppendGermanCount(std::string& out, int n, std::string_view noun,
                       std::string_view grammatical_case) {
  if (n < 0) {
    out += "minus ";
    AppendGermanCount(out, -n, noun, grammatical_case);
  } else if (n != 1) {
    AppendGermanCardinal(out, n);
  } else if (!grammatical_case.empty()) {
    out += GermanOne(noun, grammatical_case);
  } else {
    out += OneBefore(noun);
  }
}

// `sunday_first` must be 0..6, with 0 for Sunday.
std::string_view GermanWeekday(int sunday_first) {
  static constexpr std::string_view kNames[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                "Donnerstag", "Freitag", "Samstag"};
  return kNames[static_cast<std::size_t>(sunday_first)];
}

// The regional name is used when it is set and not empty. `month` must be 1..12.
std::string_view GermanMonth(int month, const dates::RegionalSettings* region) {
  if (region != nullptr) {
    const std::string& name = region->month_names[static_cast<std::size_t>(month - 1)];
    if (!name.empty()) return name;
  }
  return At(kMonths, month - 1);
}

std::string GermanOrdinal(int n, GermanEnding ending) {
  std::string out;
  AppendGermanOrdinal(out, n, ending);
  return out;
}

void AppendGermanOrdinal(std::string& out, int n, GermanEnding ending) {
  // "acht" gets no extra "t". Other numbers take "t" below 20 and "st" from 20 on: 2 gives
  // "zweit", 20 "zwanzigst", 21 "einundzwanzigst". The stem then gets its ending, so 5 with kEn
  // gives "fünften".
  switch (n) {
    case 1:
      out += "erst";
      break;
    case 3:
      out += "dritt";
      break;
    case 7:
      out += "siebt";
      break;
    case 8:
      out += "acht";
      break;
    default:
      AppendGermanCardinal(out, n);
      out += n < 20 ? std::string_view("t") : std::string_view("st");
  }
  switch (ending) {
    case GermanEnding::kEr:
      out += "er";
      break;
    case GermanEnding::kE:
      out += 'e';
      break;
    case GermanEnding::kEn:
      out += "en";
      break;
  }
}

std::string GermanYear(int year) {
  std::string out;
  AppendGermanYear(out, year);
  return out;
}

void AppendGermanYear(std::string& out, int year) {
  // 1066 gives "tausendsechsundsechzig", and 1999 gives "neunzehnhundertneunundneunzig".
  if (year >= 1000 && year < 1100) {
    out += "tausend";
    if (year != 1000) out += BelowHundredWords(year % 100);
    return;
  }
  if (year >= 1100 && year < 2000) {
    out += BelowHundredWords(year / 100);
    out += "hundert";
    if (year % 100 != 0) out += BelowHundredWords(year % 100);
    return;
  }
  AppendGermanCardinal(out, year);  // 2000 .. 2099 come out as "zweitausend..." by themselves
}

std::string GermanTime(const TimeValue& t) {
  std::string out;
  AppendGermanTime(out, t);
  return out;
}

void AppendGermanTime(std::string& out, const TimeValue& t) {
  int hour = t.hour;
  // The marker maps hours 0 and 12 to 12 and hour 13 to 1. PartOfDay still gets the 24-hour value,
  // so 13:05 becomes "ein Uhr fünf mittags".
  if (t.marker) hour = hour % 12 == 0 ? 12 : hour % 12;
  AppendGermanHour(out, hour);
  // Seconds are spoken only when shown and not zero. 15:05:20 gives "fünfzehn Uhr, fünf Minuten
  // und zwanzig Sekunden", and 15:00:20 gives "fünfzehn Uhr und zwanzig Sekunden".
  if (t.seconds_shown && t.second != 0) {
    // The minutes and seconds each with their word, so that "fünf und
    // zwanzig Sekunden" cannot be heard as "fünfundzwanzig Sekunden".
    if (t.minute != 0) {
      out += ", ";
      AppendCount(out, t.minute, "Minute", "Minuten");
    }
    out += " und ";
    AppendCount(out, t.second, "Sekunde", "Sekunden");
  } else if (t.minute != 0) {
    out += ' ';
    AppendGermanCardinal(out, t.minute);
  }
  if (t.marker) {
    out += ' ';
    out += PartOfDay(t.hour);
  }
}

std::string GermanHour(int hour) {
  std::string out;
  AppendGermanHour(out, hour);
  return out;
}

void AppendGermanHour(std::string& out, int hour) {
  // One before "Uhr" is "ein", not "eins"; 0 gives "null Uhr".
  if (hour == 1) {
    out += "ein";
  } else {
    AppendGermanCardinal(out, hour);
  }
  out += " Uhr";
}

GermanEnding GermanEndingBefore(std::string_view before, const dates::RegionalSettings& settings,
                                std::string_view& article) {
  // The article is cleared first, so callers see an empty article whenever none is chosen.
  article = {};
  std::size_t end = SkipBackJoints(before, before.size());
  std::string_view word = WordBefore(before, end);
  std::size_t word_begin = end - word.size();
  bool dash = false;  // "1.-5. März", "1.–5. März": a range as with "bis"
  // A trailing hyphen or en dash is handled as "bis".
  for (std::string_view d : {"-", "\u2013"}) {
    if (before.substr(0, end).ends_with(d)) {
      word = "bis";
      word_begin = end - d.size();
      dash = true;
    }
  }
  // A bare ordinal before "und", "oder", "bis": both take the ending of the
  // first ("am fünften und sechsten März").
  if (OneOf(word, {"und", "oder", "bis"}) || word.empty()) {
    const std::size_t k = SkipBackJoints(before, word_begin);
    if (k > 1 && before[k - 1] == '.' && IsDigit(before[k - 2])) {
      std::size_t digits = k - 1;
      while (digits > 0 && IsDigit(before[digits - 1])) --digits;
      if (k - 1 - digits <= 2 && scan::NumberMayStart(before, digits)) {
        return GermanEndingBefore(before.substr(0, digits), settings, article);
      }
    }
  }
  // A dash with no day before it falls back to the plain ending.
  if (dash) return GermanEnding::kEr;  // no range after all
  bool weekday = false;
  if (word.empty() && end > 0 && before[end - 1] == '.') {
    // "Mo., 20. Januar": an abbreviated weekday with its point
    const std::string_view abbreviation = WordBefore(before, end - 1);
    // Moving `end` back over the point lets `end - word.size()` below land on the start of the
    // abbreviation.
    if (IsWeekday(abbreviation, settings)) word = abbreviation, --end;
  }
  // A weekday is skipped, and the word before it decides the ending. The weekday also causes the
  // article: "den " after "bis", "dem " after "am"/"vom".
  if (!word.empty() && IsWeekday(word, settings)) {
    weekday = true;
    end = SkipBackJoints(before, end - word.size());
    word = WordBefore(before, end);
  }
  // "bis" takes the accusative: "bis Donnerstag, den fünften März".
  if (OneOf(word, {"bis"})) {
    if (weekday) article = "den ";
    return GermanEnding::kEn;
  }
  if (OneOf(word, {"am", "vom", "zum", "beim", "seit", "ab"})) {
    if (weekday) article = "dem ";
    return GermanEnding::kEn;
  }
  if (OneOf(word, {"für", "auf", "über", "gegen"})) {
    article = "den ";
    return GermanEnding::kEn;
  }
  if (OneOf(word, {"im", "dem", "den", "des", "diesem", "diesen", "dieses", "jedem", "jeden",
                   "jedes", "einem", "einen", "eines"})) {
    return GermanEnding::kEn;
  }
  if (OneOf(word, {"der", "die", "das", "dieser", "diese", "jeder", "jede", "welcher"})) {
    return GermanEnding::kE;
  }
  // An adjective between the article and the date takes the same ending:
  // "am kommenden fünften März", "der nächste fünfte".
  if (word.size() < 5 || (!word.ends_with("e") && !word.ends_with("en") && !word.ends_with("em"))) {
    return GermanEnding::kEr;
  }
  for (std::string_view stem : {"kommend", "nächst", "letzt", "vergangen", "folgend", "heutig",
                                "morgig", "gestrig", "selb", "gleich"}) {
    // "kommenden" leaves "en" and gives kEn; "nächste" leaves "e" and gives kE.
    if (word.size() > stem.size() && word.starts_with(stem)) {
      const std::string_view rest = word.substr(stem.size());
      if ((rest == "en" || rest == "em") && weekday) {
        // "Am kommenden Montag, 9. März": the date takes the article the
        // preposition before the adjective asks for ("dem neunten März").
        const std::size_t adjective = SkipBackJoints(before, end - word.size());
        const std::string_view preposition = WordBefore(before, adjective);
        if (OneOf(preposition, {"am", "vom", "zum", "beim", "seit", "ab"})) article = "dem ";
        if (OneOf(preposition, {"bis", "für", "auf", "über", "gegen"})) article = "den ";
      }
      if (rest == "en" || rest == "em") return GermanEnding::kEn;
      if (rest == "e") return GermanEnding::kE;
    }
  }
  return GermanEnding::kEr;
}

std::string GermanDate(const DateValue& d, GermanEnding ending,
                       const dates::RegionalSettings* region) {
  std::string out;
  AppendGermanDate(out, d, ending, region);
  return out;
}

void AppendGermanDate(std::string& out, const DateValue& d, GermanEnding ending,
                      const dates::RegionalSettings* region) {
  // The month takes the regional name when `region` has one. The year is written only when
  // `year_shown` is set.
  AppendGermanOrdinal(out, d.day, ending);
  out += ' ';
  out += GermanMonth(d.month, region);
  if (d.year_shown) {
    out += ' ';
    AppendGermanYear(out, d.year);
  }
}

void FindGerman(std::string_view text, std::size_t from, std::size_t to,
                const dates::RegionalSettings& settings, std::vector<Said>& found) {
  scan::FindSaid(text, from, to, found,
                 [&](std::string_view s, std::size_t i) -> std::optional<Said> {
                   // A minus counts only with a digit right after it.
                   if (s[i] == '-') {
                     return scan::At(s, i + 1, IsDigit) ? YearOrCount(s, i) : std::nullopt;
                   }
                   // 'D'..'S' covers the first letters of every abbreviation in
                   // WeekdayAbbreviation's table.
                   if (s[i] >= 'D' && s[i] <= 'S') return WeekdayAbbreviation(s, i);
                   if (!IsDigit(s[i]) || !scan::NumberMayStart(s, i)) return std::nullopt;
                   // No German reader takes a number that a letter or a slash follows.
                   std::size_t after = i + 1;
                   while (after < s.size() && IsDigit(s[after])) ++after;
                   // For example "3km" or "1/2".
                   if (scan::At(s, after, [](char c) { return c == '/' || scan::IsWordByte(c); })) {
                     return std::nullopt;
                   }
                   // The order matters. ClockTime comes first, so "9.30 Uhr" is read as a time,
                   // and YearOrCount comes last, so a number is a count only when no date or time
                   // reader took it.
                   std::optional<Said> said = ClockTime(s, i);
                   if (!said) said = scan::IsoDate(s, i);
                   if (!said) said = NumericDate(s, i);
                   if (!said) said = NamedDate(s, i, settings);
                   if (!said) said = HourBeforeUhr(s, i);
                   if (!said) said = BareOrdinal(text, i);  // the next day may be a tag's
                   if (!said) said = YearOrCount(s, i);
                   return said;
                 });
}

}  // namespace quenvik::spoken
