/*
 * Converts between UTF-16 and UTF-8 with the Windows conversion calls, each made twice: once to
 * measure the output, once to fill a string of that size.
 */
#include "text/wide_text_win32.h"

#include <windows.h>

#include <climits>

namespace quenvik::text {

std::string Utf8FromWide(std::wstring_view text) {
  // Empty input, input too long for an int count, and a failed measure all give an empty string.
  if (text.empty() || text.size() > INT_MAX / 4) return {};
  const int n = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), n, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), n, out.data(), bytes, nullptr, nullptr);
  return out;
}

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int n = static_cast<int>(text.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), n, nullptr, 0);
  if (units <= 0) return {};
  std::wstring out(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), n, out.data(), units);
  return out;
}

}  // namespace quenvik::text
