/*
 * Says times, dates, counts and ordinals in French words and finds them in typed text. FindFrench
 * passes each position to a matcher: a minus sign starts a count, a word byte may start a weekday
 * or month abbreviation with its point, and a digit tries an ISO date, a day-first numeric date, a
 * clock time, a date with a month name, a written ordinal and then a plain count. Number words
 * come from AppendFrenchCardinal. It spells 1..99 from tables that BelowHundred builds once for
 * each way of counting and each gender, and adds "mille" and "cent" above that. The time, date,
 * hour, count and ordinal functions all build on it, each with a form returning a string that
 * wraps its Append form.
 */
#include "spoken/french.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "spoken/scan.h"

namespace quenvik::spoken {
namespace {

// kOnes stops at 16 because 17..19 are built as "dix-sept" and so on. kTens holds septante,
// huitante and nonante, which are used only where the voice counts that way.
constexpr std::array<std::string_view, 17> kOnes = {
    "zéro", "un",  "deux", "trois", "quatre", "cinq",     "six",    "sept", "huit",
    "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"};
constexpr std::array<std::string_view, 10> kTens = {"",         "",          "vingt",    "trente",
                                                    "quarante", "cinquante", "soixante", "septante",
                                                    "huitante", "nonante"};
constexpr std::array<std::string_view, 7> kWeekdays = {"dimanche", "lundi",    "mardi", "mercredi",
                                                       "jeudi",    "vendredi", "samedi"};
// The abbreviations written with a point: "lun.", "févr.".
constexpr std::array<std::string_view, 7> kWeekdayAbbreviations = {"dim", "lun", "mar", "mer",
                                                                   "jeu", "ven", "sam"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "janv", "févr", "mars", "avr", "mai", "juin", "juil", "août", "sept", "oct", "nov", "déc"};
constexpr std::array<std::string_view, 12> kMonths = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

std::string_view At(const auto& table, int i) { return table[static_cast<std::size_t>(i)]; }

std::string One(bool feminine) { return feminine ? "une" : "un"; }

// 1 .. 99. Seventy and ninety count on from sixty and eighty unless the
// voice says septante and nonante; eighty is "quatre-vingts" alone.
std::string BelowHundred(int n, FrenchNumbers numbers, bool feminine) {
  // Traces: 21 gives "vingt et un", 71 "soixante et onze", 72 "soixante-douze", 81
  // "quatre-vingt-un" and 97 "quatre-vingt-dix-sept". The feminine changes only a final one, as in
  // "vingt et une".
  if (n == 1) return One(feminine);
  if (n < 17) return std::string(At(kOnes, n));
  if (n < 20) return "dix-" + std::string(At(kOnes, n - 10));
  int tens = n / 10;
  int units = n % 10;
  // Without huitante, 81 to 89 are quatre-vingt plus the units, found by recursion.
  if (tens == 8 && !numbers.huitante) {
    if (units == 0) return "quatre-vingts";
    return "quatre-vingt-" + BelowHundred(units, numbers, feminine);
  }
  // Without septante, the seventies and nineties add 10..19 to their base, so 90 becomes
  // "quatre-vingt-dix". Only 71 takes "et"; 91 is "quatre-vingt-onze".
  if ((tens == 7 || tens == 9) && !numbers.septante) {
    // soixante-dix, soixante et onze, quatre-vingt-dix, quatre-vingt-onze
    const std::string base = tens == 7 ? "soixante" : "quatre-vingt";
    if (tens == 7 && units == 1) return base + " et onze";
    return base + "-" + BelowHundred(10 + units, numbers, feminine);
  }
  const std::string base(At(kTens, tens));
  if (units == 0) return base;
  if (units == 1) return base + " et " + One(feminine);
  return base + "-" + std::string(At(kOnes, units));
}

// The feminine words a count may stand before.
bool IsFeminine(std::string_view noun) {
  // Lengths are in bytes, so "année" counts 6. A noun matches a listed word exactly, or with one
  // trailing s or x, so "heures" and "minutes" are feminine too.
  if (noun.size() < 4 || noun.size() > 9) return false;  // none is shorter or longer
  for (std::string_view word : {"heure", "minute", "seconde", "semaine", "année", "journée",
                                "soirée", "nuit", "fois", "date", "personne"}) {
    if (noun == word || (noun.size() == word.size() + 1 && noun.starts_with(word) &&
                         (noun.back() == 's' || noun.back() == 'x'))) {
      return true;
    }
  }
  return false;
}

// "une minute", "vingt et une secondes".
void AppendCount(std::string& out, int n, FrenchNumbers numbers, std::string_view word) {
  // The count is said in the feminine, and the noun takes an s above one: 1 gives "une minute", 21
  // "vingt et une minutes".
  AppendFrenchCardinal(out, n, numbers, true);
  out += ' ';
  out += word;
  if (n > 1) out += 's';
}

bool IsChar(std::string_view s, std::size_t i, char c) {
  return scan::At(s, i, [c](char b) { return b == c; });
}

// 15:05, 15:05:20, 15h05, 15 h 05, 15h, 15 h.
// A time with a point, as Switzerland writes it ("14.30"), or anywhere before
// "h" ("13.05 h"): its end, 0 where there is none. The point of a number
// that goes on ("01.02.2003") or of a short hour ("3.14") makes none.
std::size_t PointTime(std::string_view s, std::size_t j, const scan::Number& h, bool swiss,
                      int& minute) {
  // The minutes must be two digits up to 59 with no word byte after them. Then an "h" after any
  // blanks makes a time, or, in Swiss mode, a two-digit hour alone does. "14.30" gives minute 30
  // and ends after the 0; "13.05 h" ends after the h.
  if (!IsChar(s, j, '.')) return 0;
  const scan::Number m = scan::ReadNumber(s, j + 1, 2);
  std::size_t end = j + 1 + m.length;
  if (m.length != 2 || m.value > 59 || !scan::NumberEnds(s, end) ||
      scan::At(s, end, scan::IsWordByte)) {
    return 0;
  }
  const std::size_t blanks = scan::Blanks(s, end);
  const bool with_h = scan::WordAt(s, end + blanks, "h");
  if (!with_h && !(swiss && h.length == 2)) return 0;
  minute = m.value;
  return with_h ? end + blanks + 1 : end;
}

std::optional<Said> ClockTime(std::string_view s, std::size_t i, bool swiss) {
  const scan::Number h = scan::ReadNumber(s, i, 2);
  std::size_t j = i + h.length;
  // An hour above 23 ends the search at once.
  if (h.length == 0 || h.value > 23) return std::nullopt;
  Said said;
  // The span covers only the hour digits; the blanks and "heures" stay outside it.
  if (IsChar(s, j, ' ') && IsChar(s, j + scan::Blanks(s, j), 'h') &&
      (scan::WordAt(s, j + scan::Blanks(s, j), "heures") ||
       scan::WordAt(s, j + scan::Blanks(s, j), "heure"))) {
    // "9 heures", "9 heures 05": the minutes are joined to it later
    said.kind = Said::Kind::kHour;
    said.begin = i;
    said.end = j;
    said.time.hour = h.value;
    return said;
  }
  int point_minute = 0;
  if (const std::size_t end = PointTime(s, j, h, swiss, point_minute); end != 0) {
    said.time.minute = point_minute;
    j = end;
  } else if (IsChar(s, j, ':')) {
    const scan::Number m = scan::ReadNumber(s, ++j, 2);
    if (m.length != 2 || m.value > 59) return std::nullopt;
    said.time.minute = m.value;
    j += 2;
    if (IsChar(s, j, ':') && scan::At(s, j + 1, scan::IsDigit)) {
      const scan::Number sec = scan::ReadNumber(s, j + 1, 2);
      if (sec.length != 2 || sec.value > 59) return std::nullopt;
      said.time.second = sec.value;
      said.time.seconds_shown = true;
      j += 3;
    }
    if (!scan::NumberEnds(s, j)) return std::nullopt;
  } else {
    // One blank is allowed before and after the h or H. Minutes are taken only when they are two
    // digits with nothing word-like after them, so "15h05" and "15 h 05" carry minutes, while
    // "15h" and "15 h" are whole hours.
    if (IsChar(s, j, ' ')) ++j;
    if (!IsChar(s, j, 'h') && !IsChar(s, j, 'H')) return std::nullopt;
    ++j;
    const std::size_t at = IsChar(s, j, ' ') ? j + 1 : j;
    const scan::Number m = scan::ReadNumber(s, at, 2);
    if (m.length == 2 && m.value <= 59 && scan::NumberEnds(s, at + 2) &&
        !scan::At(s, at + 2, scan::IsWordByte)) {
      said.time.minute = m.value;
      j = at + 2;
    } else if (scan::At(s, j, [](char c) { return scan::IsDigit(c) || scan::IsWordByte(c); })) {
      return std::nullopt;  // "15h5", "15 heures", "15 hommes"
    }
  }
  said.begin = i;
  said.end = j;
  said.time.hour = h.value;
  return said;
}

// 01/02/2003, 1/2/03, 01.02.2003: the day first.
std::optional<Said> NumericDate(std::string_view s, std::size_t i) {
  // Day, month and year share one separator, '/' or '.'. The year, of two or four digits, goes
  // through WindowYear, and a day such as 31/02/2003 is rejected by ValidDay.
  const scan::Number d = scan::ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  if (d.length == 0 || !(IsChar(s, j, '/') || IsChar(s, j, '.'))) return std::nullopt;
  const char sep = s[j];
  const scan::Number m = scan::ReadNumber(s, ++j, 2);
  j += m.length;
  if (m.length == 0 || !IsChar(s, j, sep)) return std::nullopt;
  const scan::Number y = scan::ReadNumber(s, ++j, 4);
  j += y.length;
  if ((y.length != 2 && y.length != 4) || !scan::NumberEnds(s, j)) return std::nullopt;
  const int year = scan::WindowYear(y);
  if (!scan::ValidDay(year, m.value, d.value)) return std::nullopt;
  return TypedDate(i, j, year, m.value, d.value);
}

// A month's name at `i`, its first letter perhaps a capital, that no letter
// follows: the month and the bytes of its name.
// Its abbreviation with a point ("févr.") is taken too.
std::optional<std::pair<int, std::size_t>> MonthName(std::string_view s, std::size_t i) {
  if (i >= s.size()) return std::nullopt;
  // Only an ASCII capital is lowered. Each month name starts with an ASCII letter, so comparing
  // the first byte picks the candidates.
  const char first = s[i] >= 'A' && s[i] <= 'Z' ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
  for (int m = 0; m < 12; ++m) {
    if (At(kMonths, m)[0] != first) continue;
    // The full name is tried before the abbreviation. An abbreviation counts only with its point,
    // which is taken, so "févr." takes six bytes. "mai", whose abbreviation is the whole name,
    // needs no point.
    for (std::string_view name : {At(kMonths, m), At(kMonthAbbreviations, m)}) {
      const bool abbreviation = name.size() < At(kMonths, m).size();
      if (first == name[0] && s.substr(i + 1, name.size() - 1) == name.substr(1) &&
          !scan::At(s, i + name.size(), scan::IsWordByte) &&
          (!abbreviation || IsChar(s, i + name.size(), '.'))) {
        return std::pair{m + 1, name.size() + (abbreviation ? 1 : 0)};
      }
    }
  }
  return std::nullopt;
}

// "lun.", "févr.": an abbreviation with its point, said in full.
std::optional<Said> Abbreviation(std::string_view s, std::size_t i) {
  // A word byte before the start rejects a match inside a word.
  if (i > 0 && scan::IsWordByte(s[i - 1])) return std::nullopt;
  // Every abbreviation has three to five bytes before its point.
  std::size_t point = i;
  while (point < s.size() && point - i < 6 && scan::IsWordByte(s[point])) ++point;
  if (point - i < 3 || !IsChar(s, point, '.')) return std::nullopt;
  // Weekday abbreviations are tried before months, and each span includes the point: "lun."
  // becomes WeekdayCode(1).
  for (int d = 0; d < 7; ++d) {
    const std::string_view name = At(kWeekdayAbbreviations, d);
    if (scan::WordAt(s, i, name) && IsChar(s, i + name.size(), '.')) {
      return NumberSaid(Said::Kind::kWord, i, i + name.size() + 1, WeekdayCode(d));
    }
  }
  // A month counts only when the last byte taken is its point, so "mars." is left alone, as its
  // name has no shorter form.
  if (const auto month = MonthName(s, i); month && IsChar(s, i + month->second - 1, '.')) {
    return NumberSaid(Said::Kind::kWord, i, i + month->second, MonthCode(month->first));
  }
  return std::nullopt;
}

// "1er", "1re", "1ère", "2e", "2ème", "21e": ordinals.
std::optional<Said> Ordinal(std::string_view s, std::size_t i) {
  const scan::Number n = scan::ReadNumber(s, i, 4);
  if (n.length == 0 || n.value == 0) return std::nullopt;
  const std::size_t j = i + n.length;
  // The byte after the digits must be e, r or the first byte of a non-ASCII suffix. Suffixes are
  // then tried in order, each needing no word byte after it.
  if (!scan::At(s, j, [](char c) {
        return c == 'e' || c == 'r' || static_cast<unsigned char>(c) >= 0x80;
      })) {
    return std::nullopt;
  }
  bool feminine = false;
  std::size_t end = 0;
  for (std::string_view suffix : {"er", "re", "ère", "e", "ème", "ᵉ"}) {
    if (s.substr(j, suffix.size()) == suffix && !scan::At(s, j + suffix.size(), scan::IsWordByte)) {
      const bool first = suffix == "er" || suffix == "re" || suffix == "ère";
      // "1e" as people also write it: "premier", or "première" before a
      // feminine noun.
      const bool loose_first = n.value == 1 && (suffix == "e" || suffix == "ᵉ");
      // The suffixes er, re and ère go only with 1, and the others only with larger numbers,
      // except that 1e and 1ᵉ are accepted too. "2er" and "1ème" are not ordinals.
      if (first != (n.value == 1) && !loose_first) continue;
      end = j + suffix.size();
      // For a loose 1e the gender comes from the next word through IsFeminine. Otherwise every
      // suffix except "er" sets feminine.
      feminine = loose_first ? IsFeminine(scan::NextWord(s, end)) : suffix != "er";
      break;
    }
  }
  if (end == 0) return std::nullopt;
  Said said = NumberSaid(Said::Kind::kOrdinal, i, end, n.value);
  said.feminine = feminine;
  return said;
}

// 1er février, 20 janvier 2003, 5 févr. 2026.
std::optional<Said> NamedDate(std::string_view s, std::size_t i) {
  const scan::Number d = scan::ReadNumber(s, i, 2);
  std::size_t j = i + d.length;
  if (d.length == 0) return std::nullopt;
  // "er" is skipped only after the number 1, so "2er mai" finds nothing. At least one blank must
  // come before the month.
  if (d.value == 1 && s.substr(j, 2) == "er") j += 2;
  const std::size_t blanks = scan::Blanks(s, j);
  if (blanks == 0) return std::nullopt;
  const auto month = MonthName(s, j + blanks);
  if (!month) return std::nullopt;
  j += blanks + month->second;
  const std::size_t before_year = scan::Blanks(s, j);
  if (before_year > 0) {
    const scan::Number y = scan::ReadNumber(s, j + before_year, 4);
    const std::size_t end = j + before_year + y.length;
    // A four-digit year that is not followed by ':' is kept only if the day exists in it.
    // Otherwise the date ends after the month with year 0, as for "29 février 2023" when
    // ValidDayAnyYear accepts that day.
    if (y.length == 4 && scan::NumberEnds(s, end) && !IsChar(s, end, ':') &&
        scan::ValidDay(y.value, month->first, d.value)) {
      return TypedDate(i, end, y.value, month->first, d.value);
    }
  }
  if (!scan::ValidDayAnyYear(month->first, d.value)) return std::nullopt;
  return TypedDate(i, j, 0, month->first, d.value);
}

// The words for 1 .. 99 of each way of counting, made once.
std::string_view BelowHundredWords(int n, FrenchNumbers numbers, bool feminine) {
  using Table = std::array<std::string, 100>;
  // Six tables of 100 entries are built on the first call and indexed by way * 2 + feminine. The
  // lookup below picks way 2 whenever huitante is set, way 1 for septante alone, and way 0
  // otherwise. Entry 0 stays empty; callers pass only 1..99, and the returned views point into
  // this static storage.
  static const std::array<Table, 6> kTables = [] {
    std::array<Table, 6> tables;
    for (std::size_t t = 0; t < tables.size(); ++t) {
      const FrenchNumbers way{t / 2 >= 1, t / 2 == 2};
      for (int k = 1; k < 100; ++k) {
        tables[t][static_cast<std::size_t>(k)] = BelowHundred(k, way, t % 2 == 1);
      }
    }
    return tables;
  }();
  const std::size_t way = numbers.huitante ? 2 : numbers.septante ? 1 : 0;
  return kTables[way * 2 + (feminine ? 1 : 0)][static_cast<std::size_t>(n)];
}

}  // namespace

std::string FrenchCardinal(int n, FrenchNumbers numbers, bool feminine) {
  std::string out;
  AppendFrenchCardinal(out, n, numbers, feminine);
  return out;
}

// Appends to out without clearing it. Zero, and 1..99, come straight from the words; larger
// numbers split into thousands, hundreds and the rest. Only the rest takes the feminine, so 1201
// in the feminine gives "mille deux cent une".
void AppendFrenchCardinal(std::string& out, int n, FrenchNumbers numbers, bool feminine) {
  if (n == 0) {
    out += At(kOnes, 0);
    return;
  }
  if (n < 100) {
    out += BelowHundredWords(n, numbers, feminine);
    return;
  }
  const std::size_t start = out.size();
  // blank adds a space only once this call has written something, so 200 starts with "deux" and
  // not with a space, whatever out held before.
  const auto blank = [&out, start] {
    if (out.size() != start) out += ' ';
  };
  const int thousands = n / 1000, hundreds = n % 1000 / 100, rest = n % 100;
  if (thousands > 0) {
    // A thousands count of 1 is plain "mille". Others recurse in the masculine: 80000 gives
    // "quatre-vingt mille" and 200000 "deux cent mille" once the final s is dropped.
    if (thousands != 1) {
      AppendFrenchCardinal(out, thousands, numbers, false);
      // "mille" does not vary, nor do "vingt" and "cent" before it
      if (out.ends_with("vingts") || out.ends_with("cents")) out.pop_back();
      out += ' ';
    }
    out += "mille";
  }
  if (hundreds > 0) {
    blank();
    if (hundreds == 1) {
      out += "cent";
    } else {
      out += At(kOnes, hundreds);
      // Cent takes an s only when it ends the number: 300 is "trois cents" and 301 "trois cent
      // un".
      out += rest == 0 ? std::string_view(" cents") : std::string_view(" cent");
    }
  }
  if (rest > 0) {
    blank();
    out += BelowHundredWords(rest, numbers, feminine);
  }
}

std::string FrenchTime(const TimeValue& t, FrenchNumbers numbers) {
  std::string out;
  AppendFrenchTime(out, t, numbers);
  return out;
}

void AppendFrenchTime(std::string& out, const TimeValue& t, FrenchNumbers numbers) {
  // Hours 0 and 12 are "minuit" and "midi". With a marker, afternoon hours fold down by 12, so
  // 15:00 gives "trois heures de l'après-midi".
  if (t.hour == 0) {
    out += "minuit";
  } else if (t.hour == 12) {
    out += "midi";
  } else {
    AppendFrenchHour(out, t.marker && t.hour > 12 ? t.hour - 12 : t.hour, numbers);
  }
  // When seconds are shown and not 0, the time switches to counted units: 15:05:20 gives "quinze
  // heures, cinq minutes et vingt secondes". Otherwise the minutes follow as a bare feminine
  // number, as in "quinze heures cinq".
  if (t.seconds_shown && t.second != 0) {
    if (t.minute != 0) {
      out += ", ";
      AppendCount(out, t.minute, numbers, "minute");
    }
    out += " et ";
    AppendCount(out, t.second, numbers, "seconde");
  } else if (t.minute != 0) {
    out += ' ';
    AppendFrenchCardinal(out, t.minute, numbers, true);
  }
  // The period of the day is added only with a marker and an hour other than 0 or 12, which are
  // already said as midnight and noon.
  if (t.marker && t.hour % 12 != 0) {
    out += t.hour < 12   ? std::string_view(" du matin")
           : t.hour < 18 ? std::string_view(" de l'après-midi")
                         : std::string_view(" du soir");
  }
}

std::string FrenchHour(int hour, FrenchNumbers numbers) {
  std::string out;
  AppendFrenchHour(out, hour, numbers);
  return out;
}

void AppendFrenchHour(std::string& out, int hour, FrenchNumbers numbers) {
  // The hour counts in the feminine and takes "heures" above one: 1 gives "une heure", 21 "vingt
  // et une heures", and 0 "zéro heure".
  AppendFrenchCardinal(out, hour, numbers, true);
  out += hour > 1 ? std::string_view(" heures") : std::string_view(" heure");
}

std::string FrenchDate(const DateValue& d, FrenchNumbers numbers) {
  std::string out;
  AppendFrenchDate(out, d, numbers);
  return out;
}

void AppendFrenchDate(std::string& out, const DateValue& d, FrenchNumbers numbers) {
  // The first of the month is "premier"; every other day is its cardinal, as in "vingt janvier
  // deux mille trois".
  if (d.day == 1) {
    out += "premier";
  } else {
    AppendFrenchCardinal(out, d.day, numbers);
  }
  out += ' ';
  out += At(kMonths, d.month - 1);
  if (d.year_shown) {
    out += ' ';
    AppendFrenchCardinal(out, d.year, numbers);
  }
}

void FindFrench(std::string_view text, std::size_t from, std::size_t to, std::vector<Said>& found,
                bool swiss) {
  // Order matters here: a numeric date is tried before a clock time, a date with a month name
  // before an ordinal so that "1er février" stays one date, and an ordinal before a plain count,
  // which is the last resort.
  scan::FindSaid(
      text, from, to, found,
      [&](std::string_view s, std::size_t i) -> std::optional<Said> {
        if (s[i] == '-') return scan::ReadCount(s, i);
        if (!scan::IsDigit(s[i])) {
          return scan::IsWordByte(s[i]) ? Abbreviation(s, i) : std::nullopt;
        }
        if (!scan::NumberMayStart(s, i)) return std::nullopt;
        std::optional<Said> said = scan::IsoDate(s, i);
        if (!said) said = NumericDate(s, i);
        if (!said) said = ClockTime(s, i, swiss);
        if (!said) said = NamedDate(s, i);
        if (!said) said = Ordinal(s, i);
        if (!said) said = scan::ReadCount(s, i);
        return said;
      },
      scan::Letters::kAbbreviations);
}

std::string FrenchCount(int n, FrenchNumbers numbers, std::string_view noun) {
  std::string out;
  AppendFrenchCount(out, n, numbers, noun);
  return out;
}

void AppendFrenchCount(std::string& out, int n, FrenchNumbers numbers, std::string_view noun) {
  // A negative count is said as "moins" before its magnitude, and the gender follows the noun, so
  // -1 before "heure" gives "moins une".
  if (n < 0) {
    out += "moins ";
    AppendFrenchCount(out, -n, numbers, noun);
    return;
  }
  AppendFrenchCardinal(out, n, numbers, IsFeminine(noun));
}

std::string FrenchOrdinal(int n, FrenchNumbers numbers, bool feminine) {
  // Only 1 has its own words and a gender. Other ordinals are built from FrenchCardinal: 5 gives
  // "cinquième", 9 "neuvième", 4 "quatrième" once its e is dropped, 80 "quatre-vingtième" once its
  // s is dropped, and 21 "vingt et unième".
  if (n == 1) return feminine ? "première" : "premier";
  std::string out = FrenchCardinal(n, numbers);
  if (out.ends_with("cinq")) return out + "uième";
  if (out.ends_with("neuf")) return out.substr(0, out.size() - 1) + "vième";
  if (out.ends_with("vingts") || out.ends_with("cents")) out.pop_back();
  if (out.ends_with("e")) out.pop_back();
  return out + "ième";
}

// Sunday is 0, and months run from 1 to 12.
std::string_view FrenchWeekday(int sunday_first) { return At(kWeekdays, sunday_first); }
std::string_view FrenchMonth(int month) { return At(kMonths, month - 1); }

}  // namespace quenvik::spoken
