#include "spoken/cldr_language.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "dates/cldr.h"
#include "dates/format.h"
#include "spoken/basque.h"
#include "spoken/counts.h"
#include "spoken/date_abbreviations.h"
#include "spoken/date_ordinals.h"
#include "spoken/day_ordinals.h"
#include "spoken/japanese.h"
#include "spoken/number_rules.h"
#include "spoken/ordinal_words.h"
#include "spoken/persian_ordinals.h"
#include "spoken/scan.h"
#include "spoken/thai.h"
#include "spoken/turkic_numbers.h"
#include "text/text_util.h"

namespace quenvik::spoken {

std::string BaseLanguage(std::string_view voice_language) {
  std::string base;
  for (char c : voice_language.substr(0, voice_language.find_first_of("-_.@"))) {
    base += text::AsciiLower(c);
  }
  return base == "cmn" ? "zh" : base;
}

bool ReadsNotItsRegionsScript(std::string_view voice_language) {
  // glibc writes Chuvash names in Latin letters, which the Chuvash voice
  // reads as English; the Cherokee voice reads neither the syllabary of its
  // region's names nor digits; the Konkani voice spells out the vowel signs
  // of every Devanagari word ("दोन" as "do-kaar n").
  const std::string base = BaseLanguage(voice_language);
  return base == "cv" || base == "chr" || base == "kok";
}

std::string WithoutAbbreviations(std::string_view p) {
  std::string out;
  out.reserve(p.size());
  for (std::size_t i = 0; i < p.size();) {
    if (static_cast<unsigned char>(p[i]) >= 0x80) {
      // Letters outside ASCII need no quotes: "y թ. MMMM".
      std::size_t end = i;
      while (end < p.size() && static_cast<unsigned char>(p[end]) >= 0x80) ++end;
      if (end < p.size() && p[end] == '.' && (i == 0 || p[i - 1] == ' ')) {
        i = end + 1;
        if (!out.empty() && out.back() == ' ') {
          out.pop_back();
        } else if (i < p.size() && p[i] == ' ') {
          ++i;
        }
      } else {
        out.append(p.substr(i, end - i));
        i = end;
      }
      continue;
    }
    if (p[i] != '\'') {
      out += p[i++];
      continue;
    }
    // A quoted literal ('' is a quote character): up to its closing quote.
    std::size_t end = i + 1;
    while (end < p.size() && p[end] != '\'') ++end;
    const bool closed = end < p.size();
    const std::string_view literal = p.substr(i + 1, closed ? end - i - 1 : p.size() - i - 1);
    const bool abbreviation = closed && !literal.empty() && end + 1 < p.size() && p[end + 1] == '.';
    if (!abbreviation) {
      out += p.substr(i, closed ? end + 1 - i : p.size() - i);
      i = closed ? end + 1 : p.size();
      continue;
    }
    i = end + 2;  // past the quote and the point
    bool joined = false;
    for (std::string_view blank : {" ", "\u00a0", "\u202f"}) {
      if (!joined && out.ends_with(blank)) {
        out.resize(out.size() - blank.size());
        joined = true;
      }
    }
    for (std::string_view blank : {" ", "\u00a0", "\u202f"}) {
      if (!joined && p.substr(i).starts_with(blank)) {
        i += blank.size();
        joined = true;
      }
    }
  }
  return out;
}

namespace {

bool HasAsciiLetter(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return scan::IsAsciiLetter(c); });
}

// The script of the letter at `i`, roughly: 1 for Latin, 2 for Chinese,
// Japanese and Korean together, else its block of 128 code points (which
// sets the Indic scripts apart); 0 for an ASCII character that is no letter.
std::uint32_t Block(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return scan::IsAsciiLetter(s[i]) ? 1 : 0;
  const std::size_t n = text::Utf8Length(s, i);
  std::uint32_t cp = n == 2 ? c & 0x1Fu : n == 3 ? c & 0x0Fu : c & 0x07u;
  for (std::size_t k = 1; k < n && i + k < s.size(); ++k) {
    cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  }
  if (cp < 0x250) return 1;
  if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7FF) ||
      (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) {
    return 2;
  }
  return 3 + (cp >> 7);
}

// Whether every letter of `literal` is from a block that `names` write in:
// no word of another script ("'at'" among Assamese names, "'ते'" among
// Sindhi ones), which the voice would read in another language.
bool SameScript(std::string_view literal, const std::vector<std::string_view>& names) {
  for (std::size_t i = 0; i < literal.size(); i += text::Utf8Length(literal, i)) {
    const std::uint32_t block = Block(literal, i);
    if (block == 0) continue;
    bool found = false;
    for (std::string_view name : names) {
      for (std::size_t k = 0; k < name.size() && !found; k += text::Utf8Length(name, k)) {
        found = Block(name, k) == block;
      }
      if (found) break;
    }
    if (!found) return false;
  }
  return true;
}

// The combined pattern made fit to be read aloud: quoted words of another
// script than the region's names left out, a slash between the date and the
// time a comma, and with `twenty_four` the markers left out and every hour on
// the 24-hour clock.
std::string FitToSay(std::string_view p, const std::vector<std::string_view>& names,
                     bool twenty_four) {
  std::string out;
  for (std::size_t i = 0; i < p.size();) {
    if (p[i] == '\'') {
      std::size_t end = p.find('\'', i + 1);
      if (end == std::string_view::npos) end = p.size() - 1;
      const std::string_view quoted = p.substr(i, end + 1 - i);
      if (!SameScript(quoted, names)) {
        if (!out.empty() && out.back() == ' ') out.pop_back();
      } else {
        out += quoted;
      }
      i = end + 1;
    } else if (static_cast<unsigned char>(p[i]) >= 0x80) {
      // A word of letters outside the ASCII range needs no quotes.
      std::size_t end = i;
      while (end < p.size() && static_cast<unsigned char>(p[end]) >= 0x80) ++end;
      const std::string_view word = p.substr(i, end - i);
      if (SameScript(word, names)) {
        out += word;
      } else if (!out.empty() && out.back() == ' ') {
        out.pop_back();
      }
      i = end;
    } else if (p[i] == '/') {
      out += ", ";
      ++i;
    } else if (twenty_four && (p[i] == 'a' || p[i] == 'b' || p[i] == 'B')) {
      while (i < p.size() && (p[i] == 'a' || p[i] == 'b' || p[i] == 'B')) ++i;
      if (!out.empty() && out.back() == ' ') {
        out.pop_back();
      } else if (i < p.size() && p[i] == ' ') {
        ++i;
      }
    } else if (twenty_four && (p[i] == 'h' || p[i] == 'K')) {
      out += 'H';
      ++i;
    } else {
      out += p[i++];
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

// The words a language says the time with, before it ("Son las", "Сейчас"),
// in its own script. The hour one and the plural of the others come out
// right in the words ("Son las una" -> "Es la una": spoken/number_rules.cc).
struct ItIs {
  std::string_view language;
  std::string_view words;  // with the blank after them where the language writes one
};
constexpr ItIs kItIs[] = {
    {"af", "Dit is "},         {"ar", "الساعة الآن "},   {"az", "Saat "},
    {"be", "Зараз "},          {"bg", "Часът е "},       {"bn", "এখন সময় "},
    {"bs", "Sada je "},        {"ca", "Són les "},       {"cs", "Je "},
    {"da", "Klokken er "},     {"el", "Η ώρα είναι "},   {"es", "Son las "},
    {"fa", "ساعت "},           {"fi", "Kello on "},      {"gu", "અત્યારે સમય "},
    {"hi", "अभी समय है "},      {"hr", "Sada je "},       {"hu", "Most "},
    {"id", "Sekarang pukul "}, {"is", "Klukkan er "},    {"it", "Sono le "},
    {"ka", "ახლა "},           {"kk", "Қазір сағат "},   {"kn", "ಈಗ ಸಮಯ "},
    {"ko", "지금은 "},         {"ky", "Азыр саат "},     {"lb", "Et ass "},
    {"lt", "Dabar "},          {"lv", "Pulkstenis ir "}, {"mk", "Сега е "},
    {"ml", "ഇപ്പോൾ സമയം "},     {"mr", "आता वेळ "},        {"ms", "Sekarang pukul "},
    {"nb", "Klokka er "},      {"nl", "Het is "},        {"pa", "ਹੁਣ ਸਮਾਂ "},
    {"pl", "Jest godzina "},   {"pt", "São "},           {"ro", "Este ora "},
    {"ru", "Сейчас "},         {"sl", "Ura je "},        {"sq", "Ora është "},
    {"sv", "Klockan är "},     {"sw", "Sasa ni "},       {"ta", "இப்போது நேரம் "},
    {"te", "ఇప్పుడు సమయం "},    {"th", "เวลา "},          {"tk", "Sagat "},
    {"tr", "Saat "},           {"uk", "Зараз "},         {"ur", "اس وقت "},
    {"uz", "Hozir soat "},     {"vi", "Bây giờ là "},    {"yue", "而家係"},
    {"zh", "现在是"},
};

// Languages that say the verb after the time instead ("Hamabostak eta
// hogeita hamar dira"), with the blank before it.
constexpr ItIs kItIsAfter[] = {{"eu", " dira"}};

// The time fields of a CLDR date-time pattern ("H:mm", "a h:mm"): from the
// first field of the time to the last, outside quotes.
std::string TimeOf(std::string_view p) {
  std::size_t first = std::string_view::npos, last = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '\'') quoted = !quoted;
    if (quoted || std::string_view("HhKkmsabB").find(p[i]) == std::string_view::npos) continue;
    if (first == std::string_view::npos) first = i;
    last = i;
  }
  return first == std::string_view::npos ? std::string()
                                         : std::string(p.substr(first, last + 1 - first));
}

// The full date of a CLDR date-time pattern whose time fields are `time`:
// the side of the time that holds the date, without the words that join the
// two ("'в'", "'alle' 'ore'", "को", ", "). One lookup less than asking ICU for
// the full date again.
std::string DateOf(std::string_view p, std::string_view time) {
  const std::size_t at = time.empty() ? std::string_view::npos : p.find(time);
  if (at == std::string_view::npos) return {};
  std::string_view before = p.substr(0, at), after = p.substr(at + time.size());
  const auto has_date = [](std::string_view s) {
    return s.find_first_of("dMLyEc") != std::string_view::npos;
  };
  if (has_date(after)) {
    // The time first ("'lúc' HH:mm EEEE, d MMMM, y").
    while (!after.empty() && (after.front() == ' ' || after.front() == ',' ||
                              after.front() == '/' || after.front() == '\'')) {
      if (after.front() == '\'') {
        const std::size_t close = after.find('\'', 1);
        if (close == std::string_view::npos) return {};
        after.remove_prefix(close + 1);
      } else {
        after.remove_prefix(1);
      }
    }
    return std::string(after);
  }
  for (bool more = true; more && !before.empty();) {
    const char c = before.back();
    if (c == ' ' || c == ',' || c == '(' ||
        c == '/') {  // "... EEEE (HH:mm)", "d MMMM y, EEEE/HH:mm"
      before.remove_suffix(1);
    } else if (c == '\'') {
      const std::size_t open = before.substr(0, before.size() - 1).rfind('\'');
      if (open == std::string_view::npos) return {};
      before.remove_suffix(before.size() - open);
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      // A joining word of letters outside ASCII ("को", "στις"), or a blank
      // that does not break.
      std::size_t start = before.size();
      while (start > 0 && static_cast<unsigned char>(before[start - 1]) >= 0x80) --start;
      more = start > 0 && before[start - 1] == ' ';
      if (more) before.remove_suffix(before.size() - start);
    } else {
      more = false;
    }
  }
  return has_date(before) ? std::string(before) : std::string();
}

}  // namespace

std::string CldrDefaultTemplate(const dates::RegionalSettings& rs,
                                std::string_view voice_language) {
  const std::string base = BaseLanguage(voice_language);
  if (base.empty() || base == "en" || base == "de" || base == "fr" ||
      ReadsNotItsRegionsScript(voice_language)) {
    return {};
  }
  if (BaseLanguage(rs.cldr_locale) != base) return {};
  // Japanese is said in kana from the values (spoken/japanese.h).
  if (base == "ja") return std::string(JapaneseDefaultTemplate());
  const std::string date_time = dates::CldrDateTimePattern(rs.cldr_locale);
  const std::string time = TimeOf(date_time);
  const std::string date = DateOf(date_time, time);
  if (time.empty() || date.empty()) return {};
  // Markers that the voice would read as letters or as an abbreviation
  // ("PM", "म.नं.").
  std::vector<std::string_view> names(rs.month_names.begin(), rs.month_names.end());
  names.insert(names.end(), rs.day_names.begin(), rs.day_names.end());
  const auto letters = [](const std::string& m) {
    return HasAsciiLetter(m) || m.find('.') != std::string::npos;
  };
  const bool twenty_four = letters(rs.am) || letters(rs.pm);
  const auto ours = [&](const std::string& cldr) {
    return dates::ConvertCldrPattern(FitToSay(WithoutAbbreviations(cldr), names, twenty_four))
        .pattern;
  };
  const std::string said_time = ours(time), said_date = ours(date);
  if (said_time.empty() || said_date.empty() ||
      (said_time + said_date).find_first_of("<>") != std::string::npos) {
    return {};
  }
  // The time first, as a clock is asked for it, then the date.
  std::string out;
  for (const ItIs& it : kItIs) {
    if (it.language == base) out = it.words;
  }
  out += "<" + said_time + ">";
  for (const ItIs& it : kItIsAfter) {
    if (it.language == base) out += it.words;
  }
  return out + ", <" + said_date + ">";
}

}  // namespace quenvik::spoken

namespace quenvik::spoken {
namespace {

using dates::Piece;
using dates::PieceKind;

bool IsDateField(PieceKind k) {
  return k == PieceKind::kDay || k == PieceKind::kMonth || k == PieceKind::kYear;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Text that may stand between the fields of one numeric time or date.
bool IsJoint(std::string_view s) {
  return !s.empty() && s.find_first_not_of(" .-/:,") == std::string_view::npos;
}

// Whether `text` (blanks around it aside) is the word right after `key` in
// `format`: "분" after "{m}" in "{h} 시 {m} 분".
bool SaidAfter(std::string_view format, std::string_view key, std::string_view text) {
  const std::size_t at = format.find(key);
  if (at == std::string_view::npos) return false;
  std::string_view word = format.substr(at + key.size());
  const auto trim = [](std::string_view& w) {
    while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
    const std::size_t end = w.find(' ');
    if (end != std::string_view::npos) w = w.substr(0, end);
  };
  trim(word);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return !word.empty() && word.find('{') == std::string_view::npos && text == word;
}

// `format` with {h}, {m} and {s} replaced.
std::string Fill(std::string_view format, std::string_view h, std::string_view m,
                 std::string_view s = {}) {
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    const std::string_view key = format.substr(i, 3);
    if (key == "{h}" || key == "{m}" || key == "{s}") {
      out += key[1] == 'h' ? h : key[1] == 'm' ? m : s;
      i += 3;
    } else {
      out += format[i++];
    }
  }
  return out;
}

// Words as the voice should get them: blanks as blanks, without abbreviations of one to three
// letters and a point ("թ.", "г.", "kl."), which it would read as letters;
// with a blank for a point that joins a suffix to a number ("2003.eko"), and
// one point for several.
std::string Sayable(std::string_view original) {
  // Blanks that do not break a line are blanks to the voice.
  std::string blanks(original);
  for (std::string_view blank : {"\u00a0", "\u202f"}) {
    for (std::size_t at = blanks.find(blank); at != std::string::npos;
         at = blanks.find(blank, at)) {
      blanks.replace(at, blank.size(), " ");
    }
  }
  const std::string_view text = blanks;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '.') {
      if (!out.empty() && out.back() == '.') {
        ++i;
      } else if (!out.empty() && scan::IsDigit(out.back()) && i + 1 < text.size() &&
                 scan::IsWordByte(text[i + 1])) {
        out += ' ';
        ++i;
      } else {
        out += text[i++];
      }
      continue;
    }
    if (!scan::IsWordByte(c)) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    std::size_t letters = 0;
    while (end < text.size() && scan::IsWordByte(text[end])) {
      if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) ++letters;
      ++end;
    }
    const bool starts_word = i == 0 || text[i - 1] == ' ';
    if (starts_word && letters <= 3 && end < text.size() && text[end] == '.') {
      i = end + 1;  // the abbreviation and its point, and one blank
      if ((out.empty() || out.back() == ' ') && i < text.size() && text[i] == ' ') {
        ++i;
      } else if (!out.empty() && out.back() == ' ' && (i == text.size() || text[i] == ',')) {
        out.pop_back();
      }
      continue;
    }
    out.append(text.substr(i, end - i));
    i = end;
  }
  return out;
}

// The words of one sentence.
class Speaker {
 public:
  Speaker(const dates::RegionalSettings& rs, const NumberRules* rules) : rs_(rs), rules_(rules) {}

  std::string Number(const char* rule_set, int n) const {
    if (rules_ == nullptr || rule_set == nullptr) return std::to_string(n);
    std::string words;
    if (rule_set[0] == '&') {
      words = Ours(rule_set, n);
    } else if (rule_set[0] != '%') {
      words = rule_set;  // a word of its own
    } else {
      // Every ICU rule set of the language is read at the first call.
      std::string sets = rule_set;
      for (const char* other :
           {rules_->day, rules_->first_day, rules_->year, rules_->year_from_2000, rules_->year_rest,
            rules_->hour, rules_->hour12, rules_->minute, rules_->month_number}) {
        if (other != nullptr && other[0] == '%') (sets += ' ') += other;
      }
      words = dates::CldrSpellOut(rs_.cldr_locale, sets, n);
    }
    return words.empty() ? std::to_string(n) : words;
  }
  // A day, hour or minutes: one said as the language's number one where it
  // has a word of its own ("één", not the article "een").
  std::string Small(const char* rule_set, int n) const {
    if (n == 1 && rules_ != nullptr && !rules_->one.empty()) return std::string(rules_->one);
    return Number(rule_set, n);
  }
  std::string Day(int day) const {
    if (rules_ == nullptr) return std::to_string(day);
    return Small(day == 1 && rules_->first_day != nullptr ? rules_->first_day : rules_->day, day);
  }
  // The year of a date.
  std::string Year(int year) const {
    if (rules_ == nullptr) return std::to_string(year);
    const char* set =
        year >= 2000 && rules_->year_from_2000 != nullptr ? rules_->year_from_2000 : rules_->year;
    std::string words;
    if (!rules_->hundreds.empty() && year >= 1100 && year < 2000) {
      words = Number(rules_->day, year / 100) + " " + std::string(rules_->hundreds);
      if (year % 100 != 0) words += " " + Number(rules_->day, year % 100);
    } else {
      words = Number(set, year);
    }
    if (!rules_->year_after.empty()) {
      words += ' ';
      words += rules_->year_after;
    }
    return words;
  }
  // Seconds after a time in digits: with the noun of the unit data ("15
  // 05, 7 sekundės"), else as `written` (two digits).
  std::string SecondsInDigits(int second, std::string_view written = {}) const {
    const UnitNames names = UnitNamesOf(rs_.cldr_locale, "second", second);
    const CountForm* form = nullptr;
    for (std::string_view category :
         {std::string_view(names.category), std::string_view("other")}) {
      for (const CountForm& f : names.forms) {
        if (form == nullptr && f.grammatical_case.empty() && f.category == category &&
            f.pattern.find("{0}") != std::string::npos) {
          form = &f;
        }
      }
    }
    // Not a symbol ("{0} s"), which the voice would read as a letter.
    if (form != nullptr) {
      std::string noun = form->pattern;
      noun.erase(noun.find("{0}"), 3);
      std::erase(noun, ' ');
      if (noun.size() <= 2 || noun.ends_with('.')) form = nullptr;
    }
    if (form == nullptr) {
      // The Tatar noun, which CLDR names not, in the singular after every
      // number ("9 секунд"); else the digits as written.
      if (BaseLanguage(rs_.cldr_locale) == "tt") return ", " + std::to_string(second) + " секунд";
      if (written.empty()) return (second < 10 ? " 0" : " ") + std::to_string(second);
      return " " + std::string(written);
    }
    // One and two in the noun's gender where ICU has it ("viena sekundė").
    std::string number = std::to_string(second);
    if ((second == 1 || second == 2) && !names.gender.empty()) {
      const std::string words =
          dates::CldrSpellOut(rs_.cldr_locale, "%spellout-cardinal-" + names.gender, second);
      if (!words.empty()) number = words;
    }
    std::string said = form->pattern;
    said.replace(said.find("{0}"), 3, number);
    return ", " + said;
  }

  // `words` of the number `n` of a `unit` of the clock followed by its noun
  // in the form the number asks for, where the language says it (`part`:
  // 'h', 'm' or 's' of `clock_nouns`).
  std::string WithClockNoun(char part, std::string_view unit, int n, std::string words) const {
    if (rules_->clock_nouns.find(part) == std::string_view::npos) return words;
    const UnitNames names = UnitNamesOf(rs_.cldr_locale, unit, n);
    for (std::string_view category :
         {std::string_view(names.category), std::string_view("other")}) {
      for (const CountForm& f : names.forms) {
        const std::size_t at = f.pattern.find("{0}");
        if (f.grammatical_case.empty() && f.category == category && at != std::string::npos) {
          return std::string(f.pattern).replace(at, 3, words);
        }
      }
    }
    return words;
  }

  // An hour and its minutes (and seconds); with `twelve`, the hour on the
  // 12-hour clock, whose marker is said apart.
  std::string Time(int hour, int minute, int second, bool seconds_shown, bool digits = false,
                   bool twelve = false) const {
    if (rules_ == nullptr || digits || rules_->clock_in_digits) {
      std::string out = std::to_string(hour) + (minute < 10 ? " 0" : " ") + std::to_string(minute);
      // Seconds of zero are not said.
      if (seconds_shown && second > 0) out += SecondsInDigits(second);
      return out;
    }
    if (rules_->own_clock != nullptr) {
      return rules_->own_clock(hour, minute,
                               [this](int n) { return Number("%spellout-cardinal", n); });
    }
    // Seconds of zero are not said: "doce horas", not "doce y cero cero".
    const bool seconds = seconds_shown && second > 0;
    std::string h;
    if (twelve && hour % 12 == 2 && !rules_->two_hours.empty()) {
      h = rules_->two_hours;  // "下午兩點"
    } else if (twelve) {
      h = Small(rules_->hour12 != nullptr ? rules_->hour12 : rules_->hour,
                hour % 12 == 0 ? 12 : hour % 12);
    } else if (rules_->hour12 != nullptr && hour >= 1 && hour <= 12) {
      h = Small(rules_->hour12, hour);  // "일곱 시" on either clock
    } else if (hour == 2 && !rules_->two_hours.empty()) {
      h = rules_->two_hours;
    } else {
      h = Small(rules_->hour, hour);
    }
    h = WithClockNoun('h', "hour", hour, std::move(h));
    std::string words;
    if (hour == 0 && minute == 0 && !seconds && !twelve && !rules_->midnight.empty()) {
      words = rules_->midnight;
    } else if (minute == 0) {
      words = Fill(hour == 1 && !rules_->one_hour.empty() ? rules_->one_hour : rules_->whole_hour,
                   h, "");
    } else {
      std::string m = Small(rules_->minute, minute);
      if (minute < 10 && !rules_->zero.empty()) m = std::string(rules_->zero) + " " + m;
      words = Fill(rules_->time, h, WithClockNoun('m', "minute", minute, std::move(m)));
    }
    if (seconds) {
      const std::string category = dates::CldrPluralCategory(rs_.cldr_locale, second);
      std::string_view form = category == "one"    ? rules_->second_one
                              : category == "few"  ? rules_->second_few
                              : category == "many" ? rules_->second_many
                                                   : std::string_view();
      if (form.empty()) form = rules_->second_other;
      if (!form.empty()) {
        words += ' ';
        words +=
            Fill(form, "", "",
                 WithClockNoun(
                     's', "second", second,
                     Small(rules_->second != nullptr ? rules_->second : rules_->minute, second)));
      }
    }
    return words;
  }

  // The region's long date of the day, with or without its year.
  std::string Date(int year, int month, int day, bool with_year) const {
    const dates::DateTime value = dates::DateTime::FromCivil(year, month, day, 0, 0);
    std::vector<Piece> pieces;
    std::string rendering;
    try {
      rendering = dates::FormatPieces(value, LongDate(), rs_, pieces);
    } catch (const std::exception&) {
      return std::to_string(day) + " " + rs_.MonthName(month, true, false) + " " +
             std::to_string(year);
    }
    // A date without its year: the year and the text that joins it to the
    // field before it (or, first, after it) go.
    if (!with_year) {
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != PieceKind::kYear) continue;
        std::size_t first = i, last = i;
        while (first > 0 && !IsDateField(pieces[first - 1].kind) &&
               pieces[first - 1].kind != PieceKind::kOther) {
          --first;
        }
        if (first == i || first == 0) {
          first = i;
          while (last + 1 < pieces.size() && !IsDateField(pieces[last + 1].kind) &&
                 pieces[last + 1].kind != PieceKind::kOther) {
            ++last;
          }
        }
        std::size_t at = 0, length = 0;
        for (std::size_t k = 0; k < first; ++k) at += pieces[k].length;
        for (std::size_t k = first; k <= last; ++k) length += pieces[k].length;
        rendering.erase(at, length);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                     pieces.begin() + static_cast<std::ptrdiff_t>(last + 1));
        break;
      }
    }
    std::string out;
    std::size_t at = 0;
    bool ordinal = false;  // a day was said as an ordinal: its point goes
    for (const Piece& p : pieces) {
      std::string_view text = std::string_view(rendering).substr(at, p.length);
      at += p.length;
      if (ordinal && text.starts_with('.')) text.remove_prefix(1);
      // "13-iyun": the hyphen of a day said in words is a blank.
      if (ordinal && text.starts_with('-')) {
        text.remove_prefix(1);
        if (!text.starts_with(',') && !text.starts_with(' ')) out += ' ';
      }
      ordinal = false;
      if (p.kind == PieceKind::kDay && AllDigits(text)) {
        if (rules_ != nullptr && !rules_->day_before.empty()) {
          (out += rules_->day_before) += ' ';
        }
        out += Day(day);
        ordinal = SaysDays();
      } else if (p.kind == PieceKind::kYear && text.size() == 4) {
        if (rules_ != nullptr && !rules_->year_before.empty()) {
          while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
          if (!out.empty()) out += ' ';
          (out += rules_->year_before) += ' ';
        }
        out += Year(year);
        ordinal = SaysYears();  // "2026." is said in the words
      } else if (p.kind == PieceKind::kMonth) {
        out += MonthAfterDay(text, month);
      } else {
        if (text.starts_with(',') && out.ends_with(' ')) out.pop_back();
        out += text;
      }
    }
    return Sayable(out);
  }

  // Whether days are said in words.
  bool SaysDays() const { return rules_ != nullptr && rules_->day != nullptr; }
  bool SaysYears() const { return rules_ != nullptr && rules_->year != nullptr; }

  // A month's name as it is said after its day ("kesäkuuta", "júna"); digits
  // as they are. `month`: 1..12.
  std::string MonthAfterDay(std::string_view name, int month) const {
    if (rules_ != nullptr && month >= 1 && month <= 12) {
      const auto m = static_cast<std::size_t>(month - 1);
      const std::string_view ours = MonthAfterDayName(rules_->language, month);
      if (!ours.empty() && (name == rs_.month_names[m] || name == rs_.standalone_month_names[m])) {
        return std::string(ours);
      }
    }
    if (rules_ != nullptr && rules_->cldr_month_after_day && month >= 1 && month <= 12) {
      const auto m = static_cast<std::size_t>(month - 1);
      if (name == rs_.month_names[m] || name == rs_.standalone_month_names[m]) {
        if (cldr_months_.empty()) cldr_months_ = dates::CldrMonthNames(rs_.cldr_locale);
        if (cldr_months_.size() > m) return cldr_months_[m];
      }
    }
    std::string out = MonthNumberSaid(name);
    if (rules_ == nullptr || rules_->month_after_day.empty() || name.empty() ||
        scan::IsDigit(name[0]) || name.ends_with(rules_->month_after_day)) {
      return out;
    }
    return out += rules_->month_after_day;
  }

  // A month's name with its number in words where the language writes one
  // in it ("tháng sáu" for "tháng 6").
  std::string MonthNumberSaid(std::string_view name) const {
    std::string out(name);
    if (rules_ == nullptr || rules_->month_number == nullptr) return out;
    const std::size_t at = out.find_first_of("0123456789");
    if (at == std::string::npos) return out;
    std::size_t end = at;
    int n = 0;
    while (end < out.size() && scan::IsDigit(out[end]) && n < 100) n = n * 10 + (out[end++] - '0');
    if (n < 1 || n > 12) return out;
    return out.replace(at, end - at, Number(rules_->month_number, n));
  }

  // What a tag leaves for the next one, where only blanks part them ("<d>
  // <mmmm>", "<ddddd> <ttttt>").
  struct Flow {
    bool after_day = false;   // the words ended with a day
    bool in_date = false;     // a day or month was said
    bool after_date = false;  // the words ended with a date
  };

  // The words of what one tag wrote; `flow` holds what the tag before left,
  // and is set to what this one leaves.
  std::string Tag(std::string_view rendering, const std::vector<Piece>& pieces,
                  const dates::DateTime& value, Flow& flow) const {
    std::vector<std::string_view> texts;
    std::size_t at = 0;
    for (const Piece& p : pieces) {
      texts.push_back(rendering.substr(at, p.length));
      at += p.length;
    }
    const auto joint = [&](std::size_t i) {
      return i < pieces.size() && (pieces[i].kind == PieceKind::kSeparator ||
                                   (pieces[i].kind == PieceKind::kText && IsJoint(texts[i])));
    };
    const auto is = [&](std::size_t i, PieceKind k) {
      return i < pieces.size() && pieces[i].kind == k;
    };
    std::string out;
    bool in_date = flow.in_date;      // a day or month came before: a year is a date's
    bool after_day = flow.after_day;  // the last field said was a day
    // A month follows: a year is a date's ("2026年6月", "2026. június").
    bool with_month = false;
    for (const Piece& p : pieces) with_month = with_month || p.kind == PieceKind::kMonth;
    // Where the words of the last date ended.
    std::size_t date_end = flow.after_date ? 0 : std::string::npos;
    for (std::size_t i = 0; i < pieces.size();) {
      const PieceKind k = pieces[i].kind;
      if (IsDateField(k)) {
        // A numeric date: day, month and perhaps year, each once, joined by
        // separators only.
        bool day = false, month = false, year = false, numeric_month = false;
        std::size_t last = i;
        for (std::size_t j = i;;) {
          bool& seen = pieces[j].kind == PieceKind::kDay     ? day
                       : pieces[j].kind == PieceKind::kMonth ? month
                                                             : year;
          if (seen) break;
          seen = true;
          if (pieces[j].kind == PieceKind::kMonth) numeric_month = AllDigits(texts[j]);
          last = j;
          std::size_t n = j + 1;
          while (joint(n)) ++n;
          if (n >= pieces.size() || !IsDateField(pieces[n].kind)) break;
          j = n;
        }
        static_cast<void>(numeric_month);
        if (day && month) {
          const std::string date = Date(value.year(), value.month(), value.day_of_month(), year);
          out += date;
          date_end = out.size();
          // The word after the year that the long date ends with, which the
          // tag writes after it too ("2026 ел"): said once.
          const std::string_view word = std::string_view(date).substr(date.rfind(' ') + 1);
          // Blanks that do not break a line are blanks too.
          const auto trimmed = [](std::string_view t) {
            for (bool more = true; more;) {
              more = false;
              for (std::string_view blank : {" ", "\u00a0", "\u202f"}) {
                if (t.starts_with(blank)) {
                  t.remove_prefix(blank.size());
                  more = true;
                }
              }
            }
            return t;
          };
          std::size_t next = last + 1;
          while (next < pieces.size() && trimmed(texts[next]).empty()) ++next;
          if (year && next < pieces.size() && !word.empty() && !scan::IsDigit(word[0])) {
            const std::string_view t = trimmed(texts[next]);
            if (t.starts_with(word) &&
                (t.size() == word.size() || !scan::IsWordByte(t[word.size()]))) {
              texts[next] = t.substr(word.size());
            }
          }
          // A point after a day said in words is heard in them ("június 1.").
          if (SaysDays() && pieces[last].kind == PieceKind::kDay && last + 1 < pieces.size() &&
              texts[last + 1].starts_with('.')) {
            texts[last + 1].remove_prefix(1);
          }
          in_date = true;
          i = last + 1;
          continue;
        }
      }
      if (k == PieceKind::kHour || k == PieceKind::kHour12) {
        std::size_t j = i + 1;
        while (joint(j)) ++j;
        if (is(j, PieceKind::kMinute)) {
          std::size_t last = j;
          std::size_t n = j + 1;
          // The words of minutes and seconds the time is said with, where the
          // region writes them too ("05분 00초"): said once.
          const bool minute_word = SaidAfter(rules_ != nullptr ? rules_->time : "", "{m}",
                                             n < texts.size() ? texts[n] : "");
          if (minute_word) last = n++;
          while (joint(n)) ++n;
          const bool seconds = is(n, PieceKind::kSecond);
          if (seconds) {
            last = n;
            if (n + 1 < texts.size() &&
                SaidAfter(rules_ != nullptr ? rules_->second_other : "", "{s}", texts[n + 1])) {
              last = n + 1;
            }
          }
          // A marker right after a 12-hour time goes: the time is said on the
          // 24-hour clock, as the voice would read the marker as letters.
          std::size_t marker = last + 1;
          while (marker < pieces.size() &&
                 ((pieces[marker].kind == PieceKind::kText &&
                   texts[marker].find_first_not_of(' ') == std::string_view::npos) ||
                  joint(marker))) {
            ++marker;  // blanks, or a joint ("09:05:07.PD")
          }
          const bool twelve = k == PieceKind::kHour12;
          // A time right after a date is set apart from its year: "dos mil
          // veintiséis, veinte y treinta".
          // An abbreviation between them goes ("2026 kl. 09.05").
          if (date_end != std::string::npos &&
              Sayable(std::string_view(out).substr(date_end)).find_first_not_of(' ') ==
                  std::string::npos) {
            out.resize(date_end);
            out += ", ";
          }
          // A marker before it that is an abbreviation ("సా.11.59"), which is
          // not said: the time is said on the 24-hour clock too.
          std::size_t before = i;
          while (before > 0 && pieces[before - 1].kind == PieceKind::kText &&
                 texts[before - 1].find_first_not_of(' ') == std::string_view::npos) {
            --before;
          }
          const bool unsaid_marker_before =
              twelve && before > 0 && pieces[before - 1].kind == PieceKind::kMarker &&
              Sayable(texts[before - 1]).find_first_not_of(' ') == std::string::npos;
          if (twelve && is(marker, PieceKind::kMarker)) {
            out += Time(value.hour(), value.minute(), value.second(), seconds, rules_ == nullptr);
            i = marker + 1;
          } else if (unsaid_marker_before) {
            out += Time(value.hour(), value.minute(), value.second(), seconds, rules_ == nullptr);
            i = last + 1;
          } else if (rules_ != nullptr) {
            // On the 12-hour clock after its marker ("오후 세 시 오 분").
            out += Time(value.hour(), value.minute(), value.second(), seconds, false, twelve);
            i = last + 1;
          } else {
            // Digits as written, joined by blanks: some voices read a colon
            // aloud; a joint of words ("18시 54분") stays. An hour's leading
            // zero and seconds of zero are not said ("07:05:00": "7 05").
            for (std::size_t p = i; p <= last; ++p) {
              std::string_view t = texts[p];
              if (seconds && pieces[p].kind == PieceKind::kSecond && IsJoint(texts[p - 1])) {
                // Seconds with their noun where the data name it.
                while (!out.empty() && out.back() == ' ') out.pop_back();
                if (value.second() > 0) out += SecondsInDigits(value.second(), t);
                break;
              }
              if (p == i && t.size() == 2 && t[0] == '0') t.remove_prefix(1);
              out += p > i && IsJoint(t) ? std::string_view(" ") : t;
            }
            i = last + 1;
          }
          date_end = std::string::npos;
          continue;
        }
      }
      const auto weekday = static_cast<std::size_t>(value.weekday().c_encoding());
      const bool day = after_day;
      if (k != PieceKind::kText) after_day = false;
      if (day && SaysDays() && k != PieceKind::kDay && texts[i].starts_with('.')) {
        texts[i].remove_prefix(1);  // "20." said as an ordinal
      }
      if (k == PieceKind::kDay && AllDigits(texts[i])) {
        out += Day(value.day_of_month());
        in_date = true;
        after_day = true;
      } else if ((k == PieceKind::kHour || k == PieceKind::kHour12) && AllDigits(texts[i])) {
        // An hour alone is a number, never its digits one by one ("07"), in
        // the words of the hours 1..12 where they have their own ("아홉 시",
        // not the "구" of its digit).
        const int hour = k == PieceKind::kHour12 && value.hour() % 12 == 0 ? 12
                         : k == PieceKind::kHour12                         ? value.hour() % 12
                                                                           : value.hour();
        out += rules_ == nullptr
                   ? std::to_string(hour)
                   : Small(hour >= 1 && hour <= 12 && rules_->hour12 != nullptr ? rules_->hour12
                                                                                : rules_->hour,
                           hour);
      } else if ((k == PieceKind::kMinute || k == PieceKind::kSecond) && AllDigits(texts[i])) {
        // So are minutes and seconds alone; where our own rules of minutes
        // say their noun ("خمس دقائق"), a plain number.
        const int n = k == PieceKind::kMinute ? value.minute() : value.second();
        const char* set = rules_ == nullptr ? nullptr : rules_->minute;
        if (set != nullptr && std::string_view(set) == "&minutes") set = "%spellout-numbering";
        out += Small(set, n);
      } else if (k == PieceKind::kYear && texts[i].size() == 4 &&
                 (in_date || with_month || (rules_ != nullptr && rules_->year_alone))) {
        out += Year(value.year());
        date_end = out.size();
        // "2026." and "2026. június": the year's point is heard in its words.
        if (SaysYears() && i + 1 < pieces.size() && texts[i + 1].starts_with('.')) {
          texts[i + 1].remove_prefix(1);
        }
        ++i;
        continue;
      } else if (k == PieceKind::kOther && texts[i] == rs_.day_abbreviations[weekday]) {
        out += rs_.day_names[weekday];  // "az.", "fim": said whole
      } else if (k == PieceKind::kMonth && texts[i] == rs_.MonthName(value.month(), true, true)) {
        const std::string name = rs_.MonthName(value.month(), true, false);
        out += day ? MonthAfterDay(name, value.month()) : MonthNumberSaid(name);
        in_date = true;
      } else if (k == PieceKind::kMonth && day) {
        // A month of a tag of its own after a day: the form that goes with
        // a day ("13 июня", not "13 Июнь").
        const auto m = static_cast<std::size_t>(value.month() - 1);
        out += MonthAfterDay(
            texts[i] == rs_.standalone_month_names[m] ? rs_.month_names[m] : std::string(texts[i]),
            value.month());
        in_date = true;
      } else if (k == PieceKind::kMonth) {
        in_date = true;
        out += MonthNumberSaid(texts[i]);  // "11月": "十一月"
      } else {
        out += texts[i];
      }
      // Text keeps the date's end: a time after it looks at what it says.
      // So does a marker that is not said ("సా.").
      if (k != PieceKind::kText && !(k == PieceKind::kMarker && Sayable(texts[i]).find_first_not_of(
                                                                    ' ') == std::string::npos)) {
        date_end = std::string::npos;
      }
      ++i;
    }
    flow.after_day = after_day;
    flow.in_date = in_date;
    flow.after_date =
        date_end != std::string::npos && out.find_first_not_of(' ', date_end) == std::string::npos;
    return Sayable(out);
  }

  // The words of text typed between tags: numeric dates in the region's
  // order (or year first with four digits) and times.
  std::string Typed(std::string_view s) const {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t end = i;
      const std::string said = scan::NumberMayStart(s, i) ? TypedAt(s, i, end) : std::string();
      if (said.empty()) {
        out += s[i++];
      } else {
        out += said;
        i = end;
      }
    }
    return out;
  }

 private:
  // A number by our own rules where ICU has none; empty where they do not
  // cover it.
  std::string Ours(std::string_view rule_set, int n) const {
    const std::string_view language = rules_->language;
    if (rule_set == "&genitive") return OrdinalWords(language, OrdinalForm::kGenitiveMasculine, n);
    if (rule_set == "&genitive-feminine") {
      return OrdinalWords(language, OrdinalForm::kGenitiveFeminine, n);
    }
    if (rule_set == "&feminine") return OrdinalWords(language, OrdinalForm::kFeminine, n);
    if (rule_set == "&ordinal") return OrdinalWords(language, OrdinalForm::kNominative, n);
    if (rule_set == "&minutes") return MinutesWords(language, n);
    if (rule_set == "&seconds") return SecondsWords(language, n);
    if (rule_set == "&day-ordinal") return std::string(DayOrdinal(language, n));
    if (rule_set == "&persian-ordinal") {
      return PersianOrdinal(dates::CldrSpellOut(rs_.cldr_locale, "%spellout-cardinal", n));
    }
    if (rule_set == "&turkic") return TurkicCardinal(language, n);
    if (rule_set == "&turkic-ordinal") return TurkicOrdinal(language, n);
    if (rule_set == "&day-of-month") {
      return DayOfMonthWords(language, n,
                             dates::CldrSpellOut(rs_.cldr_locale, "%spellout-ordinal", n));
    }
    if (rule_set == "&basque") return BasqueNumber(n);
    if (rule_set == "&basque-hour") return BasqueHour(n);
    if (rule_set == "&nominative" || rule_set == "&locative") {
      return UkrainianOrdinalFromGenitive(
          OrdinalWords(language, OrdinalForm::kGenitiveMasculine, n), rule_set == "&locative");
    }
    if (rule_set == "&date-day" || rule_set == "&date-year" || rule_set == "&clock" ||
        rule_set == "&year-before-noun") {
      const DatePart part = rule_set == "&date-day"    ? DatePart::kDay
                            : rule_set == "&date-year" ? DatePart::kYear
                            : rule_set == "&clock"     ? DatePart::kClock
                                                       : DatePart::kYearBeforeItsNoun;
      return DateOrdinalWords(language, part, n, [this](int k) {
        return dates::CldrSpellOut(rs_.cldr_locale, "%spellout-cardinal-masculine", k);
      });
    }
    if (rule_set == "&cardinal") {
      // ICU's thousands are feminine in some of these languages ("dvě
      // tisíce"); the last two digits are its own (`year_rest`).
      std::string words = HundredsWords(language, n);
      if (words.empty() || n % 100 == 0) return words;
      const std::string rest = Number(rules_->year_rest, n % 100);
      return rest.empty() || scan::IsDigit(rest[0]) ? std::string() : words + " " + rest;
    }
    return {};
  }

  std::string TypedAt(std::string_view s, std::size_t i, std::size_t& end) const {
    const scan::Number a = scan::ReadNumber(s, i, 4);
    if (a.length == 0 || i + a.length >= s.size()) return {};
    const char sep = s[i + a.length];
    std::size_t j = i + a.length + 1;
    const scan::Number b = scan::ReadNumber(s, j, 2);
    if (b.length == 0) return {};
    j += b.length;
    if (sep == ':') {
      if (a.length > 2 || a.value > 23 || b.length != 2 || b.value > 59) return {};
      int second = 0;
      bool seconds = false;
      if (j < s.size() && s[j] == ':') {
        const scan::Number c = scan::ReadNumber(s, j + 1, 2);
        if (c.length == 2 && c.value <= 59) {
          second = c.value;
          seconds = true;
          j += 3;
        }
      }
      if (!scan::NumberEnds(s, j)) return {};
      end = j;
      return Time(a.value, b.value, second, seconds);
    }
    if (sep != '.' && sep != '/' && sep != '-') return {};
    if (j >= s.size() || s[j] != sep) return {};
    const scan::Number c = scan::ReadNumber(s, j + 1, 4);
    if (c.length == 0 || !scan::NumberEnds(s, j + 1 + c.length)) return {};
    int year = 0, month = 0, day = 0;
    if (a.length == 4) {
      year = a.value, month = b.value, day = c.value;
      if (rs_.order == dates::DateOrder::kYearDayMonth) std::swap(month, day);
    } else if (a.length <= 2 && (c.length == 4 || c.length == 2)) {
      year = scan::WindowYear(c);
      day = a.value, month = b.value;
      if (rs_.order == dates::DateOrder::kMonthDayYear) std::swap(day, month);
    } else {
      return {};
    }
    if (year < 100 || !scan::ValidDay(year, month, day)) return {};
    end = j + 1 + c.length;
    return Date(year, month, day, true);
  }

  // The region's long date pattern in ours, without literal abbreviations.
  const std::string& LongDate() const {
    if (long_date_.empty()) {
      const std::string cldr = dates::CldrLongDatePattern(rs_.cldr_locale);
      long_date_ = cldr.empty() ? std::string("d mmmm yyyy")
                                : dates::ConvertCldrPattern(WithoutAbbreviations(cldr)).pattern;
    }
    return long_date_;
  }

  const dates::RegionalSettings& rs_;
  const NumberRules* rules_;
  mutable std::string long_date_;
  mutable std::vector<std::string> cldr_months_;  // read on the first call
};

}  // namespace

bool SpellsOut(std::string_view voice_language) {
  // Not where only the words around the digits of a time are ours.
  const NumberRules* rules = RulesOf(BaseLanguage(voice_language));
  return rules != nullptr && (rules->day != nullptr || rules->year != nullptr ||
                              rules->hour != nullptr || rules->minute != nullptr);
}

namespace {

// Voices that read ASCII digits as English numbers, and the first of the
// digits they read as their own.
struct NativeDigits {
  std::string_view language;
  char32_t zero;
};
constexpr NativeDigits kNativeDigits[] = {{"ne", U'\u0966'}};

std::string WithNativeDigits(std::string words, std::string_view base) {
  for (const NativeDigits& d : kNativeDigits) {
    if (d.language != base) continue;
    std::string out;
    for (char c : words) {
      if (!scan::IsDigit(c)) {
        out += c;
        continue;
      }
      const char32_t u = d.zero + static_cast<char32_t>(c - '0');  // in U+0800..U+FFFF
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
  }
  return words;
}

// Years in digits before a noun that asks for them as ordinals ("2026
// года": "две тысячи двадцать шестого года"), said so; and the word said
// after a year not said twice ("sestā gada gada", where the region writes
// it too).
std::string YearsBeforeTheirNouns(std::string text, const Speaker& speaker,
                                  const NumberRules& rules) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!scan::IsDigit(text[i]) ||
        (i > 0 && (scan::IsDigit(text[i - 1]) || scan::IsWordByte(text[i - 1]) ||
                   std::string_view(".,:/-").find(text[i - 1]) != std::string_view::npos))) {
      continue;
    }
    const scan::Number year = scan::ReadNumber(text, i, 4);
    if (year.length < 3 || text[i] == '0') continue;
    bool point = false;
    const char* rule_set = YearOrdinalBefore(rules.language, std::string_view(text).substr(0, i),
                                             std::string_view(text).substr(i + year.length), point);
    if (rule_set == nullptr) continue;
    const std::string words = speaker.Number(rule_set, year.value);
    if (words.empty() || scan::IsDigit(words[0])) continue;
    text.replace(i, year.length + (point ? 1 : 0), words);
    i += words.size();
  }
  if (!rules.year_after.empty()) {
    const std::string twice = std::string(rules.year_after) + " " + std::string(rules.year_after);
    for (std::size_t at = text.find(twice); at != std::string::npos; at = text.find(twice, at)) {
      const std::size_t end = at + twice.size();
      if ((at > 0 && scan::IsWordByte(text[at - 1])) ||
          (end < text.size() && scan::IsWordByte(text[end]))) {
        at = end;
        continue;
      }
      text.erase(at + rules.year_after.size(), rules.year_after.size() + 1);
    }
  }
  return text;
}

}  // namespace

// Whether a byte belongs to a word: a letter or digit, or part of a
// character beyond ASCII.
bool WordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
}

// Whether the language writes a blank between words, so that a tag's
// digits said in words are set apart from letters typed against them
// ("<hh>h<nn>": "siete h cinco", not one word). Not where words run on or a
// letter joins the next word ("ב" in Hebrew, "و" in Arabic), but from Latin
// letters there too.
bool SetsWordsApart(std::string_view base) {
  for (const std::string_view joined : {"zh", "yue", "ja", "ko", "th", "he", "ar"}) {
    if (base == joined) return false;
  }
  return true;
}

std::string CldrWords(const Sentence& sentence, std::string_view voice_language) {
  const std::string base = BaseLanguage(voice_language);
  if (sentence.settings == nullptr || base.empty() ||
      BaseLanguage(sentence.settings->cldr_locale) != base ||
      !dates::CldrSpellsOut(sentence.settings->cldr_locale)) {
    return WithDateAbbreviationsSaid(sentence.text, base);
  }
  const NumberRules* rules = RulesOf(base);
  const Speaker speaker(*sentence.settings, rules);
  const std::string_view text = sentence.text;
  std::string out;
  out.reserve(text.size() * 2);
  std::size_t at = 0;
  std::vector<Piece> pieces;
  Speaker::Flow flow;
  bool day_said = false;  // the last tag's words end with a day in words
  const bool apart = SetsWordsApart(base);
  bool spelt = false;  // the last tag's digits were said in words
  // A blank between a tag's words and letters typed right after them.
  const auto set_apart = [apart](char c) {
    return WordByte(c) && (apart || static_cast<unsigned char>(c) < 0x80);
  };
  const auto typed_after = [&](std::string typed) {
    if (spelt && !typed.empty() && set_apart(typed.front())) typed.insert(typed.begin(), ' ');
    return typed;
  };
  for (const TagWrite& tag : sentence.tags) {
    if (tag.begin < at || tag.begin > text.size() || tag.length > text.size() - tag.begin) {
      continue;
    }
    std::string rendering;
    try {
      rendering = dates::FormatPieces(tag.value, tag.pattern, *sentence.settings, pieces);
    } catch (const std::exception&) {
      continue;
    }
    if (rendering != text.substr(tag.begin, tag.length)) continue;
    std::string_view between = text.substr(at, tag.begin - at);
    // The point of a day said as an ordinal, typed after its tag ("<d>.
    // <mmmm>"), is heard in its words; the month goes with the day.
    if (flow.after_day && speaker.SaysDays() && between.starts_with('.') &&
        between.find_first_not_of(' ', 1) == std::string_view::npos) {
      between.remove_prefix(1);
    }
    if (between.find_first_not_of(' ') != std::string_view::npos) flow = {};
    out += typed_after(
        speaker.Typed(day_said ? WithDayAbbreviationSaid(between, base) : std::string(between)));
    std::string words = speaker.Tag(rendering, pieces, tag.value, flow);
    spelt = words != rendering;
    if (spelt && !out.empty() && !words.empty() && set_apart(out.back()) &&
        WordByte(words.front())) {
      out += ' ';
    }
    if (words.starts_with(',')) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
    }
    // The word before a day typed before the tag too: "ngày <d mmmm>".
    const std::string_view day_before = rules != nullptr ? rules->day_before : "";
    if (!day_before.empty() && words.starts_with(std::string(day_before) + ' ')) {
      std::size_t end = out.size();
      while (end > 0 && out[end - 1] == ' ') --end;
      const std::string_view typed = std::string_view(out).substr(0, end);
      if (typed.ends_with(day_before) && (typed.size() == day_before.size() ||
                                          typed[typed.size() - day_before.size() - 1] == ' ')) {
        words.erase(0, day_before.size() + 1);
      }
    }
    out += words;
    at = tag.begin + tag.length;
    day_said = speaker.SaysDays() && words.ends_with(speaker.Day(tag.value.day_of_month()));
  }
  const std::string_view last = text.substr(at);
  out += typed_after(
      speaker.Typed(day_said ? WithDayAbbreviationSaid(last, base) : std::string(last)));
  out = WithDateAbbreviationsSaid(out, base);
  if (rules != nullptr) out = YearsBeforeTheirNouns(std::move(out), speaker, *rules);
  out = RespelledFor(base, std::move(out));
  if (base == "eu") out = BasqueForTheVoice(out);  // "2026(e)ko", "-1 egun"
  if (base == "th") out = ThaiForTheVoice(out, sentence.settings->cldr_locale);
  return WithTurkicNumbers(base, WithNativeDigits(std::move(out), base));
}

}  // namespace quenvik::spoken
