// UTF-16 text of Windows calls to and from the UTF-8 text of the program.
#pragma once

#include <string>
#include <string_view>

namespace quenvik::text {

// Unpaired surrogates become U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

// Bytes that form no UTF-8 become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

}  // namespace quenvik::text
