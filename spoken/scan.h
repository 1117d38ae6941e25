// Small helpers of the readers that find typed times and dates in text.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "spoken/values.h"

namespace quenvik::spoken::scan {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A byte of a word: an ASCII letter or any byte of a multi-byte character.
inline bool IsWordByte(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

// Whether `s` holds a byte at `i` and it satisfies `test`.
template <typename Test>
bool At(std::string_view s, std::size_t i, Test test) {
  return i < s.size() && test(s[i]);
}

// A run of digits at `i`: its value and length; none (length 0) when there
// are more than `most` of them, which is too long for a field of a time or
// date.
struct Number {
  int value = 0;
  std::size_t length = 0;
};
inline Number ReadNumber(std::string_view s, std::size_t i, std::size_t most) {
  Number n;
  while (i + n.length < s.size() && IsDigit(s[i + n.length])) {
    if (n.length == most) return {};
    n.value = n.value * 10 + (s[i + n.length] - '0');
    ++n.length;
  }
  return n;
}

// Whether a number may start at `i`: it does not continue a word, a number
// or a number's punctuation ("2003" in "1/20/2003", "5" in "v1.5").
inline bool NumberMayStart(std::string_view s, std::size_t i) {
  if (i == 0) return true;
  const char prev = s[i - 1];
  if (IsDigit(prev) || IsWordByte(prev)) return false;
  const bool punctuation = prev == ':' || prev == '/' || prev == '-' || prev == '.' || prev == ',';
  return !(punctuation && i >= 2 && IsDigit(s[i - 2]));
}

// Whether the number that ended at `i` ends there: no digit follows, and no
// punctuation with a digit after it ("1.5" is not "1").
inline bool NumberEnds(std::string_view s, std::size_t i) {
  if (At(s, i, IsDigit)) return false;
  const bool punctuation =
      At(s, i, [](char c) { return c == ':' || c == '/' || c == '-' || c == '.' || c == ','; });
  return !(punctuation && At(s, i + 1, IsDigit));
}

inline bool ValidDay(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
         std::chrono::year_month_day{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}}
             .ok();
}

// Without a year, any day that some year has: 29 February too.
inline bool ValidDayAnyYear(int month, int day) { return ValidDay(2000, month, day); }

// A year written with two digits is 1930..2029; longer ones are as written.
inline int WindowYear(const Number& n) {
  if (n.length > 2) return n.value;
  return n.value < 30 ? 2000 + n.value : 1900 + n.value;
}

// The bytes of blanks at `i`.
inline std::size_t Blanks(std::string_view s, std::size_t i) {
  std::size_t n = 0;
  while (i + n < s.size() && s[i + n] == ' ') ++n;
  return n;
}

// Whether `s` at `i` holds `word` (ASCII case ignored) and no further letter.
inline bool WordAt(std::string_view s, std::size_t i, std::string_view word) {
  if (i > s.size() || s.size() - i < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    char a = s[i + k], b = word[k];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return !At(s, i + word.size(), IsWordByte);
}

// Every time or date in text[from, to): `read(s, i)` gives the one that
// starts at i, if any, and the search goes on after it.
template <class Read>
void FindSaid(std::string_view text, std::size_t from, std::size_t to, std::vector<Said>& found,
              Read read) {
  const std::string_view s = text.substr(0, to);
  for (std::size_t i = from; i < s.size();) {
    const std::optional<Said> said = read(s, i);
    if (said) {
      found.push_back(*said);
      i = said->end;
    } else {
      ++i;
    }
  }
}

}  // namespace quenvik::spoken::scan
