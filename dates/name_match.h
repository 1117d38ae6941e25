// Matching names (months, weekdays, markers) in a text without regard to case.
#pragma once

#include <string_view>

namespace quenvik::dates {

// One code point of UTF-8 at `i` (advancing `i`), or the lone byte when it
// starts none.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);

// The number of bytes at the start of `text` that spell `prefix` in any case
// (by the platform's Unicode tables); 0 if they do not.
std::size_t MatchIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace quenvik::dates
