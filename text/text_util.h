// Small byte-level text helpers shared by the scanners and the engines. Text is UTF-8; a byte
// that starts no valid sequence counts as one character of its own, so any
// byte string can be walked.
#pragma once

#include <cstddef>
#include <string_view>

namespace quenvik::text {

inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes of the UTF-8 sequence that starts at `i` (< s.size()); 1 when the
// bytes there form none.
inline std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace quenvik::text
