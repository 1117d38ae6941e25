/*
 * Lower-cases one code point with the invariant locale's tables: the code point is sent as UTF-16
 * and the result is decoded back.
 */
#include <windows.h>

#include "dates/case_fold.h"

namespace quenvik::dates {

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  // Values above the Unicode range and lone surrogate values come back unchanged.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return c;
  // The code point as UTF-16, lower-cased by the system's own tables.
  wchar_t in[2];
  int n = 1;
  if (c < 0x10000) {
    in[0] = static_cast<wchar_t>(c);
  } else {
    // For example, U+10400 is 0x400 past 0x10000, which gives the high unit 0xD801 and the low
    // unit 0xDC00.
    in[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    in[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    n = 2;
  }
  wchar_t out[4];
  const int got =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, in, n, out, 4, nullptr, nullptr, 0);
  if (got == 1) return out[0];
  if (got == 2 && out[0] >= 0xD800 && out[0] <= 0xDBFF && out[1] >= 0xDC00 && out[1] <= 0xDFFF) {
    return 0x10000 + ((static_cast<char32_t>(out[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(out[1]) - 0xDC00);
  }
  // A result of any other length, or a failed call that returns 0, leaves the code point
  // unchanged.
  return c;
}

}  // namespace quenvik::dates
