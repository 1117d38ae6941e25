#include "dates/read_pattern.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "dates/name_match.h"
#include "dates/pattern_tokens.h"
#include "text/text_util.h"

namespace quenvik::dates {
namespace {

// One element of a form: a token of its patterns, with what the pattern it
// came from says about hours, markers and month forms.
struct Element {
  Tok kind;
  std::string_view text{};  // literal text (separators too), or a marker's AM half
  std::string_view pm{};    // a marker's PM half
  bool twelve_hour = false;
  bool one_letter_markers = false;
};

struct Values {
  std::int64_t day = -1, month = -1, year = -1, hour = -1, minute = -1, second = -1;
  int year_digits = 0;
  int marker = -1;  // 0 AM, 1 PM
  bool twelve_hour = false;
};

// Appends the tokens of one pattern; false when it holds tokens that cannot
// be read back (compound or counting tokens).
bool Append(std::vector<Element>& form, std::string_view pattern, const RegionalSettings& rs,
            bool long_time) {
  const Tokens tokens = Tokenize(pattern);
  bool twelve_hour = tokens.twelve_hour;
  if (long_time && rs.time_clock != HourClock::kByMarker) {
    twelve_hour = rs.time_clock == HourClock::kTwelveHour;
  }
  for (const Token& t : tokens.list) {
    Element e{t.kind, t.text, t.pm, twelve_hour, long_time && rs.one_letter_markers};
    switch (t.kind) {
      case Tok::kDateSeparator:
        e = {Tok::kLiteral, rs.date_separator};
        break;
      case Tok::kTimeSeparator:
        e = {Tok::kLiteral, rs.time_separator};
        break;
      case Tok::kShortDate:
      case Tok::kLongDate:
      case Tok::kLongTime:
      case Tok::kGeneral:
      case Tok::kWeekday:
      case Tok::kWeek:
      case Tok::kQuarter:
      case Tok::kDayOfYear:
        return false;
      default:
        break;
    }
    form.push_back(e);
  }
  return true;
}

bool IsBlankAt(std::string_view s, std::size_t i, std::size_t& length) {
  if (s[i] == ' ' || s[i] == '\t') {
    length = 1;
    return true;
  }
  // no-break space U+00A0 and narrow no-break space U+202F
  if (s.substr(i).starts_with("\xc2\xa0")) {
    length = 2;
    return true;
  }
  if (s.substr(i).starts_with("\xe2\x80\xaf")) {
    length = 3;
    return true;
  }
  return false;
}

std::size_t SkipBlanks(std::string_view s, std::size_t i) {
  std::size_t length = 0;
  while (i < s.size() && IsBlankAt(s, i, length)) i += length;
  return i;
}

class Reader {
 public:
  Reader(std::string_view text, const RegionalSettings& rs, const std::vector<Element>& form)
      : text_(text), rs_(rs), form_(form) {}

  std::optional<DateTime> Read() { return Match(0, 0, Values{}); }

 private:
  // Bounds the work on hostile texts: a form has a few dozen elements, each
  // with a handful of readings.
  static constexpr int kMaxSteps = 20000;

  std::optional<DateTime> Match(std::size_t e, std::size_t pos, Values v) {
    if (++steps_ > kMaxSteps) return std::nullopt;
    pos = SkipBlanks(text_, pos);
    if (e == form_.size()) {
      if (pos != text_.size()) return std::nullopt;
      return Finish(v);
    }
    const Element& el = form_[e];
    const std::string_view rest = text_.substr(pos);
    switch (el.kind) {
      case Tok::kLiteral: {
        const std::optional<std::size_t> n = MatchLiteral(rest, el.text);
        if (!n) return std::nullopt;
        return Match(e + 1, pos + *n, v);
      }
      case Tok::kDay:
      case Tok::kDay2:
        return Number(e, pos, v, 2, &Values::day);
      case Tok::kMonth:
      case Tok::kMonth2:
        return Number(e, pos, v, 2, &Values::month);
      case Tok::kYear2:
        return Number(e, pos, v, 4, &Values::year);
      case Tok::kYear4:  // at least three digits: "15.05.07" is no dd.mm.yyyy
        return Number(e, pos, v, 4, &Values::year, 3);
      case Tok::kHour:
      case Tok::kHour2:
        v.twelve_hour = el.twelve_hour;
        return Number(e, pos, v, 2, &Values::hour);
      case Tok::kMinute:
      case Tok::kMinute2:
        return Number(e, pos, v, 2, &Values::minute);
      case Tok::kSecond:
      case Tok::kSecond2:
        return Number(e, pos, v, 2, &Values::second);
      case Tok::kMonthAbbr:
      case Tok::kMonthName:
        for (int m = 1; m <= 12; ++m) {
          for (const std::string* name :
               {&rs_.month_names[static_cast<std::size_t>(m - 1)],
                &rs_.month_abbreviations[static_cast<std::size_t>(m - 1)],
                &rs_.standalone_month_names[static_cast<std::size_t>(m - 1)],
                &rs_.standalone_month_abbreviations[static_cast<std::size_t>(m - 1)]}) {
            if (v.month != -1 && v.month != m) continue;
            for (const std::size_t n : NameLengths(rest, *name)) {
              Values next = v;
              next.month = m;
              if (auto r = Match(e + 1, pos + n, next)) return r;
            }
          }
        }
        return std::nullopt;
      case Tok::kDayAbbr:
      case Tok::kDayName:  // weekdays are read and ignored
        for (std::size_t d = 0; d < 7; ++d) {
          for (const std::string* name : {&rs_.day_names[d], &rs_.day_abbreviations[d]}) {
            for (const std::size_t n : NameLengths(rest, *name)) {
              if (auto r = Match(e + 1, pos + n, v)) return r;
            }
          }
        }
        return std::nullopt;
      case Tok::kMarker:
        return Marker(e, pos, v, el.text, el.pm, false);
      case Tok::kSystemMarker:
        return Marker(e, pos, v, rs_.am, rs_.pm, el.one_letter_markers);
      default:
        return std::nullopt;
    }
  }

  std::optional<DateTime> Number(std::size_t e, std::size_t pos, Values v, std::size_t most,
                                 std::int64_t Values::*slot, std::size_t least = 1) {
    std::size_t digits = 0;
    while (digits < most && pos + digits < text_.size() && text_[pos + digits] >= '0' &&
           text_[pos + digits] <= '9') {
      ++digits;
    }
    // A field written twice (a pattern that repeats one) must read the same.
    for (std::size_t n = digits; n >= least && n >= 1; --n) {
      std::int64_t value = 0;
      for (std::size_t k = 0; k < n; ++k) value = value * 10 + (text_[pos + k] - '0');
      if (v.*slot != -1 && v.*slot != value) continue;
      Values next = v;
      next.*slot = value;
      if (slot == &Values::year) next.year_digits = static_cast<int>(n);
      if (auto r = Match(e + 1, pos + n, next)) return r;
    }
    return std::nullopt;
  }

  std::optional<DateTime> Marker(std::size_t e, std::size_t pos, Values v, std::string_view am,
                                 std::string_view pm, bool one_letter) {
    const std::string_view rest = text_.substr(pos);
    for (int which = 0; which < 2; ++which) {
      const std::string_view marker = which == 0 ? am : pm;
      std::vector<std::size_t> lengths = NameLengths(rest, marker);
      if (one_letter && !marker.empty()) {
        const std::size_t first =
            MatchIgnoringCase(rest, marker.substr(0, text::Utf8Length(marker, 0)));
        if (first > 0) lengths.push_back(first);
      }
      if (marker.empty()) lengths.push_back(0);
      for (const std::size_t n : lengths) {
        Values next = v;
        next.marker = which;
        if (auto r = Match(e + 1, pos + n, next)) return r;
      }
    }
    return std::nullopt;
  }

  // The lengths at which `rest` starts with `name` in any case: the whole
  // name, and the name without its final point.
  static std::vector<std::size_t> NameLengths(std::string_view rest, std::string_view name) {
    std::vector<std::size_t> out;
    if (name.empty()) return out;
    if (const std::size_t n = MatchIgnoringCase(rest, name); n > 0) out.push_back(n);
    if (name.size() > 1 && name.back() == '.') {
      if (const std::size_t n = MatchIgnoringCase(rest, name.substr(0, name.size() - 1)); n > 0) {
        out.push_back(n);
      }
    }
    return out;
  }

  // Literal text: blanks in it stand for any blanks (or none); everything
  // else must be there, in any case.
  static std::optional<std::size_t> MatchLiteral(std::string_view rest, std::string_view literal) {
    std::size_t i = 0, j = 0, length = 0;
    while (j < literal.size()) {
      if (IsBlankAt(literal, j, length)) {
        j += length;
        i = SkipBlanks(rest, i);
        continue;
      }
      const std::size_t n = text::Utf8Length(literal, j);
      const std::size_t matched = MatchIgnoringCase(rest.substr(i), literal.substr(j, n));
      if (matched == 0) return std::nullopt;
      i += matched;
      j += n;
    }
    return i;
  }

  std::optional<DateTime> Finish(const Values& v) const {
    const bool has_date = v.day != -1 || v.month != -1 || v.year != -1;
    const bool has_time = v.hour != -1;
    if (has_date && (v.day == -1 || v.month == -1 || v.year == -1)) return std::nullopt;
    if (!has_date && !has_time) return std::nullopt;
    int year = 1899, month = 12, day = 30;
    if (has_date) {
      std::int64_t y = v.year;
      if (v.year_digits <= 2) y += y < 30 ? 2000 : 1900;
      if (y < DateTime::kMinYear || y > DateTime::kMaxYear || v.month < 1 || v.month > 12 ||
          v.day < 1 || v.day > 31) {
        return std::nullopt;
      }
      const std::chrono::year_month_day ymd{std::chrono::year{static_cast<int>(y)},
                                            std::chrono::month{static_cast<unsigned>(v.month)},
                                            std::chrono::day{static_cast<unsigned>(v.day)}};
      if (!ymd.ok()) return std::nullopt;
      year = static_cast<int>(y);
      month = static_cast<int>(v.month);
      day = static_cast<int>(v.day);
    }
    std::int64_t hour = has_time ? v.hour : 0;
    const std::int64_t minute = v.minute == -1 ? 0 : v.minute;
    const std::int64_t second = v.second == -1 ? 0 : v.second;
    if (has_time && v.twelve_hour && v.marker != -1) {
      if (v.marker == 0 && hour == 12) hour = 0;
      if (v.marker == 1 && hour < 12) hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime::FromCivil(year, month, day, static_cast<int>(hour), static_cast<int>(minute),
                               static_cast<int>(second));
  }

  std::string_view text_;
  const RegionalSettings& rs_;
  const std::vector<Element>& form_;
  int steps_ = 0;
};

bool HasWord(std::string_view text) {
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80) {
      return true;
    }
  }
  return false;
}

bool IsWeekday(const Element& e) { return e.kind == Tok::kDayName || e.kind == Tok::kDayAbbr; }

// The text of a literal run without its blanks and commas (",", "،", "，",
// "、"): what stays of the join between a weekday and the date when the
// weekday is left out ("., " after a day becomes ".").
std::string WithoutBlanksAndCommas(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t length = 0;
    if (IsBlankAt(s, i, length)) {
      i += length;
      continue;
    }
    length = text::Utf8Length(s, i);
    const std::string_view c = s.substr(i, length);
    if (c != "," && c != "\xd8\x8c" && c != "\xef\xbc\x8c" && c != "\xe3\x80\x81") out += c;
    i += length;
  }
  return out;
}

// The long date as people write it without the weekday ("20 de enero de
// 2003", "20 января 2003 г."): the weekday goes, and the text that joins it to
// the date goes entirely or keeps what is no blank or comma.
std::optional<DateTime> ReadWithoutWeekday(std::string_view text, const RegionalSettings& rs,
                                           std::string_view long_date) {
  std::vector<Element> form;
  if (!Append(form, long_date, rs, false)) return std::nullopt;
  std::size_t w = 0;
  while (w < form.size() && !IsWeekday(form[w])) ++w;
  if (w == form.size()) return std::nullopt;
  // The join: the literals after the weekday when a field follows them, else
  // those before it.
  std::size_t from = w + 1, to = w + 1;
  while (to < form.size() && form[to].kind == Tok::kLiteral) ++to;
  if (to == form.size()) {
    to = w;
    from = w;
    while (from > 0 && form[from - 1].kind == Tok::kLiteral) --from;
  }
  std::string join;
  for (std::size_t k = from; k < to; ++k) join += form[k].text;
  const std::string kept = WithoutBlanksAndCommas(join);
  const std::size_t first = std::min(from, w), last = std::max(to, w + 1);
  for (const bool keep : {false, true}) {
    if (keep && (kept.empty() || kept == join)) continue;
    std::vector<Element> shorter(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(first));
    if (keep) shorter.push_back({Tok::kLiteral, kept});
    shorter.insert(shorter.end(), form.begin() + static_cast<std::ptrdiff_t>(last), form.end());
    for (std::size_t k = 0; k < shorter.size();) {  // a second weekday, as in a few patterns
      if (IsWeekday(shorter[k])) {
        shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(k));
      } else {
        ++k;
      }
    }
    if (shorter.empty()) continue;
    if (auto v = Reader(text, rs, shorter).Read()) return v;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DateTime> ReadRegionalForms(std::string_view text, const RegionalSettings& settings) {
  const auto read = [&](std::string_view date, bool with_time) -> std::optional<DateTime> {
    std::vector<Element> form;
    if (!date.empty() && !Append(form, date, settings, false)) return std::nullopt;
    if (!date.empty() && with_time) form.push_back({Tok::kLiteral, " "});
    if (with_time && !Append(form, settings.long_time, settings, true)) return std::nullopt;
    if (form.empty()) return std::nullopt;
    return Reader(text, settings, form).Read();
  };
  if (auto v = read(settings.short_date, true)) return v;
  if (auto v = read(settings.short_date, false)) return v;
  if (auto v = read("", true)) return v;
  if (!HasWord(text)) return std::nullopt;
  const std::string long_date = LongDatePattern(settings);
  if (auto v = read(long_date, false)) return v;
  if (auto v = read(long_date, true)) return v;
  return ReadWithoutWeekday(text, settings, long_date);
}

}  // namespace quenvik::dates
