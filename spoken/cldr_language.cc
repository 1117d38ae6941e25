#include "spoken/cldr_language.h"

#include <algorithm>
#include <vector>

#include "dates/cldr.h"
#include "dates/format.h"
#include "spoken/scan.h"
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
  return BaseLanguage(voice_language) == "ja";
}

std::string WithoutAbbreviations(std::string_view p) {
  std::string out;
  out.reserve(p.size());
  for (std::size_t i = 0; i < p.size();) {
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

std::string CldrDefaultTemplate(const dates::RegionalSettings& rs,
                                std::string_view voice_language) {
  const std::string base = BaseLanguage(voice_language);
  if (base.empty() || base == "en" || base == "de" || base == "fr" ||
      ReadsNotItsRegionsScript(voice_language)) {
    return {};
  }
  if (BaseLanguage(rs.cldr_locale) != base) return {};
  const std::string cldr = dates::CldrDateTimePattern(rs.cldr_locale);
  if (cldr.empty()) return {};
  const std::string ours = dates::ConvertCldrPattern(WithoutAbbreviations(cldr)).pattern;
  if (ours.empty() || ours.find_first_of("<>") != std::string::npos) return {};
  return "<" + ours + ">";
}

}  // namespace quenvik::spoken

namespace quenvik::spoken {
namespace {

using dates::Piece;
using dates::PieceKind;

// How one language says the numbers of dates and times: ICU's spell-out rule
// sets, and the words around them. Only where those rules are the language's.
struct NumberRules {
  std::string_view language;
  const char* day;              // day of the month
  const char* first_day;        // day 1, where it differs ("primo"); null: `day`
  const char* year;             // year of a date
  const char* year_from_2000;   // from 2000 on, where it differs; null: `year`
  std::string_view year_after;  // said after the year of a date ("года")
  const char* hour;
  const char* minute;
  std::string_view time;        // hour {h} and minutes {m}
  std::string_view whole_hour;  // minutes 0
  std::string_view one_hour;    // minutes 0 at hour 1, where it differs
  std::string_view zero;        // said before minutes 1..9, where it is
};

constexpr NumberRules kRules[] = {
    {"es", "%spellout-numbering", nullptr, "%spellout-numbering-year", nullptr, "",
     "%spellout-cardinal-feminine", "%spellout-numbering", "{h} y {m}", "{h} en punto", "", ""},
    {"it", "%spellout-cardinal-masculine", "%spellout-ordinal-masculine",
     "%spellout-numbering-year", nullptr, "", "%spellout-cardinal-feminine",
     "%spellout-cardinal-masculine", "{h} e {m}", "{h}", "", ""},
    {"nl", "%spellout-cardinal", nullptr, "%spellout-numbering-year", nullptr, "",
     "%spellout-cardinal", "%spellout-cardinal", "{h} uur {m}", "{h} uur", "", ""},
    {"pt", "%spellout-cardinal-masculine", "%spellout-ordinal-masculine",
     "%spellout-numbering-year", nullptr, "", "%spellout-cardinal-feminine",
     "%spellout-cardinal-masculine", "{h} e {m}", "{h} horas", "{h} hora", ""},
    {"ru", "%spellout-ordinal-neuter-genitive", nullptr, "%spellout-ordinal-masculine-genitive",
     nullptr, "года", "%spellout-cardinal-masculine", "%spellout-cardinal-feminine", "{h} {m}",
     "{h} ноль ноль", "", "ноль"},
    {"sv", "%spellout-ordinal-neuter", nullptr, "%spellout-numbering-year",
     "%spellout-cardinal-neuter", "", "%spellout-cardinal-neuter", "%spellout-cardinal-neuter",
     "{h} och {m}", "{h}", "", ""},
    {"tr", "%spellout-cardinal", nullptr, "%spellout-numbering-year", nullptr, "",
     "%spellout-cardinal", "%spellout-cardinal", "{h} {m}", "{h}", "", "sıfır"},
};

const NumberRules* RulesOf(std::string_view base) {
  for (const NumberRules& r : kRules) {
    if (r.language == base) return &r;
  }
  return nullptr;
}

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

// `format` with {h} and {m} replaced.
std::string Fill(std::string_view format, std::string_view h, std::string_view m) {
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    if (format.substr(i, 3) == "{h}") {
      out += h;
      i += 3;
    } else if (format.substr(i, 3) == "{m}") {
      out += m;
      i += 3;
    } else {
      out += format[i++];
    }
  }
  return out;
}

// The words of one sentence.
class Speaker {
 public:
  Speaker(const dates::RegionalSettings& rs, const NumberRules* rules) : rs_(rs), rules_(rules) {}

  std::string Number(const char* rule_set, int n) const {
    if (rules_ != nullptr && rule_set != nullptr) {
      std::string words = dates::CldrSpellOut(rs_.cldr_locale, rule_set, n);
      if (!words.empty()) return words;
    }
    return std::to_string(n);
  }
  std::string Day(int day) const {
    if (rules_ == nullptr) return std::to_string(day);
    return Number(day == 1 && rules_->first_day != nullptr ? rules_->first_day : rules_->day, day);
  }
  // The year of a date.
  std::string Year(int year) const {
    if (rules_ == nullptr) return std::to_string(year);
    const char* set =
        year >= 2000 && rules_->year_from_2000 != nullptr ? rules_->year_from_2000 : rules_->year;
    std::string words = Number(set, year);
    if (!rules_->year_after.empty()) {
      words += ' ';
      words += rules_->year_after;
    }
    return words;
  }
  // An hour and its minutes (and seconds).
  std::string Time(int hour, int minute, int second, bool seconds_shown) const {
    if (rules_ == nullptr) {
      std::string out = std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
      if (seconds_shown) out += (second < 10 ? ":0" : ":") + std::to_string(second);
      return out;
    }
    const std::string h = Number(rules_->hour, hour);
    std::string words;
    if (minute == 0 && !seconds_shown) {
      words = Fill(hour == 1 && !rules_->one_hour.empty() ? rules_->one_hour : rules_->whole_hour,
                   h, "");
    } else {
      std::string m = Number(rules_->minute, minute);
      if (minute < 10 && !rules_->zero.empty()) m = std::string(rules_->zero) + " " + m;
      words = Fill(rules_->time, h, m);
    }
    if (seconds_shown) words += " " + Number(rules_->minute, second);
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
    // A date without its year: the year and the text that joins it go.
    if (!with_year) {
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != PieceKind::kYear) continue;
        const std::size_t joint = i > 0 && !IsDateField(pieces[i - 1].kind) ? i - 1
                                  : i + 1 < pieces.size() && !IsDateField(pieces[i + 1].kind)
                                      ? i + 1
                                      : i;
        std::size_t at = 0;
        for (std::size_t k = 0; k < std::min(i, joint); ++k) at += pieces[k].length;
        const std::size_t length = pieces[i].length + (joint != i ? pieces[joint].length : 0);
        rendering.erase(at, length);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(std::min(i, joint)),
                     pieces.begin() + static_cast<std::ptrdiff_t>(std::max(i, joint) + 1));
        break;
      }
    }
    std::string out;
    std::size_t at = 0;
    for (const Piece& p : pieces) {
      const std::string_view text = std::string_view(rendering).substr(at, p.length);
      at += p.length;
      if (p.kind == PieceKind::kDay && AllDigits(text)) {
        out += Day(day);
      } else if (p.kind == PieceKind::kYear && text.size() == 4) {
        out += Year(year);
      } else {
        out += text;
      }
    }
    return out;
  }

  // The words of what one tag wrote.
  std::string Tag(std::string_view rendering, const std::vector<Piece>& pieces,
                  const dates::DateTime& value) const {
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
    bool in_date = false;  // a day or month came before: a year is a date's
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
        if (day && month && numeric_month) {
          out += Date(value.year(), value.month(), value.day_of_month(), year);
          i = last + 1;
          continue;
        }
      }
      if (k == PieceKind::kHour) {
        std::size_t j = i + 1;
        while (joint(j)) ++j;
        if (is(j, PieceKind::kMinute)) {
          std::size_t last = j;
          std::size_t n = j + 1;
          while (joint(n)) ++n;
          const bool seconds = is(n, PieceKind::kSecond);
          if (seconds) last = n;
          if (rules_ != nullptr) {
            out += Time(value.hour(), value.minute(), value.second(), seconds);
          } else {
            // Digits as written, joined by colons, which the voice does not
            // read aloud; a joint of words ("18시 54분") stays.
            for (std::size_t p = i; p <= last; ++p) {
              out += p > i && IsJoint(texts[p]) ? std::string_view(":") : texts[p];
            }
          }
          i = last + 1;
          continue;
        }
      }
      if (k == PieceKind::kDay && AllDigits(texts[i])) {
        out += Day(value.day_of_month());
        in_date = true;
      } else if (k == PieceKind::kYear && texts[i].size() == 4 && in_date) {
        out += Year(value.year());
      } else {
        if (k == PieceKind::kMonth) in_date = true;
        out += texts[i];
      }
      ++i;
    }
    return out;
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
    if (!scan::ValidDay(year, month, day)) return {};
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
};

}  // namespace

bool SpellsOut(std::string_view voice_language) {
  return RulesOf(BaseLanguage(voice_language)) != nullptr;
}

std::string CldrWords(const Sentence& sentence, std::string_view voice_language) {
  const std::string base = BaseLanguage(voice_language);
  if (sentence.settings == nullptr || base.empty() ||
      BaseLanguage(sentence.settings->cldr_locale) != base) {
    return sentence.text;
  }
  const Speaker speaker(*sentence.settings, RulesOf(base));
  const std::string_view text = sentence.text;
  std::string out;
  out.reserve(text.size() * 2);
  std::size_t at = 0;
  std::vector<Piece> pieces;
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
    out += speaker.Typed(text.substr(at, tag.begin - at));
    out += speaker.Tag(rendering, pieces, tag.value);
    at = tag.begin + tag.length;
  }
  out += speaker.Typed(text.substr(at));
  return out;
}

}  // namespace quenvik::spoken
