#include "spoken/words.h"

#include <optional>

#include "dates/failure.h"
#include "dates/format.h"
#include "spoken/english.h"
#include "spoken/french.h"
#include "spoken/german.h"
#include "text/text_util.h"

namespace quenvik::spoken {
namespace {

using dates::Piece;
using dates::PieceKind;

enum class Language { kOther, kEnglish, kAmericanEnglish, kGerman, kFrench, kFrenchSeptante };

Language LanguageOf(std::string_view tag) {
  std::string lower;
  for (char c : tag) lower += text::AsciiLower(c);
  auto is = [&lower](std::string_view base) {
    return lower == base ||
           (lower.size() > base.size() && lower.starts_with(base) && lower[base.size()] == '-');
  };
  if (is("en-us")) return Language::kAmericanEnglish;
  if (is("en")) return Language::kEnglish;
  if (is("de")) return Language::kGerman;
  if (is("fr-be") || is("fr-ch")) return Language::kFrenchSeptante;
  if (is("fr")) return Language::kFrench;
  return Language::kOther;
}

// A stretch of the sentence said from the value.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::optional<TimeValue> time;  // else a date
  DateValue date;
  bool ends_in_digits = false;  // the last field is written in digits ("20", "01")
};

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
             const dates::DateTime& value, std::size_t base)
      : text_(rendering), pieces_(pieces), value_(value) {
    std::size_t at = base;
    for (const Piece& p : pieces) {
      starts_.push_back(at);
      at += p.length;
    }
    starts_.push_back(at);
    base_ = base;
  }

  void Find(std::vector<Span>& out) {
    for (std::size_t i = 0; i < pieces_.size();) {
      const PieceKind k = pieces_[i].kind;
      std::optional<Span> span;
      std::size_t next = i + 1;
      if (k == PieceKind::kHour || k == PieceKind::kHour12) {
        span = Time(i, next);
      } else if (IsDateField(k)) {
        span = Date(i, next);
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

  // An hour, its minutes, perhaps seconds, and the marker when the hour is on
  // the 12-hour clock. `next` is set to the piece after it.
  std::optional<Span> Time(std::size_t i, std::size_t& next) const {
    std::size_t j = i + 1;
    while (Joint(j)) ++j;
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
    return Span{starts_[i], starts_[last + 1], t, {}};
  }

  // Day, month and perhaps year in any order, each once; a day and a month
  // at least.
  std::optional<Span> Date(std::size_t i, std::size_t& next) const {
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
    return Span{starts_[i], starts_[last + 1], std::nullopt,
                DateValue{value_.year(), value_.month(), value_.day_of_month(), year},
                pieces_[last].kind != PieceKind::kYear && !last_text.empty() &&
                    last_text.find_first_not_of("0123456789") == std::string_view::npos};
  }

  std::string_view text_;
  const std::vector<Piece>& pieces_;
  const dates::DateTime& value_;
  std::vector<std::size_t> starts_;  // in the sentence
  std::size_t base_ = 0;
};

// The words of one span in `language`.
std::string SpanWords(const Span& span, Language language, const dates::RegionalSettings& rs) {
  const bool american = language == Language::kAmericanEnglish;
  const FrenchNumbers french{language == Language::kFrenchSeptante};
  switch (language) {
    case Language::kEnglish:
    case Language::kAmericanEnglish:
      return span.time
                 ? EnglishTime(*span.time)
                 : EnglishDate(span.date, rs.order == dates::DateOrder::kMonthDayYear, american);
    case Language::kGerman:
      return span.time ? GermanTime(*span.time) : GermanDate(span.date);
    case Language::kFrench:
    case Language::kFrenchSeptante:
      return span.time ? FrenchTime(*span.time, french) : FrenchDate(span.date, french);
    case Language::kOther:
      break;
  }
  return {};
}

// The words of text between spans: typed times and dates are read by English
// voices; other voices read the text themselves.
void AppendText(std::string& out, std::string_view text, Language language,
                const dates::RegionalSettings& rs) {
  if (language == Language::kEnglish || language == Language::kAmericanEnglish) {
    out += SpeakableEnglish(text, rs, language == Language::kAmericanEnglish);
  } else {
    out += text;
  }
}

// The length of blanks and "Uhr" at the start of `text`, else 0.
std::size_t LeadingUhr(std::string_view text) {
  const std::size_t word = text.find_first_not_of(' ');
  if (word == std::string_view::npos || text.substr(word, 3) != "Uhr") return 0;
  const std::size_t end = word + 3;
  if (end < text.size()) {
    const auto c = static_cast<unsigned char>(text[end]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80) return 0;
  }
  return end;
}

}  // namespace

std::string Words(const Sentence& sentence, std::string_view language_tag) {
  const Language language = LanguageOf(language_tag);
  if (language == Language::kOther) return sentence.text;
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  const dates::RegionalSettings& rs = sentence.settings ? *sentence.settings : kUs;
  const std::string_view text = sentence.text;

  std::vector<Span> spans;
  std::vector<Piece> pieces;
  std::size_t covered = 0;  // tags must come in order
  for (const TagWrite& tag : sentence.tags) {
    if (tag.begin < covered || tag.begin > text.size() || tag.length > text.size() - tag.begin) {
      continue;
    }
    std::string rendering;
    try {
      rendering = dates::FormatPieces(tag.value, tag.pattern, rs, pieces);
    } catch (const dates::DateError&) {
      continue;
    }
    if (rendering != text.substr(tag.begin, tag.length)) continue;
    covered = tag.begin + tag.length;
    SpanFinder(rendering, pieces, tag.value, tag.begin).Find(spans);
  }

  std::string out;
  out.reserve(text.size() * 2);
  std::size_t at = 0;
  for (const Span& span : spans) {
    if (span.begin < at) continue;  // inside a "Uhr" already passed
    AppendText(out, text.substr(at, span.begin - at), language, rs);
    out += SpanWords(span, language, rs);
    at = span.end;
    if (language == Language::kGerman) {
      if (span.time) {
        // "<h:mm> Uhr": the words of the time hold the "Uhr" already.
        at += LeadingUhr(text.substr(at));
      } else if (span.ends_in_digits && at < text.size() && text[at] == '.') {
        ++at;  // "20." and "1." are ordinals: the point is part of the word
      }
    }
  }
  AppendText(out, text.substr(at), language, rs);
  return out;
}

}  // namespace quenvik::spoken
