#include "spoken/japanese.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "dates/format.h"
#include "dates/regional.h"

namespace quenvik::spoken {
namespace {

using dates::Piece;
using dates::PieceKind;

// How a counter is read after the last part of a number: after each digit
// 1..9, after a ten ("じゅう" at the end), after a hundred ("ひゃく"), and after
// anything else (せん, まん).
struct Counter {
  std::string_view zero;
  std::array<std::string_view, 9> ones;
  std::string_view ten;      // in the place of the final "じゅう"
  std::string_view hundred;  // in the place of the final "く" of "ひゃく"
  std::string_view plain;
};

constexpr Counter kBare = {
    "ゼロ", {"いち", "に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう"}, "じゅう", "く",
    "",
};
constexpr Counter kYear = {
    "ゼロねん",
    {"いちねん", "にねん", "さんねん", "よねん", "ごねん", "ろくねん", "ななねん", "はちねん",
     "きゅうねん"},
    "じゅうねん",
    "くねん",
    "ねん",
};
constexpr Counter kOClock = {
    "れいじ",   {"いちじ", "にじ", "さんじ", "よじ", "ごじ", "ろくじ", "しちじ", "はちじ", "くじ"},
    "じゅうじ", "くじ",
    "じ",
};
// ふん is ぷん after a stopped sound and after ん: いっぷん, さんぷん, せんぷん.
constexpr std::array<std::string_view, 9> kMinuteOnes = {
    "いっぷん", "にふん",   "さんぷん", "よんぷん",   "ごふん",
    "ろっぷん", "ななふん", "はっぷん", "きゅうふん",
};
constexpr Counter kMinute = {"れいふん", kMinuteOnes, "じゅっぷん", "っぷん", "ぷん"};
constexpr Counter kMinutes = {"ゼロふん", kMinuteOnes, "じゅっぷん", "っぷん", "ぷん"};
constexpr std::array<std::string_view, 9> kSecondOnes = {
    "いちびょう", "にびょう",   "さんびょう", "よんびょう",   "ごびょう",
    "ろくびょう", "ななびょう", "はちびょう", "きゅうびょう",
};
constexpr Counter kSecond = {"れいびょう", kSecondOnes, "じゅうびょう", "くびょう", "びょう"};
constexpr Counter kSeconds = {"ゼロびょう", kSecondOnes, "じゅうびょう", "くびょう", "びょう"};
// A month beyond the twelve (the plain reading, as for the twelve).
constexpr Counter kMonthNumber = {
    "ゼロがつ",
    {"いちがつ", "にがつ", "さんがつ", "しがつ", "ごがつ", "ろくがつ", "しちがつ", "はちがつ",
     "くがつ"},
    "じゅうがつ",
    "くがつ",
    "がつ",
};
// Days counted: 4 at the end is よっか (じゅうよっか, にじゅうよっか); 1 to 10
// and 20 are the words of their own below.
constexpr Counter kDays = {
    "ゼロにち",
    {"いちにち", "ににち", "さんにち", "よっか", "ごにち", "ろくにち", "しちにち", "はちにち",
     "くにち"},
    "じゅうにち",
    "くにち",
    "にち",
};
constexpr Counter kMonths = {
    "ゼロかげつ",
    {"いっかげつ", "にかげつ", "さんかげつ", "よんかげつ", "ごかげつ", "ろっかげつ", "ななかげつ",
     "はっかげつ", "きゅうかげつ"},
    "じゅっかげつ",
    "っかげつ",
    "かげつ",
};
constexpr Counter kYears = {"ゼロねん", kYear.ones, "じゅうねん", "くねん", "ねん"};
constexpr Counter kHours = {
    "ゼロじかん",
    {"いちじかん", "にじかん", "さんじかん", "よじかん", "ごじかん", "ろくじかん", "しちじかん",
     "はちじかん", "くじかん"},
    "じゅうじかん",
    "くじかん",
    "じかん",
};
constexpr Counter kWeeks = {
    "ゼロしゅうかん",
    {"いっしゅうかん", "にしゅうかん", "さんしゅうかん", "よんしゅうかん", "ごしゅうかん",
     "ろくしゅうかん", "ななしゅうかん", "はっしゅうかん", "きゅうしゅうかん"},
    "じゅっしゅうかん",
    "くしゅうかん",
    "しゅうかん",
};
// The units of ten thousand and beyond, read like counters after the group
// of four digits before them: いちまん, いちおく, いっちょう, いっけい.
constexpr Counter kMan = {
    "",
    {"いちまん", "にまん", "さんまん", "よんまん", "ごまん", "ろくまん", "ななまん", "はちまん",
     "きゅうまん"},
    "じゅうまん",
    "くまん",
    "まん",
};
constexpr Counter kOku = {
    "",
    {"いちおく", "におく", "さんおく", "よんおく", "ごおく", "ろくおく", "ななおく", "はちおく",
     "きゅうおく"},
    "じゅうおく",
    "くおく",
    "おく",
};
constexpr Counter kChou = {
    "",
    {"いっちょう", "にちょう", "さんちょう", "よんちょう", "ごちょう", "ろくちょう", "ななちょう",
     "はっちょう", "きゅうちょう"},
    "じゅっちょう",
    "くちょう",
    "ちょう",
};
constexpr Counter kKei = {
    "",
    {"いっけい", "にけい", "さんけい", "よんけい", "ごけい", "ろっけい", "ななけい", "はっけい",
     "きゅうけい"},
    "じゅっけい",
    "っけい",
    "けい",
};

// The days of the month have words of their own up to the 10th, the 20th and
// every day ending in 4; 17 and 19 are しち and く.
constexpr std::string_view kDaysOfMonth[31] = {
    "ついたち",
    "ふつか",
    "みっか",
    "よっか",
    "いつか",
    "むいか",
    "なのか",
    "ようか",
    "ここのか",
    "とおか",
    "じゅういちにち",
    "じゅうににち",
    "じゅうさんにち",
    "じゅうよっか",
    "じゅうごにち",
    "じゅうろくにち",
    "じゅうしちにち",
    "じゅうはちにち",
    "じゅうくにち",
    "はつか",
    "にじゅういちにち",
    "にじゅうににち",
    "にじゅうさんにち",
    "にじゅうよっか",
    "にじゅうごにち",
    "にじゅうろくにち",
    "にじゅうしちにち",
    "にじゅうはちにち",
    "にじゅうくにち",
    "さんじゅうにち",
    "さんじゅういちにち",
};
constexpr std::string_view kMonthsOfYear[12] = {
    "いちがつ", "にがつ",   "さんがつ", "しがつ",     "ごがつ",         "ろくがつ",
    "しちがつ", "はちがつ", "くがつ",   "じゅうがつ", "じゅういちがつ", "じゅうにがつ",
};
constexpr std::string_view kWeekdays[7] = {
    "にちようび", "げつようび", "かようび", "すいようび", "もくようび", "きんようび", "どようび",
};

constexpr std::string_view kDigits[10] = {"",   "いち", "に",   "さん", "よん",
                                          "ご", "ろく", "なな", "はち", "きゅう"};

// 1..9999; "いっせん" for a thousand before まん and the larger units.
std::string Group(unsigned n, bool before_unit) {
  std::string out;
  const unsigned thousands = n / 1000, hundreds = n / 100 % 10, tens = n / 10 % 10;
  switch (thousands) {
    case 0:
      break;
    case 1:
      out += before_unit ? "いっせん" : "せん";
      break;
    case 3:
      out += "さんぜん";
      break;
    case 8:
      out += "はっせん";
      break;
    default:
      out.append(kDigits[thousands]).append("せん");
  }
  switch (hundreds) {
    case 0:
      break;
    case 1:
      out += "ひゃく";
      break;
    case 3:
      out += "さんびゃく";
      break;
    case 6:
      out += "ろっぴゃく";
      break;
    case 8:
      out += "はっぴゃく";
      break;
    default:
      out.append(kDigits[hundreds]).append("ひゃく");
  }
  if (tens > 1) out += kDigits[tens];
  if (tens > 0) out += "じゅう";
  out += kDigits[n % 10];
  return out;
}

std::string WithCounter(unsigned long long n, const Counter& counter, bool before_unit);

// The number alone; empty for 0.
std::string Plain(unsigned long long n, bool before_unit) {
  if (n < 10000) return Group(static_cast<unsigned>(n), before_unit);
  static constexpr const Counter* kUnits[] = {&kMan, &kOku, &kChou, &kKei};
  std::array<unsigned, 5> groups{};
  for (unsigned& g : groups) {
    g = static_cast<unsigned>(n % 10000);
    n /= 10000;
  }
  std::string out;
  for (std::size_t i = groups.size() - 1; i > 0; --i) {
    if (groups[i] != 0) out += WithCounter(groups[i], *kUnits[i - 1], true);
  }
  return out + Group(groups[0], before_unit);
}

std::string WithCounter(unsigned long long n, const Counter& counter, bool before_unit) {
  if (n == 0) return std::string(counter.zero);
  const unsigned ones = static_cast<unsigned>(n % 10);
  if (ones != 0) return Plain(n - ones, before_unit).append(counter.ones[ones - 1]);
  std::string out = Plain(n, before_unit);
  if (n % 100 != 0) {
    out.resize(out.size() - std::string_view("じゅう").size());
    return out.append(counter.ten);
  }
  if (n % 1000 != 0) {
    out.resize(out.size() - std::string_view("く").size());
    return out.append(counter.hundred);
  }
  return out.append(counter.plain);
}

const Counter& CounterOf(JapaneseCounter c) {
  switch (c) {
    case JapaneseCounter::kNone:
      return kBare;
    case JapaneseCounter::kDayOfMonth:
    case JapaneseCounter::kDays:
      return kDays;
    case JapaneseCounter::kMonth:
      return kMonthNumber;
    case JapaneseCounter::kYear:
      return kYear;
    case JapaneseCounter::kOClock:
      return kOClock;
    case JapaneseCounter::kMinute:
      return kMinute;
    case JapaneseCounter::kSecond:
      return kSecond;
    case JapaneseCounter::kMonths:
      return kMonths;
    case JapaneseCounter::kYears:
      return kYears;
    case JapaneseCounter::kHours:
      return kHours;
    case JapaneseCounter::kMinutes:
      return kMinutes;
    case JapaneseCounter::kSeconds:
      return kSeconds;
    case JapaneseCounter::kWeeks:
      return kWeeks;
  }
  return kBare;
}

// What a counter is written as after a number, in kanji or kana; the longer
// of two that begin alike comes first ("日間" before "日").
struct Written {
  std::string_view text;
  JapaneseCounter counter;
  std::string_view after = {};  // said after the counted number ("かん" of "日間")
};
constexpr Written kCountersWritten[] = {
    {"日間", JapaneseCounter::kDays, "かん"},
    {"日", JapaneseCounter::kDays},
    {"にちかん", JapaneseCounter::kDays, "かん"},
    {"にち", JapaneseCounter::kDays},
    {"か月", JapaneseCounter::kMonths},
    {"ヶ月", JapaneseCounter::kMonths},
    {"ケ月", JapaneseCounter::kMonths},
    {"カ月", JapaneseCounter::kMonths},
    {"ヵ月", JapaneseCounter::kMonths},
    {"箇月", JapaneseCounter::kMonths},
    {"かげつ", JapaneseCounter::kMonths},
    {"年間", JapaneseCounter::kYears, "かん"},
    {"年", JapaneseCounter::kYears},
    {"ねんかん", JapaneseCounter::kYears, "かん"},
    {"ねん", JapaneseCounter::kYears},
    {"時間", JapaneseCounter::kHours},
    {"じかん", JapaneseCounter::kHours},
    {"分間", JapaneseCounter::kMinutes, "かん"},
    {"分", JapaneseCounter::kMinutes},
    {"ふんかん", JapaneseCounter::kMinutes, "かん"},
    {"ぷんかん", JapaneseCounter::kMinutes, "かん"},
    {"ふん", JapaneseCounter::kMinutes},
    {"ぷん", JapaneseCounter::kMinutes},
    {"秒間", JapaneseCounter::kSeconds, "かん"},
    {"秒", JapaneseCounter::kSeconds},
    {"びょうかん", JapaneseCounter::kSeconds, "かん"},
    {"びょう", JapaneseCounter::kSeconds},
    {"週間", JapaneseCounter::kWeeks},
    {"しゅうかん", JapaneseCounter::kWeeks},
};

// The counters a field of a date or time is written with after its number.
struct FieldCounter {
  std::string_view words[3];
};
constexpr FieldCounter kDayWritten = {{"日", "にち"}};
constexpr FieldCounter kMonthWritten = {{"月", "がつ"}};
constexpr FieldCounter kYearWritten = {{"年", "ねん"}};
constexpr FieldCounter kHourWritten = {{"時", "じ"}};
constexpr FieldCounter kMinuteWritten = {{"分", "ふん", "ぷん"}};
constexpr FieldCounter kSecondWritten = {{"秒", "びょう"}};

// The bytes at the start of `text` that are one of `field`'s counters, after
// blanks; 0 for none.
std::size_t FieldCounterAt(std::string_view text, const FieldCounter& field) {
  const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
  for (std::string_view w : field.words) {
    if (!w.empty() && text.substr(start).starts_with(w)) return start + w.size();
  }
  return 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Appends spoken words, set apart from what is before them by one blank
// unless a bracket opens right before them.
void AppendWords(std::string& out, std::string_view words) {
  if (words.empty()) return;
  static constexpr std::string_view kOpeners[] = {"(", "（", "「", "『", "["};
  const bool opener = std::any_of(std::begin(kOpeners), std::end(kOpeners),
                                  [&](std::string_view o) { return out.ends_with(o); });
  if (!out.empty() && !IsBlank(out.back()) && !opener) out += ' ';
  out += words;
}

// Appends written text after spoken words, set apart by one blank unless it
// starts with a blank or with punctuation that ends a phrase.
void AppendText(std::string& out, std::string_view text, bool after_words) {
  if (text.empty()) return;
  static constexpr std::string_view kClosers[] = {"。", "、", ".",  ",",  "!", "?", "！",
                                                  "？", ")",  "」", "）", ";", ":", "，"};
  const bool closer = std::any_of(std::begin(kClosers), std::end(kClosers),
                                  [&](std::string_view c) { return text.starts_with(c); });
  if (after_words && !closer && !IsBlank(text.front()) && !out.empty() && !IsBlank(out.back())) {
    out += ' ';
  }
  out += text;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long long DigitsValue(std::string_view s) {
  long long v = 0;
  for (char c : s) {
    if (v > 99'999'999'999'999) break;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a counter typed after a number says of it: a date or a time for "年",
// "月", "日", "時", "分" and "秒", an amount for the others.
constexpr Written kTypedCounters[] = {
    {"日間", JapaneseCounter::kDays, "かん"}, {"日", JapaneseCounter::kDayOfMonth},
    {"か月", JapaneseCounter::kMonths},       {"ヶ月", JapaneseCounter::kMonths},
    {"ケ月", JapaneseCounter::kMonths},       {"カ月", JapaneseCounter::kMonths},
    {"ヵ月", JapaneseCounter::kMonths},       {"箇月", JapaneseCounter::kMonths},
    {"月", JapaneseCounter::kMonth},          {"年間", JapaneseCounter::kYears, "かん"},
    {"年", JapaneseCounter::kYear},           {"時間", JapaneseCounter::kHours},
    {"時", JapaneseCounter::kOClock},         {"分間", JapaneseCounter::kMinutes, "かん"},
    {"分", JapaneseCounter::kMinute},         {"秒間", JapaneseCounter::kSeconds, "かん"},
    {"秒", JapaneseCounter::kSecond},         {"週間", JapaneseCounter::kWeeks},
};

// Appends typed text, each whole number in it with a counter typed right
// after it ("12月25日") said as the tags' numbers are; other numbers, which
// the voice reads as Japanese numbers, and the rest as written.
void AppendTyped(std::string& out, std::string_view text, bool after_words) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // Not a part of another number: "3.5時間", "-1日", "7/8日".
    const bool part =
        i > 0 && std::string_view(".,:/-").find(text[i - 1]) != std::string_view::npos;
    const Written* counter = nullptr;
    if (!part && end - i <= 12) {
      for (const Written& w : kTypedCounters) {
        if (text.substr(end).starts_with(w.text)) {
          counter = &w;
          break;
        }
      }
    }
    if (counter == nullptr) {
      i = end;
      continue;
    }
    AppendText(out, text.substr(from, i - from), after_words);
    std::string words = JapaneseCounted(DigitsValue(text.substr(i, end - i)), counter->counter);
    AppendWords(out, words.append(counter->after));
    after_words = true;
    from = end + counter->text.size();
    i = from;
  }
  AppendText(out, text.substr(from), after_words);
}

// The words of one tag's rendering: the kana of each field from `value`,
// with the counters written after the fields said with them. `after` is the
// text after the tag; `taken` is set to the bytes of it said with the tag's
// last field.
std::string TagWords(std::string_view rendering, const std::vector<Piece>& pieces,
                     const dates::DateTime& value, const dates::RegionalSettings& rs,
                     std::string_view after, std::size_t& taken) {
  struct Segment {
    std::string text;
    bool words = false;
  };
  std::vector<Segment> segments;
  std::size_t hour_at = std::string::npos, marker_at = std::string::npos;
  const FieldCounter* expected = nullptr;  // the counter that may follow the last field
  PieceKind last_field = PieceKind::kText;
  std::size_t at = 0;
  const int weekday = static_cast<int>(value.weekday().c_encoding());
  // Zero minutes are said where seconds that are not zero follow them.
  const bool seconds_said =
      value.second() != 0 && std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) {
        return p.kind == PieceKind::kSecond;
      });
  for (const Piece& piece : pieces) {
    std::string_view text = rendering.substr(std::min(at, rendering.size()), piece.length);
    at += piece.length;
    const auto field = [&](std::string words, const FieldCounter* counter) {
      segments.push_back({std::move(words), true});
      expected = counter;
      last_field = piece.kind;
    };
    switch (piece.kind) {
      case PieceKind::kDay:
        field(JapaneseCounted(value.day_of_month(), JapaneseCounter::kDayOfMonth), &kDayWritten);
        break;
      case PieceKind::kMonth:
        field(JapaneseCounted(value.month(), JapaneseCounter::kMonth), &kMonthWritten);
        break;
      case PieceKind::kYear:
        field(JapaneseCounted(text.size() == 2 ? value.year() % 100 : value.year(),
                              JapaneseCounter::kYear),
              &kYearWritten);
        break;
      case PieceKind::kHour:
      case PieceKind::kHour12: {
        int hour = value.hour();
        if (piece.kind == PieceKind::kHour12) hour = hour % 12 == 0 ? 12 : hour % 12;
        hour_at = segments.size();
        field(JapaneseCounted(hour, JapaneseCounter::kOClock), &kHourWritten);
        break;
      }
      case PieceKind::kMinute:
        // "さんじ" for 3:00, as a clock says it.
        field(value.minute() == 0 && !seconds_said &&
                      (last_field == PieceKind::kHour || last_field == PieceKind::kHour12)
                  ? std::string()
                  : JapaneseCounted(value.minute(), JapaneseCounter::kMinute),
              &kMinuteWritten);
        break;
      case PieceKind::kSecond:
        field(value.second() == 0 && last_field == PieceKind::kMinute
                  ? std::string()
                  : JapaneseCounted(value.second(), JapaneseCounter::kSecond),
              &kSecondWritten);
        break;
      case PieceKind::kMarker:
        marker_at = segments.size();
        segments.push_back({value.hour() < 12 ? "ごぜん" : "ごご", true});
        expected = nullptr;
        break;
      case PieceKind::kSeparator:
        segments.push_back({" ", false});
        break;
      case PieceKind::kOther:
        if (text == rs.day_names[static_cast<std::size_t>(weekday)] ||
            text == rs.day_abbreviations[static_cast<std::size_t>(weekday)]) {
          field(std::string(JapaneseWeekday(weekday)), nullptr);
        } else if (AllDigits(text)) {
          field(JapaneseCounted(DigitsValue(text), JapaneseCounter::kNone), nullptr);
        } else {
          segments.push_back({std::string(text), false});
          expected = nullptr;
        }
        break;
      case PieceKind::kText:
        if (expected != nullptr) text.remove_prefix(FieldCounterAt(text, *expected));
        // A colon or point typed between the fields of a time ("<hh>:<nn>")
        // parts them as the region's separator does.
        if ((text == ":" || text == ".") &&
            (last_field == PieceKind::kHour || last_field == PieceKind::kHour12 ||
             last_field == PieceKind::kMinute)) {
          segments.push_back({" ", false});
          expected = nullptr;
          break;
        }
        if (!text.empty()) {
          segments.push_back({std::string(text), false});
          expected = nullptr;
        }
        break;
    }
  }
  taken = expected != nullptr ? FieldCounterAt(after, *expected) : 0;
  // ごご before the hour, as Japanese says it: "ごご さんじ", never "さんじ ごご".
  if (hour_at != std::string::npos && marker_at != std::string::npos && marker_at > hour_at) {
    std::rotate(segments.begin() + static_cast<std::ptrdiff_t>(hour_at),
                segments.begin() + static_cast<std::ptrdiff_t>(marker_at),
                segments.begin() + static_cast<std::ptrdiff_t>(marker_at) + 1);
  }
  std::string out;
  bool after_words = false;
  for (const Segment& s : segments) {
    if (s.words) {
      AppendWords(out, s.text);
    } else {
      AppendText(out, s.text, after_words);
    }
    after_words = s.words && !s.text.empty();
  }
  // Blanks the fields' separators left at the ends and in runs.
  std::string tidy;
  for (char c : out) {
    if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
    tidy += c;
  }
  while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
  return tidy;
}

}  // namespace

std::string_view JapaneseDefaultTemplate() {
  return "ただいま<ampm h時n分>です。<yyyy年m月d日dddd>。";
}

std::string JapaneseCounted(long long number, JapaneseCounter counter) {
  if (number < 0) {
    return "マイナス" +
           WithCounter(0ULL - static_cast<unsigned long long>(number), CounterOf(counter), false);
  }
  if (counter == JapaneseCounter::kDayOfMonth && number >= 1 && number <= 31) {
    return std::string(kDaysOfMonth[number - 1]);
  }
  if (counter == JapaneseCounter::kDays && (number == 20 || (number >= 2 && number <= 10))) {
    return std::string(kDaysOfMonth[number - 1]);
  }
  if (counter == JapaneseCounter::kMonth && number >= 1 && number <= 12) {
    return std::string(kMonthsOfYear[number - 1]);
  }
  return WithCounter(static_cast<unsigned long long>(number), CounterOf(counter), false);
}

std::string_view JapaneseWeekday(int sunday_first) {
  return sunday_first >= 0 && sunday_first < 7 ? kWeekdays[sunday_first] : std::string_view();
}

std::string JapaneseWords(const Sentence& sentence) {
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  const dates::RegionalSettings& rs = sentence.settings ? *sentence.settings : kUs;
  const std::string_view text = sentence.text;
  // The tags and the counts, in the order of the text.
  struct Spoken {
    std::size_t begin;
    std::size_t end;
    const TagWrite* tag;
    const CountWrite* count;
  };
  std::vector<Spoken> spoken;
  spoken.reserve(sentence.tags.size() + sentence.counts.size());
  for (const TagWrite& t : sentence.tags) {
    if (t.begin <= text.size() && t.length <= text.size() - t.begin && t.length > 0) {
      spoken.push_back({t.begin, t.begin + t.length, &t, nullptr});
    }
  }
  for (const CountWrite& c : sentence.counts) {
    if (c.begin <= text.size() && c.length <= text.size() - c.begin && c.length > 0) {
      spoken.push_back({c.begin, c.begin + c.length, nullptr, &c});
    }
  }
  std::stable_sort(spoken.begin(), spoken.end(),
                   [](const Spoken& a, const Spoken& b) { return a.begin < b.begin; });

  std::string out;
  out.reserve(text.size() * 3);
  std::size_t at = 0;
  bool after_words = false;
  std::vector<Piece> pieces;
  for (const Spoken& s : spoken) {
    if (s.begin < at) continue;
    const std::string_view after = text.substr(s.end);
    std::string words;
    std::size_t taken = 0;
    if (s.tag != nullptr) {
      std::string rendering;
      try {
        rendering = dates::FormatPieces(s.tag->value, s.tag->pattern, rs, pieces);
      } catch (const std::exception&) {
        continue;
      }
      if (rendering != text.substr(s.begin, s.end - s.begin)) continue;
      words = TagWords(rendering, pieces, s.tag->value, rs, after, taken);
    } else {
      JapaneseCounter counter = JapaneseCounter::kNone;
      std::string_view said_after;
      const std::size_t start = std::min(after.find_first_not_of(' '), after.size());
      for (const Written& w : kCountersWritten) {
        if (after.substr(start).starts_with(w.text)) {
          counter = w.counter;
          said_after = w.after;
          taken = start + w.text.size();
          break;
        }
      }
      words = JapaneseCounted(s.count->value, counter);
      words += said_after;
    }
    AppendTyped(out, text.substr(at, s.begin - at), after_words);
    AppendWords(out, words);
    after_words = !words.empty();
    at = s.end + taken;
  }
  AppendTyped(out, text.substr(at), after_words);
  return out;
}

}  // namespace quenvik::spoken
