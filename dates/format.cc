/*
 * Renders a DateTime as text from a format pattern and regional settings. Format chooses the
 * route: a named format or an empty first section uses fixed or regional patterns; otherwise the
 * first ';' section is classed as a number, text or date pattern by its first deciding character.
 * Date patterns are tokenized and written by Renderer, which expands compound tokens into the
 * region's patterns up to a depth limit and, when given a vector, records one Piece for each run
 * of output. Number patterns write the serial number as an exact fraction, and text patterns
 * reshape the general-date text. WeekdayNumber and WeekOfYear supply the week arithmetic for the
 * weekday and week tokens.
 */
#include "dates/format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "dates/failure.h"
#include "dates/pattern_tokens.h"
#include "text/text_util.h"

namespace quenvik::dates {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// ASCII-only case folding: bytes of UTF-8 sequences are never letters here.
char Lower(char c) { return text::AsciiLower(c); }
// Mirrors Lower: only a..z change.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Lets the named formats match whatever their case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// Writes v in decimal, zero-padded to at least `width` digits after any minus sign: 7 with width 2
// gives "07", and a width of 1 never pads.
void AppendNumber(std::string& out, long long v, int width) {
  char buffer[24];
  int len = 0;
  const bool negative = v < 0;
  auto u = static_cast<unsigned long long>(negative ? -v : v);
  do {
    buffer[len++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (negative) out += '-';
  for (int k = len; k < width; ++k) out += '0';
  while (len > 0) out += buffer[--len];
}

// Writes one DateTime through date patterns. It holds references to the value and the settings, so
// it must not outlive them; day_before_ is set in Pattern for each token and read by Emit.
class Renderer {
 public:
  Renderer(const DateTime& value, const RegionalSettings& settings, WeekRules rules,
           std::vector<Piece>* pieces = nullptr)
      : v_(value), rs_(settings), rules_(rules), pieces_(pieces) {}

  // The region's own patterns follow its rules: the long time's hours and
  // markers its clock (RegionalSettings::time_clock), the long date's month
  // names its month form (RegionalSettings::long_date_months_alone).
  enum class Own { kNone, kLongDate, kLongTime };

  // depth counts expansions so that Emit can stop nesting compound tokens; each piece recorded
  // covers exactly the bytes that one token appended, so `out` and the pieces stay in step.
  void Pattern(std::string& out, std::string_view pattern, int depth, bool four_digit_years,
               Own own = Own::kNone) {
    Tokens tokens = Tokenize(pattern);
    const bool long_time = own == Own::kLongTime;
    const bool one_letter_markers = long_time && rs_.one_letter_markers;
    // With kByMarker the pattern's own markers still decide between 12 and 24 hours.
    if (long_time && rs_.time_clock != HourClock::kByMarker) {
      tokens.twelve_hour = rs_.time_clock == HourClock::kTwelveHour;
    }
    // Clearing has_day makes every month name in the long date take the stand-alone form.
    if (own == Own::kLongDate && rs_.long_date_months_alone) tokens.has_day = false;
    // A region with no AM/PM words writes the 24-hour clock: its markers
    // write nothing, with the blank that joined them ("<h:mm am/pm>" is
    // "15:05").
    const bool no_markers = tokens.twelve_hour && !long_time && rs_.am.empty() && rs_.pm.empty();
    // From here on the hours are written on the 24-hour clock and recorded as kHour pieces.
    if (no_markers) tokens.twelve_hour = false;
    const std::size_t pattern_start = out.size();
    bool day_seen = false;
    bool blank_after_marker = false;
    for (const Token& t : tokens.list) {
      const std::size_t start = out.size();
      // The long date's month form is the region's own (long_date_months_alone).
      day_before_ = day_seen || own == Own::kLongDate;
      const bool marker = t.kind == Tok::kMarker || t.kind == Tok::kSystemMarker;
      if (no_markers && marker) {
        // Drops the blank written before the marker and shrinks, or removes, the piece that held
        // it, so the pieces still add up to the text.
        if (out.size() > pattern_start && out.back() == ' ') {
          out.pop_back();
          if (pieces_ != nullptr && !pieces_->empty() && --pieces_->back().length == 0) {
            pieces_->pop_back();
          }
        }
        blank_after_marker = out.size() == pattern_start;  // a marker first: the blank after it
        continue;
      }
      // Only the first blank of the literal after a leading dropped marker is removed; the rest of
      // the literal is still written.
      if (blank_after_marker && t.kind == Tok::kLiteral && t.text.starts_with(' ')) {
        Token rest = t;
        rest.text.remove_prefix(1);
        blank_after_marker = false;
        Emit(out, rest, tokens, depth, four_digit_years, one_letter_markers);
        if (pieces_ != nullptr && out.size() > start) {
          pieces_->push_back({PieceKind::kText, out.size() - start});
        }
        continue;
      }
      blank_after_marker = false;
      Emit(out, t, tokens, depth, four_digit_years, one_letter_markers);
      // Month tokens after this count as following a day (day_before_).
      if (t.kind == Tok::kDay || t.kind == Tok::kDay2) day_seen = true;
      const PieceKind kind = KindOfToken(t.kind, tokens.twelve_hour);
      // Compound tokens are cut into the pieces of their own patterns.
      if (pieces_ != nullptr && kind != kCompound && out.size() > start) {
        pieces_->push_back({kind, out.size() - start});
      }
    }
  }

  // The general date: only the long time on serial day 0 (30 Dec 1899), only the short date at
  // midnight, else both joined by one blank.
  void General(std::string& out, int depth) {
    // Years in the short date are written in full unless the region asks for its short-date form.
    const bool four_digit_years = !rs_.general_date_years_as_short_date;
    if (v_.serial_day() == 0) {
      Pattern(out, rs_.long_time, depth + 1, true, Own::kLongTime);
    } else if (v_.second_of_day() == 0) {
      Pattern(out, rs_.short_date, depth + 1, four_digit_years);
    } else {
      Pattern(out, rs_.short_date, depth + 1, four_digit_years);
      out += ' ';
      // The joining blank is recorded as a text piece of its own.
      if (pieces_ != nullptr) pieces_->push_back({PieceKind::kText, 1});
      Pattern(out, rs_.long_time, depth + 1, true, Own::kLongTime);
    }
  }

 private:
  // Marks the tokens that stand for other patterns.
  static constexpr auto kCompound = static_cast<PieceKind>(-1);

  // The piece kind recorded for a token; hours are kHour12 when the pattern writes the 12-hour
  // clock.
  static PieceKind KindOfToken(Tok tok, bool twelve_hour) {
    switch (tok) {
      case Tok::kLiteral:
        return PieceKind::kText;
      case Tok::kTimeSeparator:
      case Tok::kDateSeparator:
        return PieceKind::kSeparator;
      case Tok::kDay:
      case Tok::kDay2:
        return PieceKind::kDay;
      case Tok::kMonth:
      case Tok::kMonth2:
      case Tok::kMonthAbbr:
      case Tok::kMonthName:
        return PieceKind::kMonth;
      case Tok::kYear2:
      case Tok::kYear4:
        return PieceKind::kYear;
      case Tok::kHour:
      case Tok::kHour2:
        return twelve_hour ? PieceKind::kHour12 : PieceKind::kHour;
      case Tok::kMinute:
      case Tok::kMinute2:
        return PieceKind::kMinute;
      case Tok::kSecond:
      case Tok::kSecond2:
        return PieceKind::kSecond;
      case Tok::kMarker:
      case Tok::kSystemMarker:
        return PieceKind::kMarker;
      case Tok::kShortDate:
      case Tok::kLongDate:
      case Tok::kLongTime:
      case Tok::kGeneral:
        return kCompound;
      default:
        return PieceKind::kOther;
    }
  }

  // Appends the text of one token; compound tokens recurse through Pattern or General one level
  // deeper.
  void Emit(std::string& out, const Token& t, const Tokens& tokens, int depth,
            bool four_digit_years, bool one_letter_markers) {
    const int weekday = static_cast<int>(v_.weekday().c_encoding());  // Sunday = 0
    int hour = v_.hour();
    // On the 12-hour clock 0 and 12 both become 12, and 15 becomes 3.
    if (tokens.twelve_hour) hour = hour % 12 == 0 ? 12 : hour % 12;
    // Compound tokens inside the patterns that they expand to are left out,
    // so odd regional patterns cannot recurse.
    const bool compound_ok = depth < 2;
    switch (t.kind) {
      case Tok::kLiteral:
        out += t.text;
        break;
      case Tok::kDay:
        AppendNumber(out, v_.day_of_month(), 1);
        break;
      case Tok::kDay2:
        AppendNumber(out, v_.day_of_month(), 2);
        break;
      case Tok::kDayAbbr:
        // c_encoding indexes the day tables from Sunday = 0.
        out += rs_.day_abbreviations[static_cast<std::size_t>(weekday)];
        break;
      case Tok::kDayName:
        out += rs_.day_names[static_cast<std::size_t>(weekday)];
        break;
      case Tok::kShortDate:
        if (compound_ok) Pattern(out, rs_.short_date, depth + 1, four_digit_years);
        break;
      case Tok::kLongDate:
        if (compound_ok)
          Pattern(out, LongDatePattern(rs_), depth + 1, four_digit_years, Own::kLongDate);
        break;
      case Tok::kLongTime:
        if (compound_ok) Pattern(out, rs_.long_time, depth + 1, four_digit_years, Own::kLongTime);
        break;
      case Tok::kGeneral:
        // General adds the level itself, so it receives the current depth.
        if (compound_ok) General(out, depth);
        break;
      case Tok::kWeekday:
        AppendNumber(out, WeekdayNumber(v_, rules_.first_day_of_week), 1);
        break;
      case Tok::kWeek:
        AppendNumber(out, WeekOfYear(v_, rules_.first_day_of_week, rules_.first_week_of_year), 1);
        break;
      case Tok::kMonth:
        AppendNumber(out, v_.month(), 1);
        break;
      case Tok::kMonth2:
        AppendNumber(out, v_.month(), 2);
        break;
      case Tok::kMonthAbbr:
      case Tok::kMonthName:
        // With a day in the same pattern the month takes the form written
        // with a day ("20 января"), else its stand-alone form ("январь");
        // where the region says so, only with a day before it ("январь 20").
        out += rs_.MonthName(v_.month(),
                             tokens.has_day && (day_before_ || !rs_.months_alone_before_day),
                             t.kind == Tok::kMonthAbbr);
        break;
      case Tok::kMinute:
        AppendNumber(out, v_.minute(), 1);
        break;
      case Tok::kMinute2:
        AppendNumber(out, v_.minute(), 2);
        break;
      case Tok::kQuarter:
        AppendNumber(out, (v_.month() - 1) / 3 + 1, 1);
        break;
      case Tok::kDayOfYear: {
        const sys_days jan1{v_.ymd().year() / 1 / 1};
        // Days since 1 January plus one: 1 February gives 32.
        AppendNumber(out, (v_.day() - jan1).count() + 1, 1);
        break;
      }
      case Tok::kYear2:
        // four_digit_years writes the full year; otherwise its last two digits, so 2005 gives
        // "05".
        if (four_digit_years) {
          AppendNumber(out, v_.year(), 1);
        } else {
          AppendNumber(out, v_.year() % 100, 2);
        }
        break;
      case Tok::kYear4:
        AppendNumber(out, v_.year(), 1);
        break;
      case Tok::kHour:
        AppendNumber(out, hour, 1);
        break;
      case Tok::kHour2:
        AppendNumber(out, hour, 2);
        break;
      case Tok::kSecond:
        AppendNumber(out, v_.second(), 1);
        break;
      case Tok::kSecond2:
        AppendNumber(out, v_.second(), 2);
        break;
      case Tok::kMarker:
        // A pattern's own marker carries both words: t.text before noon, t.pm from noon on.
        out += v_.hour() < 12 ? t.text : t.pm;
        break;
      case Tok::kSystemMarker: {
        const std::string& marker = v_.hour() < 12 ? rs_.am : rs_.pm;
        // In the region's long time with one-letter markers, only the marker's leading UTF-8
        // character, as measured by Utf8Length, is written.
        out += one_letter_markers && !marker.empty()
                   ? std::string_view(marker).substr(0, text::Utf8Length(marker, 0))
                   : std::string_view(marker);
        break;
      }
      case Tok::kTimeSeparator:
        out += rs_.time_separator;
        break;
      case Tok::kDateSeparator:
        out += rs_.date_separator;
        break;
    }
  }

  const DateTime& v_;
  const RegionalSettings& rs_;
  WeekRules rules_;
  std::vector<Piece>* pieces_;  // filled when not null
  bool day_before_ = false;     // a day came before the token being written
};

// Walks a number or text pattern: calls on_literal for literal text and
// on_char for every other character.
template <typename Literal, typename Char>
void WalkPattern(std::string_view s, Literal on_literal, Char on_char) {
  // A double-quoted run is literal up to the next quote or the end; a backslash makes the next
  // UTF-8 character literal, and a lone backslash at the end is dropped.
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '"') {
      const std::size_t close = s.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? s.size() : close;
      on_literal(s.substr(i + 1, end - i - 1));
      i = end == s.size() ? end : end + 1;
    } else if (s[i] == '\\') {
      if (i + 1 < s.size()) {
        const std::size_t n = text::Utf8Length(s, i + 1);
        on_literal(s.substr(i + 1, n));
        i += 1 + n;
      } else {
        i = s.size();
      }
    } else {
      on_char(s[i]);
      ++i;
    }
  }
}

// The serial number num/den written by a number pattern of 0 # . , % and
// literals, rounded half away from zero.
std::string FormatNumber(std::int64_t num, std::int64_t den, std::string_view section) {
  // First pass: counts the integer and fraction places and notes the point, a grouping comma (only
  // after an integer place and before the point) and a percent sign.
  std::size_t int_places = 0, frac_places = 0;
  bool seen_point = false, grouping = false, percent = false;
  WalkPattern(
      section, [](std::string_view) {},
      [&](char c) {
        if (c == '0' || c == '#') {
          ++(seen_point ? frac_places : int_places);
        } else if (c == '.') {
          seen_point = true;
        } else if (c == ',' && !seen_point && int_places > 0) {
          grouping = true;
        } else if (c == '%') {
          percent = true;
        }
      });
  const bool negative = num < 0;
  // The numerator's magnitude, times 100 for a percent; the fraction is then expanded digit by
  // digit by long division, so no floating-point rounding enters.
  std::uint64_t a = static_cast<std::uint64_t>(negative ? -num : num) * (percent ? 100u : 1u);
  const auto d = static_cast<std::uint64_t>(den);
  // E.g. 1.5 days (129600 / 86400) with "0.0" gives whole 1, fraction "5" and remainder 0, so
  // "1.5"; with "0" the remainder 43200 doubled reaches 86400, so whole becomes 2.
  std::uint64_t whole = a / d, rem = a % d;
  std::string frac(frac_places, '0');
  for (std::size_t k = 0; k < frac_places; ++k) {
    rem *= 10;
    frac[k] = static_cast<char>('0' + rem / d);
    rem %= d;
  }
  if (rem * 2 >= d) {  // round the last place up, carrying leftwards
    std::size_t k = frac_places;
    while (k > 0 && frac[k - 1] == '9') frac[--k] = '0';
    if (k > 0) {
      ++frac[k - 1];
    } else {
      ++whole;
    }
  }
  // A zero integer part has no digits: '#' places then write nothing and '0' places write a zero.
  const std::string digits = whole == 0 ? std::string() : std::to_string(whole);
  const bool show_minus =
      negative && (whole != 0 || frac.find_first_not_of('0') != std::string::npos);
  std::size_t last_frac = frac.find_last_not_of('0');  // '#' drops trailing zeros
  last_frac = last_frac == std::string::npos ? 0 : last_frac + 1;

  std::string out;
  if (show_minus) out += '-';
  std::size_t int_index = 0, frac_index = 0;
  seen_point = false;
  auto emit_digit = [&](std::size_t pos) {  // pos counted from the left of `digits`
    out += digits[pos];
    const std::size_t from_right = digits.size() - 1 - pos;
    if (grouping && from_right > 0 && from_right % 3 == 0) out += ',';
  };
  WalkPattern(
      section, [&](std::string_view lit) { out += lit; },
      [&](char c) {
        if ((c == '0' || c == '#') && !seen_point) {
          // Integer places take digits from the right; the first place also writes any digits
          // beyond the places, so 12345 with "00" still writes 12345.
          const std::size_t from_right = int_places - 1 - int_index;
          if (int_index == 0 && digits.size() > int_places) {
            for (std::size_t k = 0; k < digits.size() - int_places; ++k) emit_digit(k);
          }
          if (from_right < digits.size()) {
            emit_digit(digits.size() - 1 - from_right);
          } else if (c == '0') {
            out += '0';
          }
          ++int_index;
        } else if (c == '0' || c == '#') {
          if (c == '0' || frac_index < last_frac) out += frac[frac_index];
          ++frac_index;
        } else if (c == '.' && !seen_point) {
          seen_point = true;
          // With no integer places, the whole part is written just before the point.
          if (int_places == 0 && !digits.empty()) {
            for (std::size_t k = 0; k < digits.size(); ++k) emit_digit(k);
          }
          out += '.';
        } else if (c == ',' && grouping && !seen_point) {
          // the grouping mark is placed by emit_digit
        } else {
          out += c;
        }
      });
  return out;
}

// The general-date text written by a text pattern of @ & < > ! and literals.
std::string FormatText(std::string_view text, std::string_view section) {
  // First pass: counts the @ and & places; of < and >, the last one decides the case.
  std::size_t places = 0;
  bool lower = false, upper = false, left_to_right = false;
  WalkPattern(
      section, [](std::string_view) {},
      [&](char c) {
        if (c == '@' || c == '&') ++places;
        if (c == '<') lower = true, upper = false;
        if (c == '>') upper = true, lower = false;
        if (c == '!') left_to_right = true;
      });
  std::string value(text);
  for (char& c : value) c = lower ? Lower(c) : upper ? Upper(c) : c;
  std::string out;
  // Characters beyond the places: written before the first place when filling right to left, and
  // after the last place when filling left to right.
  const std::size_t extra = value.size() > places ? value.size() - places : 0;
  std::size_t index = 0;
  WalkPattern(
      section, [&](std::string_view lit) { out += lit; },
      [&](char c) {
        if (c == '@' || c == '&') {
          if (index == 0 && !left_to_right) out.append(value, 0, extra);
          // Right-to-left fill: the last places hold the text's last characters.
          const std::size_t missing = value.size() >= places ? 0 : places - value.size();
          // E.g. "ab" into "@@@@" right to left: missing is 2, so the first two places write
          // blanks and the last two write a and b; '&' writes nothing for an empty place.
          const bool has_char = left_to_right ? index < value.size() : index >= missing;
          if (has_char) {
            out += left_to_right ? value[index] : value[extra + index - missing];
          } else if (c == '@') {
            out += ' ';
          }
          ++index;
          if (index == places && left_to_right) out.append(value, std::min(places, value.size()));
        } else if (c != '<' && c != '>' && c != '!') {
          out += c;
        }
      });
  // A section with no places appends the whole text after its literals.
  if (places == 0) out += value;
  return out;
}

enum class Kind { kDate, kNumber, kText };

// The first character that is a number placeholder or point, a text character or a date letter
// decides; a section with none of these is read as a date pattern, and literals are never looked
// at.
Kind KindOf(std::string_view section) {
  Kind kind = Kind::kDate;
  bool decided = false;
  WalkPattern(
      section, [&](std::string_view) {},
      [&](char c) {
        if (decided) return;
        if (c == '0' || c == '#' || c == '.') {
          kind = Kind::kNumber;
          decided = true;
        } else if (c == '@' || c == '&' || c == '<' || c == '>' || c == '!') {
          kind = Kind::kText;
          decided = true;
        } else if (IsDateLetter(c)) {
          decided = true;
        }
      });
  return kind;
}

// Splits off the first ';'-separated section, counting them all.
std::string_view FirstSection(std::string_view pattern) {
  // Quoted text and escaped characters cannot split sections; an unclosed quote ends the scan at
  // that point.
  std::size_t sections = 1, first_end = std::string_view::npos;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '"') {
      const std::size_t close = pattern.find('"', i + 1);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (pattern[i] == '\\') {
      ++i;
    } else if (pattern[i] == ';') {
      if (first_end == std::string_view::npos) first_end = i;
      // Up to four sections are accepted, but only the first is ever used.
      if (++sections > 4) {
        throw DateError(DateError::Kind::kPattern, "format pattern has more than four sections");
      }
    }
  }
  // With no ';' the whole pattern is the first section.
  return pattern.substr(0, first_end);
}

}  // namespace

// Position of the weekday in a week starting at first_day_of_week (1 = Sunday): with weeks from
// Monday (2), a Monday is 1 and a Sunday is (1 - 2 + 7) % 7 + 1 = 7.
int WeekdayNumber(const DateTime& value, int first_day_of_week) {
  const int weekday = static_cast<int>(value.weekday().c_encoding()) + 1;  // Sunday = 1
  return (weekday - first_day_of_week + 7) % 7 + 1;
}

// Weeks are counted from the start of week 1 of the year: rule 2 makes it the first week with at
// least four days in the year, rule 3 the first full week, and any other value the week holding 1
// January.
int WeekOfYear(const DateTime& value, int first_day_of_week, int first_week_of_year) {
  auto start_of = [&](int y) {
    const sys_days jan1{std::chrono::year{y} / 1 / 1};
    const int weekday = static_cast<int>(std::chrono::weekday{jan1}.c_encoding()) + 1;
    // k is how many days 1 January lies after the start of its week.
    const int k = (weekday - first_day_of_week + 7) % 7;
    switch (first_week_of_year) {
      case 2:
        // The week holding 1 January has 7 - k days in the new year; with four or more it is week
        // 1, otherwise week 1 starts a week later.
        return 7 - k >= 4 ? jan1 - days{k} : jan1 - days{k} + days{7};
      case 3:
        return k == 0 ? jan1 : jan1 - days{k} + days{7};
      default:
        return jan1 - days{k};
    }
  };
  const int y = value.year();
  sys_days start = start_of(y);
  // A day before this year's week 1 falls in the previous year's last week; under rules 2 and 3 a
  // day on or after next year's start is week 1, e.g. rule 2 with weeks from Monday makes Tuesday
  // 31 Dec 2024 week 1, since week 1 of 2025 starts on 30 Dec.
  if (value.day() < start) {
    start = start_of(y - 1);
  } else if (first_week_of_year != 1 && value.day() >= start_of(y + 1)) {
    start = start_of(y + 1);
  }
  return static_cast<int>((value.day() - start).count() / 7 + 1);
}

namespace {

std::string Format(const DateTime& value, std::string_view pattern,
                   const RegionalSettings& settings, WeekRules rules, std::vector<Piece>* pieces) {
  // The arguments are checked before 0 is replaced by the region's setting; a region value outside
  // 1..most falls back to 1.
  if (rules.first_day_of_week < 0 || rules.first_day_of_week > 7 || rules.first_week_of_year < 0 ||
      rules.first_week_of_year > 3) {
    throw DateError(DateError::Kind::kPattern,
                    "first day of week or first week of year out of range");
  }
  const auto region = [](int n, int most) { return n >= 1 && n <= most ? n : 1; };
  if (rules.first_day_of_week == 0) rules.first_day_of_week = region(settings.first_day_of_week, 7);
  if (rules.first_week_of_year == 0) {
    rules.first_week_of_year = region(settings.first_week_of_year, 3);
  }

  Renderer renderer(value, settings, rules, pieces);
  std::string out;
  static constexpr std::array<std::string_view, 7> kNamed = {
      "general date", "long date",   "medium date", "short date",
      "long time",    "medium time", "short time"};
  const auto named = std::find_if(kNamed.begin(), kNamed.end(),
                                  [&](std::string_view n) { return EqualsIgnoreCase(pattern, n); });
  if (named != kNamed.end()) {
    // Named formats start at depth 1, so a compound token inside the region's pattern still
    // expands but one nested in that does not, and yy tokens write two digits.
    switch (named - kNamed.begin()) {
      case 0:
        renderer.General(out, 0);
        break;
      case 1:
        renderer.Pattern(out, LongDatePattern(settings), 1, false, Renderer::Own::kLongDate);
        break;
      case 2:
        renderer.Pattern(out, "dd-mmm-yy", 1, false);
        break;
      case 3:
        renderer.Pattern(out, settings.short_date, 1, false);
        break;
      case 4:
        renderer.Pattern(out, settings.long_time, 1, false, Renderer::Own::kLongTime);
        break;
      case 5:
        renderer.Pattern(out, "hh:nn AMPM", 1, false);
        break;
      default:
        renderer.Pattern(out, "hh:nn", 1, false);
        break;
    }
    return out;
  }
  // Only the first section is used; an empty one, as in a pattern that starts with ';', gives the
  // general date.
  const std::string_view section = FirstSection(pattern);
  if (section.empty()) {
    renderer.General(out, 0);
    return out;
  }
  switch (KindOf(section)) {
    case Kind::kNumber:
      // Number patterns write the serial number: 31 Dec 1899 12:00 is 129600 over 86400, i.e. 1.5.
      out = FormatNumber(value.serial_numerator(), DateTime::kSecondsPerDay, section);
      if (pieces != nullptr && !out.empty()) pieces->push_back({PieceKind::kOther, out.size()});
      return out;
    case Kind::kText: {
      // This renderer records no pieces, so the reshaped text is recorded afterwards as one kOther
      // piece.
      Renderer(value, settings, rules).General(out, 0);
      out = FormatText(out, section);
      if (pieces != nullptr && !out.empty()) pieces->push_back({PieceKind::kOther, out.size()});
      return out;
    }
    case Kind::kDate:
      renderer.Pattern(out, section, 0, false);
      return out;
  }
  return out;
}

}  // namespace

std::string FormatDate(const DateTime& value, std::string_view pattern,
                       const RegionalSettings& settings, WeekRules rules) {
  return Format(value, pattern, settings, rules, nullptr);
}

std::string FormatPieces(const DateTime& value, std::string_view pattern,
                         const RegionalSettings& settings, std::vector<Piece>& pieces,
                         WeekRules rules) {
  // Pieces left from an earlier call are removed before the new ones are added.
  pieces.clear();
  return Format(value, pattern, settings, rules, &pieces);
}

}  // namespace quenvik::dates
