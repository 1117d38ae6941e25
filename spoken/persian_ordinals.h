// The Persian day of the month, an ordinal ("سیزدهم ژوئن"), which ICU has no
// rules of: made from ICU's cardinal.
#pragma once

#include <string>
#include <string_view>

namespace quenvik::spoken {

// The ordinal of a Persian cardinal in words ("سیزده" -> "سیزدهم", "بیست و
// سه" -> "بیست و سوم", "سی" -> "سی‌ام"): only its last word changes, "سه" to
// "سوم", "سی" to "سی‌ام" (the ending joined by a zero-width non-joiner after
// its vowel), every other with "م" after it. Empty for empty words.
std::string PersianOrdinal(std::string_view cardinal);

}  // namespace quenvik::spoken
