#include "dates/read_pattern.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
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
  // `year`: the year of a form without one (the day and month alone).
  Reader(std::string_view text, const RegionalSettings& rs, const std::vector<Element>& form,
         std::int64_t year = -1)
      : text_(text), rs_(rs), form_(form), year_(year) {}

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

  std::optional<DateTime> Finish(Values v) const {
    if (v.year == -1 && year_ != -1) {
      v.year = year_;
      v.year_digits = 4;
    }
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
    // 24:00 is the end of the day: the next day at 0:00.
    const bool end_of_day = hour == 24 && minute == 0 && second == 0 && v.marker == -1;
    if ((hour > 23 && !end_of_day) || minute > 59 || second > 59) return std::nullopt;
    if (end_of_day) {
      const std::chrono::year_month_day next{
          std::chrono::sys_days{std::chrono::year{year} / month / day} + std::chrono::days{1}};
      if (static_cast<int>(next.year()) > DateTime::kMaxYear) return std::nullopt;
      return DateTime::FromCivil(static_cast<int>(next.year()),
                                 static_cast<int>(static_cast<unsigned>(next.month())),
                                 static_cast<int>(static_cast<unsigned>(next.day())));
    }
    return DateTime::FromCivil(year, month, day, static_cast<int>(hour), static_cast<int>(minute),
                               static_cast<int>(second));
  }

  std::string_view text_;
  const RegionalSettings& rs_;
  const std::vector<Element>& form_;
  std::int64_t year_;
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

bool IsYear(const Element& e) { return e.kind == Tok::kYear2 || e.kind == Tok::kYear4; }

// `form` without the fields `is` picks (the weekday: "20 de enero de 2003",
// "20 января 2003 г."; the year: "20 de enero"), as people write it: the
// field goes, and the text that joins it to the rest goes entirely or, with
// `may_keep`, keeps what is no blank or comma. Empty when the form has no
// such field.
// The joins' texts are kept in `texts`.
std::vector<std::vector<Element>> Without(const std::vector<Element>& form,
                                          bool (*is)(const Element&),
                                          std::deque<std::string>& texts, bool may_keep = true) {
  std::size_t w = 0;
  while (w < form.size() && !is(form[w])) ++w;
  if (w == form.size()) return {};
  // The join: the literals after the field when a field follows them, else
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
  const std::string& kept = texts.emplace_back(WithoutBlanksAndCommas(join));
  const std::size_t first = std::min(from, w), last = std::max(to, w + 1);
  std::vector<std::vector<Element>> out;
  for (const bool keep : {false, true}) {
    if (keep && (!may_keep || kept.empty() || kept == join)) continue;
    std::vector<Element> shorter(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(first));
    if (keep) shorter.push_back({Tok::kLiteral, kept});
    shorter.insert(shorter.end(), form.begin() + static_cast<std::ptrdiff_t>(last), form.end());
    std::erase_if(shorter, is);  // a second weekday, as in a few patterns
    if (!shorter.empty()) out.push_back(std::move(shorter));
  }
  return out;
}

// The time as Windows writes it without seconds ("15:05", "9.07", "3:05 PM"):
// the seconds go with the separator before them, or with the unit after them
// ("ss 's'"), or both.
std::vector<std::vector<Element>> WithoutSeconds(const std::vector<Element>& time) {
  std::size_t s = 0;
  while (s < time.size() && time[s].kind != Tok::kSecond && time[s].kind != Tok::kSecond2) ++s;
  if (s == time.size()) return {};
  std::size_t from = s, to = s + 1;  // the literals before and after the seconds
  while (from > 0 && time[from - 1].kind == Tok::kLiteral) --from;
  while (to < time.size() && time[to].kind == Tok::kLiteral) ++to;
  std::vector<std::vector<Element>> out;
  for (const auto& [first, last] :
       {std::pair{from, s + 1}, std::pair{s, to}, std::pair{from, to}}) {
    if (first == s && last == s + 1) continue;
    std::vector<Element> shorter(time.begin(), time.begin() + static_cast<std::ptrdiff_t>(first));
    shorter.insert(shorter.end(), time.begin() + static_cast<std::ptrdiff_t>(last), time.end());
    out.push_back(std::move(shorter));
  }
  return out;
}

}  // namespace

std::optional<DateTime> ReadRegionalForms(std::string_view text, const RegionalSettings& settings,
                                          std::optional<std::chrono::year> current_year) {
  const auto form_of = [&](std::string_view date, bool with_time) -> std::vector<Element> {
    std::vector<Element> form;
    if (!date.empty() && !Append(form, date, settings, false)) return {};
    if (!date.empty() && with_time) form.push_back({Tok::kLiteral, " "});
    if (with_time && !Append(form, settings.long_time, settings, true)) return {};
    return form;
  };
  // The date with the long time, then without seconds (as Windows writes a
  // date with its short time: "5.3.2026 9.07"), then the date alone.
  const auto read = [&](std::string_view date) -> std::optional<DateTime> {
    const std::vector<Element> with_time = form_of(date, true);
    if (with_time.empty()) return std::nullopt;
    if (auto v = Reader(text, settings, with_time).Read()) return v;
    const std::vector<Element> time = form_of("", true);
    const std::size_t date_length = with_time.size() - time.size();
    for (std::vector<Element> shorter : WithoutSeconds(time)) {
      shorter.insert(shorter.begin(), with_time.begin(),
                     with_time.begin() + static_cast<std::ptrdiff_t>(date_length));
      if (auto v = Reader(text, settings, shorter).Read()) return v;
    }
    const std::vector<Element> alone = form_of(date, false);
    if (alone.empty()) return std::nullopt;
    return Reader(text, settings, alone).Read();
  };
  if (auto v = read(settings.short_date)) return v;
  if (const std::vector<Element> time = form_of("", true); !time.empty()) {
    if (auto v = Reader(text, settings, time).Read()) return v;
  }
  if (!HasWord(text)) return std::nullopt;
  const std::string long_date = LongDatePattern(settings);
  if (auto v = read(long_date)) return v;
  std::vector<Element> form;
  if (!Append(form, long_date, settings, false)) return std::nullopt;
  std::deque<std::string> texts;
  std::vector<std::vector<Element>> without_weekday = Without(form, IsWeekday, texts);
  for (const auto& shorter : without_weekday) {
    if (auto v = Reader(text, settings, shorter).Read()) return v;
  }
  // The day and month without the year ("20 de enero", "1月20日"), in the
  // current year: the region's own form, and the long date without weekday
  // and year.
  if (!current_year) return std::nullopt;
  const std::int64_t year = static_cast<int>(*current_year);
  std::vector<std::vector<Element>> month_day;
  if (std::vector<Element> own;
      !settings.month_day.empty() && Append(own, settings.month_day, settings, false)) {
    month_day.push_back(std::move(own));
  }
  if (without_weekday.empty()) without_weekday.push_back(form);
  for (const auto& shorter : without_weekday) {
    for (auto& days : Without(shorter, IsYear, texts, false)) month_day.push_back(std::move(days));
  }
  for (const auto& days : month_day) {
    if (auto v = Reader(text, settings, days, year).Read()) return v;
  }
  return std::nullopt;
}

}  // namespace quenvik::dates
