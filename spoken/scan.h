// Small helpers of the readers that find typed times and dates in text.
#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "spoken/values.h"

namespace quenvik::spoken::scan {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(char c) {
  return static_cast<unsigned char>((static_cast<unsigned char>(c) | 0x20) - 'a') < 26;
}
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
  // A time after a dash that ends a time starts a range: "9:00\u201318:30".
  const auto after_time = [&](std::size_t dash) {
    return dash >= 3 && s[dash - 3] == ':' && IsDigit(s[dash - 1]) && IsDigit(s[dash - 2]);
  };
  // after an en dash as after a hyphen: "1.\u20135. März"
  if (i >= 3 && s.substr(i - 3, 3) == "\u2013") {
    return !(i >= 4 && IsDigit(s[i - 4])) || after_time(i - 3);
  }
  const char prev = s[i - 1];
  if (prev == '-' && after_time(i - 1)) return true;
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

// A whole number at `i` that stands on its own, perhaps with a minus sign
// ("-70", "\u2212 70" is not one): at most six digits, no leading zero, and no
// letter, digit or decimal part right after it.
inline std::optional<Said> ReadCount(std::string_view s, std::size_t i) {
  std::size_t j = i;
  bool negative = false;
  if (s[i] == '-') {
    if (i > 0 && (IsDigit(s[i - 1]) || IsWordByte(s[i - 1]) || s[i - 1] == '-')) {
      return std::nullopt;
    }
    negative = true;
    ++j;
  }
  if (!At(s, j, IsDigit) || !NumberMayStart(s, i)) return std::nullopt;
  const Number n = ReadNumber(s, j, 6);
  if (n.length == 0 || (n.length > 1 && s[j] == '0')) return std::nullopt;
  const std::size_t end = j + n.length;
  if (!NumberEnds(s, end) || At(s, end, IsWordByte)) return std::nullopt;
  Said said;
  said.kind = Said::Kind::kCount;
  said.begin = i;
  said.end = end;
  said.number = negative ? -n.value : n.value;
  return said;
}

// 2026-03-05: a date as the international standard writes it.
inline std::optional<Said> IsoDate(std::string_view s, std::size_t i) {
  if (!At(s, i + 4, [](char c) { return c == '-'; })) return std::nullopt;
  const Number y = ReadNumber(s, i, 4);
  if (y.length != 4 || !At(s, i + 4, [](char c) { return c == '-'; })) return std::nullopt;
  const Number m = ReadNumber(s, i + 5, 2);
  if (m.length != 2 || !At(s, i + 7, [](char c) { return c == '-'; })) return std::nullopt;
  const Number d = ReadNumber(s, i + 8, 2);
  if (d.length != 2 || !NumberEnds(s, i + 10) || !ValidDay(y.value, m.value, d.value)) {
    return std::nullopt;
  }
  return TypedDate(i, i + 10, y.value, m.value, d.value);
}

// The word at `i` after blanks: its letters (bytes of words), empty when
// none is there.
inline std::string_view NextWord(std::string_view s, std::size_t i) {
  i += Blanks(s, i);
  std::size_t end = i;
  while (end < s.size() && IsWordByte(s[end])) ++end;
  return s.substr(i, end - i);
}

// The word that ends at `end` after blanks going back: its letters.
inline std::string_view PreviousWord(std::string_view s, std::size_t end) {
  while (end > 0 && s[end - 1] == ' ') --end;
  std::size_t begin = end;
  while (begin > 0 && IsWordByte(s[begin - 1])) --begin;
  return s.substr(begin, end - begin);
}

// Whether `word` is one of `words`, ASCII case ignored.
inline bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (word.size() == w.size() && WordAt(word, 0, w)) return true;
  }
  return false;
}

// Every time or date in text[from, to): `read(s, i)` gives the one that
// starts at i, if any, and the search goes on after it. `letters` says at
// which letters `read` is asked at all.
enum class Letters {
  kAll,
  kAbbreviations,  // the first letter of a word that a point ends ("lun.")
};
template <class Read>
void FindSaid(std::string_view text, std::size_t from, std::size_t to, std::vector<Said>& found,
              Read read, Letters letters = Letters::kAll) {
  const std::string_view s = text.substr(0, to);
  for (std::size_t i = from; i < s.size();) {
    // Nothing starts at a blank, nor inside a number.
    if (s[i] == ' ' || (IsDigit(s[i]) && i > 0 && IsDigit(s[i - 1]))) {
      ++i;
      continue;
    }
    if (letters != Letters::kAll && IsWordByte(s[i])) {
      std::size_t end = i + 1;
      while (end < s.size() && IsWordByte(s[end])) ++end;
      if (end == s.size() || s[end] != '.' || (i > 0 && IsWordByte(s[i - 1]))) {
        i = end;
        continue;
      }
    }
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
