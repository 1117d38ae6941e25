#include "spoken/words.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "dates/failure.h"
#include "dates/format.h"
#include "dates/pattern_tokens.h"
#include "spoken/cldr_language.h"
#include "spoken/counts.h"
#include "spoken/english.h"
#include "spoken/french.h"
#include "spoken/german.h"
#include "spoken/japanese.h"
#include "spoken/scan.h"
#include "text/text_util.h"

namespace quenvik::spoken {
namespace {

using dates::Piece;
using dates::PieceKind;

// French voices of Belgium say "septante" and "nonante", of Switzerland also
// "huitante", as espeak-ng reads their numbers.
enum class Language {
  kOther,
  kEnglish,
  kAmericanEnglish,
  kGerman,
  kFrench,
  kFrenchSeptante,
  kFrenchHuitante
};

Language LanguageOf(std::string_view tag) {
  if (IsLanguage(tag, "en-us")) return Language::kAmericanEnglish;
  if (IsLanguage(tag, "en")) return Language::kEnglish;
  if (IsLanguage(tag, "de")) return Language::kGerman;
  if (IsLanguage(tag, "fr-ch")) return Language::kFrenchHuitante;
  if (IsLanguage(tag, "fr-be")) return Language::kFrenchSeptante;
  if (IsLanguage(tag, "fr")) return Language::kFrench;
  return Language::kOther;
}

// Text that may stand between the fields of one time or date: blanks and
// punctuation such as ", " or ". ".
bool IsJoint(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c != ' ' && c != ',' && c != '.' && c != '-' && c != '/' && c != ':') return false;
  }
  return true;
}

bool IsDateField(PieceKind k) {
  return k == PieceKind::kDay || k == PieceKind::kMonth || k == PieceKind::kYear;
}

// Finds the complete times and dates among the pieces of one tag's rendering
// that starts at `base` of the sentence.
class SpanFinder {
 public:
  SpanFinder(std::string_view rendering, const std::vector<Piece>& pieces,
             const dates::DateTime& value, std::size_t base, const dates::RegionalSettings& rs)
      : text_(rendering), pieces_(pieces), value_(value), rs_(rs) {
    std::size_t at = base;
    for (const Piece& p : pieces) {
      starts_.push_back(at);
      at += p.length;
    }
    starts_.push_back(at);
    base_ = base;
  }

  void Find(std::vector<Said>& out) {
    for (std::size_t i = 0; i < pieces_.size();) {
      const PieceKind k = pieces_[i].kind;
      std::optional<Said> span;
      std::size_t next = i + 1;
      if (k == PieceKind::kHour || k == PieceKind::kHour12) {
        span = Time(i, next);
        if (!span) span = k == PieceKind::kHour ? Hour(i) : Field(i);
      } else if (k == PieceKind::kMinute || k == PieceKind::kSecond) {
        span = Field(i);
      } else if (IsDateField(k)) {
        span = Date(i, next);
        if (!span) span = Alone(i);
      } else if (k == PieceKind::kOther) {
        span = Alone(i);
      }
      if (span) {
        out.push_back(*span);
        i = next;
      } else {
        ++i;
      }
    }
  }

 private:
  std::string_view TextOf(std::size_t i) const {
    return text_.substr(starts_[i] - base_, pieces_[i].length);
  }
  bool Joint(std::size_t i) const {
    return i < pieces_.size() && (pieces_[i].kind == PieceKind::kSeparator ||
                                  (pieces_[i].kind == PieceKind::kText && IsJoint(TextOf(i))));
  }
  bool Blank(std::size_t i) const {
    return i < pieces_.size() && pieces_[i].kind == PieceKind::kText &&
           TextOf(i).find_first_not_of(' ') == std::string_view::npos;
  }
  bool Is(std::size_t i, PieceKind k) const { return i < pieces_.size() && pieces_[i].kind == k; }
  // Between an hour and its minutes, also the French "h": "9 h 30".
  bool HourJoint(std::size_t i) const {
    if (Joint(i)) return true;
    if (!Is(i, PieceKind::kText)) return false;
    const std::string_view t = TextOf(i);
    const std::size_t h = t.find_first_not_of(' ');
    return h != std::string_view::npos && (t[h] == 'h' || t[h] == 'H') &&
           t.find_first_not_of(' ', h + 1) == std::string_view::npos;
  }

  // An hour of the day that no minutes follow.
  Said Hour(std::size_t i) const {
    Said said;
    said.kind = Said::Kind::kHour;
    said.begin = starts_[i];
    said.end = starts_[i + 1];
    said.time.hour = value_.hour();
    said.time.hour_padded = pieces_[i].length == 2 && TextOf(i)[0] == '0';
    return said;
  }

  // Minutes, seconds or an hour on the 12-hour clock without the rest of
  // their time: a number.
  std::optional<Said> Field(std::size_t i) const {
    const std::string_view t = TextOf(i);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    const PieceKind k = pieces_[i].kind;
    const int hour12 = value_.hour() % 12 == 0 ? 12 : value_.hour() % 12;
    const int n = k == PieceKind::kMinute   ? value_.minute()
                  : k == PieceKind::kSecond ? value_.second()
                                            : hour12;
    Said said = NumberSaid(Said::Kind::kCount, starts_[i], starts_[i + 1], n);
    said.clock_field = true;
    return said;
  }

  // An hour, its minutes, perhaps seconds, and the marker when the hour is on
  // the 12-hour clock. `next` is set to the piece after it.
  std::optional<Said> Time(std::size_t i, std::size_t& next) const {
    std::size_t j = i + 1;
    while (HourJoint(j)) ++j;
    if (!Is(j, PieceKind::kMinute)) return std::nullopt;
    std::size_t last = j;
    TimeValue t;
    t.hour = value_.hour();
    t.minute = value_.minute();
    t.second = value_.second();
    t.hour_padded = pieces_[i].length == 2 && TextOf(i)[0] == '0';
    j = last + 1;
    while (Joint(j)) ++j;
    if (Is(j, PieceKind::kSecond)) {
      t.seconds_shown = true;
      last = j;
    }
    if (pieces_[i].kind == PieceKind::kHour12) {
      j = last + 1;
      while (Blank(j)) ++j;
      if (!Is(j, PieceKind::kMarker)) return std::nullopt;  // a marker elsewhere: read as text
      t.marker = true;
      last = j;
    }
    next = last + 1;
    Said said;
    said.begin = starts_[i];
    said.end = starts_[last + 1];
    said.time = t;
    return said;
  }

  // Day, month and perhaps year in any order, each once; a day and a month
  // at least.
  std::optional<Said> Date(std::size_t i, std::size_t& next) const {
    bool day = false, month = false, year = false;
    std::size_t last = i;
    for (std::size_t j = i;;) {
      bool& seen = pieces_[j].kind == PieceKind::kDay     ? day
                   : pieces_[j].kind == PieceKind::kMonth ? month
                                                          : year;
      if (seen) break;
      seen = true;
      last = j;
      std::size_t k = j + 1;
      while (Joint(k)) ++k;
      if (k >= pieces_.size() || !IsDateField(pieces_[k].kind)) break;
      j = k;
    }
    if (!day || !month) return std::nullopt;
    next = last + 1;
    const std::string_view last_text = TextOf(last);
    Said said;
    said.kind = Said::Kind::kDate;
    said.begin = starts_[i];
    said.end = starts_[last + 1];
    said.date = {value_.year(), value_.month(), value_.day_of_month(), year};
    said.ends_in_digits = pieces_[last].kind != PieceKind::kYear && !last_text.empty() &&
                          last_text.find_first_not_of("0123456789") == std::string_view::npos;
    return said;
  }

  // A field that stands without the rest of its date: a four-digit year, and
  // an abbreviated weekday or month, said in full.
  std::optional<Said> Alone(std::size_t i) const {
    const std::string_view t = TextOf(i);
    const std::size_t begin = starts_[i], end = starts_[i + 1];
    switch (pieces_[i].kind) {
      case PieceKind::kYear:
        if (t.size() != 4) return std::nullopt;
        return NumberSaid(Said::Kind::kYear, begin, end, value_.year());
      case PieceKind::kMonth: {
        const auto m = static_cast<std::size_t>(value_.month() - 1);
        if (t.empty() || scan::IsDigit(t[0]) ||
            (t != rs_.month_abbreviations[m] && t != rs_.standalone_month_abbreviations[m])) {
          return std::nullopt;
        }
        return NumberSaid(Said::Kind::kWord, begin, end, MonthCode(value_.month()));
      }
      case PieceKind::kDay:
      case PieceKind::kOther:
        if (t.size() <= 2 && !t.empty() &&
            t.find_first_not_of("0123456789") == std::string_view::npos) {
          // A day alone, or a quarter ("im <q>. Quartal").
          const bool day = pieces_[i].kind == PieceKind::kDay;
          const int n = day ? value_.day_of_month() : t[0] - '0';
          if (!day && (t.size() != 1 || n < 1 || n > 4)) return std::nullopt;
          Said said = NumberSaid(Said::Kind::kOrdinal, begin, end, n);
          said.alone = true;
          said.quarter = !day;
          said.ends_in_digits = true;
          return said;
        }
        if (pieces_[i].kind == PieceKind::kDay) return std::nullopt;
        return Weekday(t, begin, end);
      default:
        return std::nullopt;
    }
  }

  std::optional<Said> Weekday(std::string_view t, std::size_t begin, std::size_t end) const {
    const unsigned wd = value_.weekday().c_encoding();
    if (t.empty() || t != rs_.day_abbreviations[wd]) return std::nullopt;
    return NumberSaid(Said::Kind::kWord, begin, end, WeekdayCode(static_cast<int>(wd)));
  }

  std::string_view text_;
  const std::vector<Piece>& pieces_;
  const dates::DateTime& value_;
  const dates::RegionalSettings& rs_;
  std::vector<std::size_t> starts_;  // in the sentence
  std::size_t base_ = 0;
};

bool IsEnglish(Language language) {
  return language == Language::kEnglish || language == Language::kAmericanEnglish;
}
bool IsFrench(Language language) {
  return language == Language::kFrench || language == Language::kFrenchSeptante ||
         language == Language::kFrenchHuitante;
}

// The bytes of the word a time's words already hold, at `at` after blanks
// ("<h:mm> Uhr", "<h> heures"), with the blanks; 0 when none is there.
std::size_t HourWordAfter(Language language, std::string_view text, std::size_t at) {
  static constexpr std::string_view kGerman[] = {"Uhr", "h"};
  static constexpr std::string_view kFrench[] = {"heures", "heure"};
  std::span<const std::string_view> words;
  if (language == Language::kGerman) {
    words = kGerman;
  } else if (IsFrench(language)) {
    words = kFrench;
  }
  const std::size_t blanks = scan::Blanks(text, at);
  for (std::string_view word : words) {
    if (scan::WordAt(text, at + blanks, word)) return blanks + word.size();
  }
  return 0;
}

// "<h> Uhr <nn>", "9 heures 05": an hour, its word and two digits of minutes
// are one time.
void WithMinutes(Language language, std::string_view text, Said& hour) {
  const std::size_t word = HourWordAfter(language, text, hour.end);
  if (word == 0) return;
  const std::size_t blanks = scan::Blanks(text, hour.end + word);
  const std::size_t at = hour.end + word + blanks;
  const scan::Number m = scan::ReadNumber(text, at, 2);
  if (blanks == 0 || m.length != 2 || m.value > 59 || !scan::NumberEnds(text, at + 2) ||
      scan::At(text, at + 2, scan::IsWordByte)) {
    return;
  }
  hour.kind = Said::Kind::kTime;
  hour.time.minute = m.value;
  hour.end = at + 2;
}

// What a pattern writes for a value, and the times and dates in it, at
// offsets from the start of the rendering; `written` is false where the
// pattern cannot write the value.
struct Rendered {
  dates::DateTime value;
  std::string_view pattern;
  bool written = false;
  std::string text;
  std::vector<Said> spans;
};

// Whether `out` ends in the word "the" and blanks.
bool EndsInThe(std::string_view out) {
  std::size_t end = out.size();
  while (end > 0 && out[end - 1] == ' ') --end;
  if (end == out.size() || end < 3) return false;
  return scan::WordAt(out.substr(0, end), end - 3, "the") &&
         (end == 3 || !scan::IsWordByte(out[end - 4]));
}

// Whether `word` names a month in English or as the region writes it, in full
// or abbreviated ("March", "Mar", "Sept").
bool IsMonthWord(std::string_view word, const dates::RegionalSettings& rs) {
  if (word.empty()) return false;
  for (int m = 1; m <= 12; ++m) {
    const std::string_view name = EnglishMonth(m);
    const auto i = static_cast<std::size_t>(m - 1);
    if (scan::OneOf(word, {name, name.substr(0, 3)}) || word == rs.month_names[i] ||
        word == rs.month_abbreviations[i] || word == rs.standalone_month_abbreviations[i]) {
      return true;
    }
  }
  return scan::OneOf(word, {"Sept"});
}

// Whether a number a tag wrote alone is said as an ordinal, where natives say
// one: English after "the" or a month ("March ninth"), German before a point
// ("der achte", "im ersten Quartal"), French on the 1st before a month ("le
// premier mars").
bool SaidAsOrdinal(Language language, std::string_view text, const Said& span,
                   const dates::RegionalSettings& rs) {
  if (IsEnglish(language)) {
    return !span.quarter && (EndsInThe(text.substr(0, span.begin)) ||
                             IsMonthWord(scan::PreviousWord(text, span.begin), rs));
  }
  if (language == Language::kGerman) {
    if (!scan::At(text, span.end, [](char c) { return c == '.'; })) return false;
    if (!span.quarter) return true;
    const std::string_view next = scan::NextWord(text, span.end + 1);
    return !next.empty() && next[0] >= 'A' && next[0] <= 'Z';
  }
  if (IsFrench(language)) {
    if (span.quarter || span.number != 1) return false;
    const std::string_view next = scan::NextWord(text, span.end);
    for (int m = 1; m <= 12; ++m) {
      if (next == FrenchMonth(m) || next == rs.month_names[static_cast<std::size_t>(m - 1)]) {
        return true;
      }
    }
  }
  return false;
}

// The times and dates the tags wrote, in order. An hour alone is kept only
// where the language's word for the hour follows it.
std::vector<Said> TagSpans(const Sentence& sentence, Language language,
                           const dates::RegionalSettings& rs) {
  const std::string_view text = sentence.text;
  std::vector<Said> spans;
  spans.reserve(sentence.tags.size());
  // The tags of a sentence are written from one moment, mostly with a few
  // patterns: each pattern is rendered and cut into times and dates once.
  constexpr std::size_t kRemembered = 8;
  std::vector<Rendered> remembered;
  remembered.reserve(kRemembered);
  std::size_t oldest = 0;
  std::vector<Piece> pieces;
  std::size_t covered = 0;  // tags must come in order
  for (const TagWrite& tag : sentence.tags) {
    if (tag.begin < covered || tag.begin > text.size() || tag.length > text.size() - tag.begin) {
      continue;
    }
    Rendered* rendered = nullptr;
    for (Rendered& r : remembered) {
      if (r.value == tag.value && r.pattern == tag.pattern) {
        rendered = &r;
        break;
      }
    }
    if (rendered == nullptr) {
      // A new pattern takes the place of the one rendered longest ago, and
      // its buffers.
      if (remembered.size() < kRemembered) {
        rendered = &remembered.emplace_back();
      } else {
        rendered = &remembered[oldest];
        oldest = (oldest + 1) % kRemembered;
      }
      rendered->value = tag.value;
      rendered->pattern = tag.pattern;
      rendered->written = false;
      rendered->spans.clear();
      try {
        rendered->text = dates::FormatPieces(tag.value, tag.pattern, rs, pieces);
        rendered->written = true;
        SpanFinder(rendered->text, pieces, tag.value, 0, rs).Find(rendered->spans);
      } catch (const dates::DateError&) {
      }
    }
    if (!rendered->written || rendered->text != text.substr(tag.begin, tag.length)) continue;
    covered = tag.begin + tag.length;
    for (Said said : rendered->spans) {
      said.begin += tag.begin;
      said.end += tag.begin;
      spans.push_back(said);
    }
  }
  // A year tag that a typed date goes on from or into ("<m>/<d>/<yyyy>") is
  // read with it.
  const auto in_typed_date = [text](const Said& s) {
    const auto joint = [](char c) { return c == '/' || c == '-' || c == '.'; };
    return (s.begin >= 2 && joint(text[s.begin - 1]) && scan::IsDigit(text[s.begin - 2])) ||
           (scan::At(text, s.end, joint) && scan::At(text, s.end + 1, scan::IsDigit));
  };
  // An hour without the language's word for it is a number like any other
  // field of the clock alone.
  for (Said& s : spans) {
    if (s.kind == Said::Kind::kHour && HourWordAfter(language, text, s.end) == 0) {
      s.kind = Said::Kind::kCount;
      s.number = s.time.hour;
      s.clock_field = true;
    }
  }
  std::erase_if(spans, [&](const Said& s) {
    return (s.alone && !SaidAsOrdinal(language, text, s, rs)) ||
           (s.kind == Said::Kind::kYear && in_typed_date(s));
  });
  return spans;
}

// Appends the times and dates typed in [from, to) of the sentence.
void FindTyped(std::string_view text, std::size_t from, std::size_t to, Language language,
               const dates::RegionalSettings& rs, std::vector<Said>& found) {
  if (from >= to) return;
  if (IsEnglish(language)) {
    FindEnglish(text, from, to, rs, found);
  } else if (language == Language::kGerman) {
    FindGerman(text, from, to, rs, found);
  } else if (IsFrench(language)) {
    FindFrench(text, from, to, found, language == Language::kFrenchHuitante);
  }
}

// Whether `text` holds only blanks and commas: what may stand between a date
// and the time that goes with it.
bool OnlyBlanksAndCommas(std::string_view text) {
  return text.find_first_not_of(" ,") == std::string_view::npos;
}

// Whether a regional date puts the month first: the region writes it so, or
// is Canada, whose long dates do though its short ones are year first.
bool MonthFirst(const dates::RegionalSettings& rs) {
  return rs.order == dates::DateOrder::kMonthDayYear || rs.cldr_locale.starts_with("en_CA");
}

// The region's own month names when it writes German ("Jänner" in Austria).
const dates::RegionalSettings* GermanRegion(const dates::RegionalSettings& rs) {
  return rs.cldr_locale.starts_with("de") ? &rs : nullptr;
}

// Appends the words of one span in `language` to `out`, which holds what
// comes before them.
void AppendSpanWords(std::string& out, const Said& span, Language language,
                     const dates::RegionalSettings& rs, std::string_view text) {
  const bool american = language == Language::kAmericanEnglish;
  const FrenchNumbers french{
      language == Language::kFrenchSeptante || language == Language::kFrenchHuitante,
      language == Language::kFrenchHuitante};
  const bool month = span.number > 100;
  switch (language) {
    case Language::kEnglish:
    case Language::kAmericanEnglish: {
      switch (span.kind) {
        case Said::Kind::kYear:
          out += YearWords(span.number, american);
          return;
        case Said::Kind::kWord:
          out += month ? EnglishMonth(span.number - 100) : EnglishWeekday(span.number);
          return;
        case Said::Kind::kCount:
          // A count of an interval tag, as a number, not as a year would be
          // said: "one thousand nine hundred twenty-six years". A field of
          // the clock alone without its leading zero, as the voice reads it.
          if (span.clock_field) {
            out += std::to_string(span.number);
            return;
          }
          if (span.number < 0) out += "minus ";
          out += CardinalWords(span.number < 0 ? -span.number : span.number);
          return;
        case Said::Kind::kOrdinal:
          out += span.alone ? OrdinalWords(span.number) : std::to_string(span.number);
          return;
        case Said::Kind::kTime:
        case Said::Kind::kHour:
          out += EnglishTime(span.time);
          return;
        case Said::Kind::kDate:
          break;
      }
      EnglishOrder order = EnglishOrder::kTheDayOfMonth;
      if (span.typed ? span.month_first : MonthFirst(rs)) {
        order = span.typed && span.month_named && !american ? EnglishOrder::kMonthTheDay
                                                            : EnglishOrder::kMonthDay;
      }
      const std::string words = EnglishDate(span.date, order, american);
      // "the <d mmmm>": "the" is said once.
      if (order == EnglishOrder::kTheDayOfMonth && EndsInThe(out)) {
        out.append(words, 4);
      } else {
        out += words;
      }
      return;
    }
    case Language::kGerman: {
      const dates::RegionalSettings* region = GermanRegion(rs);
      switch (span.kind) {
        case Said::Kind::kHour:
          AppendGermanHour(out, span.time.hour);
          return;
        case Said::Kind::kTime:
          AppendGermanTime(out, span.time);
          return;
        case Said::Kind::kYear:
          AppendGermanYear(out, span.number);
          return;
        case Said::Kind::kCount:
          AppendGermanCount(out, span.number, scan::NextWord(text, span.end),
                            GermanCaseAfter(scan::PreviousWord(text, span.begin)));
          return;
        case Said::Kind::kWord:
          out += month ? GermanMonth(span.number - 100, region) : GermanWeekday(span.number);
          return;
        case Said::Kind::kOrdinal:
        case Said::Kind::kDate:
          break;
      }
      std::string_view article;
      const GermanEnding ending = GermanEndingBefore(text.substr(0, span.begin), rs, article);
      if (span.kind == Said::Kind::kOrdinal) {
        AppendGermanOrdinal(out, span.number, ending);
      } else {
        out += article;
        AppendGermanDate(out, span.date, ending, region);
      }
      return;
    }
    case Language::kFrench:
    case Language::kFrenchSeptante:
    case Language::kFrenchHuitante:
      switch (span.kind) {
        case Said::Kind::kHour:
          AppendFrenchHour(out, span.time.hour, french);
          return;
        case Said::Kind::kTime:
          AppendFrenchTime(out, span.time, french);
          return;
        case Said::Kind::kYear:
          AppendFrenchCardinal(out, span.number, french);
          return;
        case Said::Kind::kCount:
          AppendFrenchCount(out, span.number, french, scan::NextWord(text, span.end));
          return;
        case Said::Kind::kOrdinal:
          out += FrenchOrdinal(span.number, french, span.feminine);
          return;
        case Said::Kind::kWord:
          out += month ? FrenchMonth(span.number - 100) : FrenchWeekday(span.number);
          return;
        case Said::Kind::kDate:
          break;
      }
      AppendFrenchDate(out, span.date, french);
      return;
    case Language::kOther:
      break;
  }
}

// The counts of interval tags that an English voice would say as years (1100
// to 1999: "nineteen twenty-six years"), among `spans` as counts.
void EnglishCounts(const Sentence& sentence, std::vector<Said>& spans) {
  for (const CountWrite& count : sentence.counts) {
    const long long size = count.value < 0 ? -count.value : count.value;
    if (size < 1100 || size > 1999 || count.begin > sentence.text.size() ||
        count.length > sentence.text.size() - count.begin) {
      continue;
    }
    const std::size_t end = count.begin + count.length;
    const auto after = std::find_if(spans.begin(), spans.end(),
                                    [&](const Said& s) { return s.end > count.begin; });
    if (after != spans.end() && after->begin < end) continue;  // read as something else
    spans.insert(after,
                 NumberSaid(Said::Kind::kCount, count.begin, end, static_cast<int>(count.value)));
  }
}

// Whether `text` is a dash with blanks around it or none: what stands between
// the two times of a range.
bool IsDash(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  const std::size_t end = text.find_last_not_of(' ');
  if (begin == std::string_view::npos) return false;
  const std::string_view dash = text.substr(begin, end + 1 - begin);
  return dash == "-" || dash == "\u2013" || dash == "\u2014";
}

// The word said for the dash of a range of times.
std::string_view RangeWord(Language language) {
  if (IsEnglish(language)) return " to ";
  if (language == Language::kGerman) return " bis ";
  return " à ";
}

// What joins a date and the time after it: "January twentieth, at three PM".
std::string_view DateTimeJoint(Language language) {
  if (IsEnglish(language)) return ", at ";
  if (language == Language::kGerman) return " um ";
  return " à ";
}

// Whether `pieces` of `rendering` are one time of the clock: an hour, a
// separator, minutes, perhaps a separator and seconds, perhaps blanks and
// the marker.
bool OneTime(std::string_view rendering, const std::vector<Piece>& pieces) {
  std::size_t i = 0, at = 0;
  const auto text = [&] { return rendering.substr(at, pieces[i].length); };
  const auto take = [&](auto test) {
    if (i >= pieces.size() || !test(pieces[i].kind)) return false;
    at += pieces[i++].length;
    return true;
  };
  const auto separator = [&](PieceKind k) {
    return k == PieceKind::kSeparator ||
           (k == PieceKind::kText && (text() == ":" || text() == "."));
  };
  const auto is = [](PieceKind want) { return [want](PieceKind k) { return k == want; }; };
  if (!take([](PieceKind k) { return k == PieceKind::kHour || k == PieceKind::kHour12; }) ||
      !take(separator) || !take(is(PieceKind::kMinute))) {
    return false;
  }
  if (i < pieces.size() && separator(pieces[i].kind)) {
    take(separator);
    if (!take(is(PieceKind::kSecond))) return false;
  }
  if (i < pieces.size() && pieces[i].kind == PieceKind::kText &&
      text().find_first_not_of(' ') == std::string_view::npos) {
    take(is(PieceKind::kText));
  }
  take(is(PieceKind::kMarker));
  return i == pieces.size();
}

// Whether a tag's pattern is an AM/PM marker alone.
bool IsMarkerPattern(std::string_view pattern) {
  const std::vector<dates::Token> tokens = dates::Tokenize(pattern).list;
  return tokens.size() == 1 &&
         (tokens[0].kind == dates::Tok::kMarker || tokens[0].kind == dates::Tok::kSystemMarker);
}

// The text between two tags of one time as a pattern: the region's time
// separator as its token, a point or a colon as they are, blanks before a
// marker; empty where it cannot join them.
std::string JointPattern(std::string_view joint, std::string_view next_pattern,
                         const dates::RegionalSettings& rs) {
  // Not a separator of words ("시 " of "<h>시 <n>분"): the word after the
  // minutes belongs to it.
  if (!joint.empty() && joint == rs.time_separator &&
      std::none_of(joint.begin(), joint.end(), scan::IsWordByte)) {
    return ":";
  }
  if (joint == ":" || joint == "." ||
      (joint.find_first_not_of(' ') == std::string_view::npos && IsMarkerPattern(next_pattern))) {
    return "\"" + std::string(joint) + "\"";
  }
  return {};
}

// Whether [begin, begin + length) lies in a text of `size` bytes.
bool Inside(std::size_t begin, std::size_t length, std::size_t size) {
  return begin <= size && length <= size - begin;
}

// The tags of a sentence with an hour, its minutes, perhaps seconds and a
// marker from tags of their own ("<hh>:<nn>") as one tag that writes the
// same, so that they are said as one time; none where there are no such
// tags.
std::optional<std::vector<TagWrite>> ClockTagsJoined(const Sentence& sentence,
                                                     const dates::RegionalSettings& rs) {
  const std::vector<TagWrite>& tags = sentence.tags;
  const std::string_view text = sentence.text;
  constexpr std::size_t kMost = 4;  // hour, minutes, seconds, marker
  std::optional<std::vector<TagWrite>> out;
  std::vector<Piece> pieces;
  // A sentence's times are mostly written alike: each joined pattern is
  // rendered once.
  struct Tried {
    dates::DateTime value;
    std::string pattern;
    std::string rendering;  // empty: not one time
  };
  constexpr std::size_t kRemembered = 4;
  std::vector<Tried> tried;
  std::size_t oldest = 0;
  const auto render = [&](const dates::DateTime& value,
                          const std::string& pattern) -> const std::string& {
    for (const Tried& t : tried) {
      if (t.value == value && t.pattern == pattern) return t.rendering;
    }
    Tried* t = nullptr;
    if (tried.size() < kRemembered) {
      t = &tried.emplace_back();
    } else {
      t = &tried[oldest];
      oldest = (oldest + 1) % kRemembered;
    }
    t->value = value;
    t->pattern = pattern;
    t->rendering.clear();
    try {
      t->rendering = dates::FormatPieces(value, pattern, rs, pieces);
      if (!OneTime(t->rendering, pieces)) t->rendering.clear();
    } catch (const dates::DateError&) {
    }
    return t->rendering;
  };
  for (std::size_t i = 0; i < tags.size();) {
    // The tags that follow this one, each joined to the one before.
    std::string patterns[kMost];
    std::size_t last = i;
    patterns[0] = tags[i].pattern;
    while (last + 1 < tags.size() && last + 1 - i < kMost) {
      const TagWrite& before = tags[last];
      const TagWrite& next = tags[last + 1];
      if (!Inside(before.begin, before.length, text.size()) ||
          !Inside(next.begin, next.length, text.size())) {
        break;
      }
      const std::size_t end = before.begin + before.length;
      if (next.value != tags[i].value || next.begin < end || next.begin - end > 4) break;
      const std::string joint = JointPattern(text.substr(end, next.begin - end), next.pattern, rs);
      if (joint.empty()) break;
      patterns[last + 1 - i] = patterns[last - i] + joint + next.pattern;
      ++last;
    }
    bool joined = false;
    for (; last > i && !joined; --last) {
      const std::size_t begin = tags[i].begin;
      const std::size_t length = tags[last].begin + tags[last].length - begin;
      const std::string& pattern = patterns[last - i];
      const std::string& rendering = render(tags[i].value, pattern);
      if (rendering.empty() || rendering != text.substr(begin, length)) continue;
      if (!out) out.emplace(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(i));
      out->push_back({begin, length, tags[i].value, pattern});
      i = last + 1;
      joined = true;
    }
    if (joined) continue;
    if (out) out->push_back(tags[i]);
    ++i;
  }
  return out;
}

std::string WordsOf(const Sentence& sentence, std::string_view language_tag);

}  // namespace

bool IsLanguage(std::string_view language, std::string_view base) {
  if (language.size() < base.size() ||
      (language.size() > base.size() && language[base.size()] != '-')) {
    return false;
  }
  for (std::size_t i = 0; i < base.size(); ++i) {
    if (text::AsciiLower(language[i]) != text::AsciiLower(base[i])) return false;
  }
  return true;
}

std::string Words(const Sentence& sentence, std::string_view language_tag) {
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  if (sentence.tags.size() > 1) {
    std::optional<std::vector<TagWrite>> joined =
        ClockTagsJoined(sentence, sentence.settings ? *sentence.settings : kUs);
    if (joined) {
      Sentence one_time = sentence;
      one_time.tags = std::move(*joined);
      return WordsOf(one_time, language_tag);
    }
  }
  return WordsOf(sentence, language_tag);
}

namespace {

std::string WordsOf(const Sentence& sentence, std::string_view language_tag) {
  if (BaseLanguage(language_tag) == "ja") return JapaneseWords(sentence);
  const Language language = LanguageOf(language_tag);
  if (language == Language::kOther) {
    if (sentence.counts.empty()) return CldrWords(sentence, language_tag);
    return CldrWords(WithCountWords(sentence, language_tag), language_tag);
  }
  if (IsFrench(language) && !sentence.counts.empty()) {
    Sentence millions = WithFrenchMillions(
        sentence, {language == Language::kFrenchSeptante || language == Language::kFrenchHuitante,
                   language == Language::kFrenchHuitante});
    millions.counts.clear();
    return WordsOf(millions, language_tag);
  }
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  const dates::RegionalSettings& rs = sentence.settings ? *sentence.settings : kUs;
  const std::string_view text = sentence.text;

  // What the tags wrote, and what was typed between them.
  const std::vector<Said> tags = TagSpans(sentence, language, rs);
  std::vector<Said> spans;
  spans.reserve(tags.size() + 16);
  std::size_t typed_from = 0;
  // A field of the clock alone is text to the readers of typed times
  // ("<hh>h<nn>" in French), and a number where none of them reads it.
  std::vector<Said> fields;
  for (const Said& tag : tags) {
    if (tag.clock_field) {
      fields.push_back(tag);
      continue;
    }
    FindTyped(text, typed_from, tag.begin, language, rs, spans);
    spans.push_back(tag);
    typed_from = tag.end;
  }
  FindTyped(text, typed_from, text.size(), language, rs, spans);
  if (!fields.empty()) {
    // Both in order: merged in one pass.
    std::vector<Said> all;
    all.reserve(spans.size() + fields.size());
    std::size_t next = 0;
    for (const Said& field : fields) {
      while (next < spans.size() && spans[next].end <= field.begin) all.push_back(spans[next++]);
      if (next < spans.size() && spans[next].begin < field.end) continue;  // read as more
      all.push_back(field);
    }
    all.insert(all.end(), spans.begin() + static_cast<std::ptrdiff_t>(next), spans.end());
    spans = std::move(all);
  }
  if (IsEnglish(language)) EnglishCounts(sentence, spans);

  std::string out;
  out.reserve(text.size() * 2);
  std::size_t at = 0;
  bool after_date = false;  // the span said last was a date
  bool after_time = false;  // or a time
  for (Said span : spans) {
    if (span.begin < at) continue;  // inside a word already passed
    if (span.kind == Said::Kind::kHour) WithMinutes(language, text, span);
    const std::string_view between = text.substr(at, span.begin - at);
    const bool time = span.kind == Said::Kind::kTime || span.kind == Said::Kind::kHour;
    if (after_date && time && OnlyBlanksAndCommas(between)) {
      out += DateTimeJoint(language);
    } else if (after_time && time && IsDash(between)) {
      out += RangeWord(language);  // "9:00–18:30": "nine to six thirty PM"
    } else {
      out += between;
    }
    // A field of the clock alone is a word of its own ("<hh>h<nn>").
    const bool apart = span.clock_field;
    if (apart && !out.empty() && scan::IsWordByte(out.back())) out += ' ';
    AppendSpanWords(out, span, language, rs, text);
    if (apart && scan::At(text, span.end, scan::IsWordByte)) out += ' ';
    at = span.end;
    if (span.kind == Said::Kind::kTime || span.kind == Said::Kind::kHour) {
      at += HourWordAfter(language, text, at);  // said with the time already
    } else if (language == Language::kGerman && span.ends_in_digits && at < text.size() &&
               text[at] == '.') {
      ++at;  // "20." and "1." are ordinals: the point is part of the word
    }
    after_date = span.kind == Said::Kind::kDate;
    after_time = time;
  }
  out += text.substr(at);
  return out;
}

}  // namespace

}  // namespace quenvik::spoken
