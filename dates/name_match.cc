/*
 * Compares the start of a text with a prefix one UTF-8 code point at a time, case-folding both, so
 * the matched byte count can differ from the prefix's.
 */
#include "dates/name_match.h"

#include "dates/case_fold.h"
#include "text/text_util.h"

namespace quenvik::dates {

char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const std::size_t n = text::Utf8Length(s, i);
  const char32_t lead = static_cast<unsigned char>(s[i]);
  // For an n-byte lead, 0x7F >> n keeps only its payload bits: n = 2 keeps 0x1F, n = 3 keeps 0x0F.
  char32_t c = n == 1 ? lead : lead & (char32_t{0x7F} >> n);
  for (std::size_t k = 1; k < n; ++k) {
    c = c << 6 | (static_cast<unsigned char>(s[i + k]) & char32_t{0x3F});
  }
  i += n;
  return c;
}

std::size_t MatchIgnoringCase(std::string_view text, std::string_view prefix) {
  std::size_t i = 0, j = 0;
  while (j < prefix.size()) {
    if (i >= text.size() || FoldCase(DecodeUtf8(text, i)) != FoldCase(DecodeUtf8(prefix, j))) {
      return 0;
    }
  }
  // An empty prefix also gives 0, the same as no match.
  return i;
}

}  // namespace quenvik::dates
