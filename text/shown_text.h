// Values from outside shown in a one-line message: nothing in them can break
// the line, move the cursor, reorder what follows or fill the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quenvik::text {

// Bytes of the well-formed UTF-8 sequence at `i` (< s.size()) and its code
// point; 0 when the bytes there form none (overlong forms, surrogates and
// values past U+10FFFF included).
inline std::size_t StrictUtf8(std::string_view s, std::size_t i, char32_t& code) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned lead = b(0);
  std::size_t n = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead < 0xE0) {
    n = 2, code = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    n = 3, code = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    n = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (b(k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

// The characters that reorder text or break a line without being control
// characters: the bidirectional controls (U+061C, U+200E, U+200F,
// U+202A-U+202E, U+2066-U+2069) and the line and paragraph separators.
inline bool IsLayoutControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

inline void AppendEscape(std::string& out, char32_t c, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += digits == 2 ? "\\x" : "\\u";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

// `line` with every control character (C0, DEL, C1), every byte that is not
// well-formed UTF-8, and every bidirectional control and line separator
// (IsLayoutControl) written as escapes: \x1b for a byte, \u202e for a
// character.
inline std::string EscapedLine(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    char32_t c = 0;
    const std::size_t n = StrictUtf8(line, i, c);
    if (n == 0 || c < 0x20 || c == 0x7F) {
      AppendEscape(out, static_cast<unsigned char>(line[i]), 2);
      ++i;
      continue;
    }
    if ((c >= 0x80 && c <= 0x9F) || IsLayoutControl(c)) {
      AppendEscape(out, c, 4);
    } else {
      out.append(line.substr(i, n));
    }
    i += n;
  }
  return out;
}

// A sentence printed as one line: line breaks (CR LF, LF, CR, VT, FF, NEL,
// U+2028, U+2029) become one blank each, other control characters (C0, DEL,
// C1) are written as escapes as EscapedLine writes them. Everything else,
// the marks of right-to-left text included, stays as it is.
inline std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t n = StrictUtf8(text, i, c);
    if (n == 0) {  // not UTF-8: not a control either
      out += text[i++];
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      i += 1;  // one blank for CR LF
      continue;
    }
    if ((c >= '\n' && c <= '\r') || c == 0x85 || c == 0x2028 || c == 0x2029) {
      out += ' ';
    } else if (c < 0x20 || c == 0x7F) {
      AppendEscape(out, c, 2);
    } else if (c >= 0x80 && c <= 0x9F) {
      AppendEscape(out, c, 4);
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

// How many characters of a value a message quotes.
inline constexpr std::size_t kQuotedCharacters = 200;

// `value` cut after kQuotedCharacters characters (a byte that is not UTF-8
// counts as one), with "…" in place of the rest.
inline std::string Shortened(std::string_view value) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < value.size() && count < kQuotedCharacters; ++count) {
    char32_t c = 0;
    const std::size_t n = StrictUtf8(value, i, c);
    i += n == 0 ? 1 : n;
  }
  std::string out(value.substr(0, i));
  if (i < value.size()) out += "\xE2\x80\xA6";  // …
  return out;
}

// `value`, shortened, between double quotes.
inline std::string Quoted(std::string_view value) { return '"' + Shortened(value) + '"'; }

}  // namespace quenvik::text
