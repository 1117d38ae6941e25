/*
 * Lower-cases one code point through a C.UTF-8 locale created on the first call. ASCII, and the
 * case where the locale is missing, use plain A–Z folding.
 */
#include <locale.h>
#include <wctype.h>

#include "dates/case_fold.h"

namespace quenvik::dates {

char32_t FoldCase(char32_t c) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 != static_cast<locale_t>(nullptr) && c > 0x7F && c <= 0x10FFFF) {
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), utf8));
  }
  return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

}  // namespace quenvik::dates
