/*
 * Splits a date pattern into tokens in one left-to-right pass. Quoted text, backslash escapes and
 * runs of other characters become literals. Each run of a pattern letter, counted without regard
 * to case, becomes one or more field tokens chosen by its length. A flag that is set by an hour
 * and cleared by minutes decides whether 'm' means minutes or month. The result also records
 * whether a marker appeared and whether a day of the month did. Its string views point into the
 * pattern, so the pattern must outlive them.
 */
#include "dates/pattern_tokens.h"

#include <algorithm>

#include "text/text_util.h"

namespace quenvik::dates {
namespace {

char Lower(char c) { return text::AsciiLower(c); }

// The sizes must be equal and the bytes are compared after ASCII lowering; this checks the
// "am/pm", "a/p" and "ampm" forms.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// How many times the letter at `i` repeats, counting at most `most`.
std::size_t RunLength(std::string_view s, std::size_t i, std::size_t most) {
  // Case is ignored, so "Dd" is one run of two.
  const char c = Lower(s[i]);
  std::size_t j = i;
  while (j < s.size() && j - i < most && Lower(s[j]) == c) ++j;
  return j - i;
}

}  // namespace

// Besides the field letters, ':' and '/' start separator tokens, '"' starts quoted text and '\\'
// starts an escape, so a run of other text stops at each of them.
bool IsDateLetter(char c) {
  switch (Lower(c)) {
    case 'd':
    case 'w':
    case 'm':
    case 'y':
    case 'h':
    case 'n':
    case 's':
    case 'q':
    case 't':
    case 'c':
    case 'a':
    case 'o':
    case ':':
    case '/':
    case '"':
    case '\\':
      return true;
    default:
      return false;
  }
}

Tokens Tokenize(std::string_view s) {
  Tokens out;
  auto& list = out.list;
  // Only 'n', a minute 'm', 'd', 'c' or a five-t long time clears this; ':' and literals do not,
  // so in "h:mm" the mm are minutes.
  bool minutes_armed = false;  // an hour came and no minutes since
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = Lower(s[i]);
    if (c == '"') {
      // An unclosed quote runs to the end of the pattern, and the quote characters are not part of
      // the literal.
      const std::size_t close = s.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? s.size() : close;
      list.push_back({Tok::kLiteral, s.substr(i + 1, end - i - 1)});
      i = end == s.size() ? end : end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < s.size()) {
        // The escaped character is taken whole as a UTF-8 sequence; a lone backslash at the very
        // end is dropped.
        const std::size_t n = text::Utf8Length(s, i + 1);
        list.push_back({Tok::kLiteral, s.substr(i + 1, n)});
        i += 1 + n;
      } else {
        i = s.size();
      }
      continue;
    }
    if (!IsDateLetter(c)) {
      std::size_t j = i + 1;
      while (j < s.size() && !IsDateLetter(s[j])) ++j;
      list.push_back({Tok::kLiteral, s.substr(i, j - i)});
      i = j;
      continue;
    }
    // 'a' and 'o' tokens are at most four letters long; the others take the
    // whole run. Counting no further than needed keeps long runs linear.
    std::size_t run = (c == 'a' || c == 'o')   ? RunLength(s, i, 4)
                      : (c == ':' || c == '/') ? 1
                                               : RunLength(s, i, s.size());
    switch (c) {
      case 'd':
        // Longer runs split into chunks of six and a remainder, so "dddddddd" gives kLongDate and
        // then kDay2. Only a d or dd chunk sets has_day.
        for (std::size_t left = run; left > 0;) {
          const std::size_t k = std::min<std::size_t>(left, 6);
          static constexpr Tok kDays[] = {Tok::kDay,     Tok::kDay2,      Tok::kDayAbbr,
                                          Tok::kDayName, Tok::kShortDate, Tok::kLongDate};
          list.push_back({kDays[k - 1]});
          if (k <= 2) out.has_day = true;
          left -= k;
        }
        minutes_armed = false;
        break;
      case 'w':
        for (std::size_t left = run; left > 0;) {
          const std::size_t k = std::min<std::size_t>(left, 2);
          list.push_back({k == 1 ? Tok::kWeekday : Tok::kWeek});
          left -= k;
        }
        break;
      case 'm':
        for (std::size_t left = run; left > 0;) {
          const std::size_t k = std::min<std::size_t>(left, 4);
          // Only the first chunk of one or two letters after an hour becomes minutes, so "h mm"
          // reads minutes while "mmm" stays a month abbreviation.
          if (k <= 2 && minutes_armed) {
            list.push_back({k == 1 ? Tok::kMinute : Tok::kMinute2});
            minutes_armed = false;
          } else {
            static constexpr Tok kMonths[] = {Tok::kMonth, Tok::kMonth2, Tok::kMonthAbbr,
                                              Tok::kMonthName};
            list.push_back({kMonths[k - 1]});
          }
          left -= k;
        }
        break;
      case 'y':
        for (std::size_t left = run; left > 0;) {
          // "yyyyy" gives kYear4 and then kDayOfYear.
          if (left >= 4) {
            list.push_back({Tok::kYear4});
            left -= 4;
          } else if (left == 3) {  // yyy is yy followed by y
            list.push_back({Tok::kYear2});
            list.push_back({Tok::kDayOfYear});
            left = 0;
          } else {
            list.push_back({left == 2 ? Tok::kYear2 : Tok::kDayOfYear});
            left = 0;
          }
        }
        break;
      case 'h':
      case 'n':
      case 's':
        for (std::size_t left = run; left > 0;) {
          const std::size_t k = std::min<std::size_t>(left, 2);
          if (c == 'h') list.push_back({k == 1 ? Tok::kHour : Tok::kHour2});
          if (c == 'n') list.push_back({k == 1 ? Tok::kMinute : Tok::kMinute2});
          if (c == 's') list.push_back({k == 1 ? Tok::kSecond : Tok::kSecond2});
          left -= k;
        }
        if (c == 'h') minutes_armed = true;
        if (c == 'n') minutes_armed = false;
        break;
      case 'q':
        for (std::size_t k = 0; k < run; ++k) list.push_back({Tok::kQuarter});
        break;
      case 't':
        // Only full groups of five t's are long times; leftover t's stay a literal in their
        // written case, so "tt" is the literal "tt".
        for (std::size_t k = 0; k + 5 <= run; k += 5) list.push_back({Tok::kLongTime});
        if (run % 5 != 0) list.push_back({Tok::kLiteral, s.substr(i + run - run % 5, run % 5)});
        if (run >= 5) minutes_armed = false;
        break;
      case 'c':
        for (std::size_t k = 0; k < run; ++k) list.push_back({Tok::kGeneral});
        minutes_armed = false;
        break;
      case 'a': {
        const std::string_view rest = s.substr(i);
        // The longer marker forms are tried before a run of a's. The halves keep the pattern's
        // case: "AM/pm" gives "AM" and "pm". Each branch resets run to the characters it consumed,
        // including the '/' and 'm' of the marker.
        if (rest.size() >= 5 && EqualsIgnoreCase(rest.substr(0, 5), "am/pm")) {
          list.push_back({Tok::kMarker, rest.substr(0, 2), rest.substr(3, 2)});
          out.twelve_hour = true;
          run = 5;
        } else if (rest.size() >= 3 && EqualsIgnoreCase(rest.substr(0, 3), "a/p")) {
          list.push_back({Tok::kMarker, rest.substr(0, 1), rest.substr(2, 1)});
          out.twelve_hour = true;
          run = 3;
        } else if (rest.size() >= 4 && EqualsIgnoreCase(rest.substr(0, 4), "ampm")) {
          list.push_back({Tok::kSystemMarker});
          out.twelve_hour = true;
          run = 4;
        } else if (run >= 4) {
          list.push_back({Tok::kDayName});
          run = 4;
        } else {
          list.push_back({Tok::kLiteral, rest.substr(0, 1)});
          run = 1;
        }
        break;
      }
      case 'o':
        if (run >= 4) {
          list.push_back({Tok::kMonthName});
          run = 4;
        } else {
          list.push_back({Tok::kLiteral, s.substr(i, run)});
        }
        break;
      case ':':
        list.push_back({Tok::kTimeSeparator});
        run = 1;
        break;
      case '/':
        list.push_back({Tok::kDateSeparator});
        run = 1;
        break;
      default:
        break;
    }
    // Every branch has set run to the number of characters it consumed.
    i += run;
  }
  return out;
}

}  // namespace quenvik::dates
