// Abbreviations that a date writes after its year or day ("2026 г.",
// "14 d."), said in full: a voice reads them as letters ("гэ", "эр").
#pragma once

#include <string>
#include <string_view>

namespace quenvik::spoken {

// `text` with each abbreviation that a date in the language of
// `voice_language` ("ru-ru") writes right after a year or a day in digits
// replaced by the word it stands for, in the form a date asks:
//   ru, be  "2026 г." -> "2026 года"      bg, mk  "2026 г." -> "2026 година"
//   sr      "2026. г." -> "2026. године"  uk      "2026 р." -> "2026 року"
//   kk      "2026 ж." -> "2026 жылғы"     ky      "2026-ж." -> "2026-жыл"
//   hy      "2026 թ." -> "2026 թվականի"   lv      "2026. g." -> "2026. gada"
//   lt      "2026 m." -> "2026 metų", "14 d." -> "14 diena"
// A year is three or four digits, a day one or two; between the number (and
// a point after it) and the abbreviation stands a blank, a no-break space or,
// in Kyrgyz, a hyphen. The abbreviation ends the text or comes before a
// character that is no letter. An abbreviation right after the word it
// stands for is left out: a date said in words ends with that word already
// ("года г." is "года"). Other languages' text is returned as it is.
std::string WithDateAbbreviationsSaid(std::string_view text, std::string_view voice_language);

// `typed` right after a day said in words ("birželio tryliktoji"), with the
// abbreviation a date writes after its day at its start, after a blank,
// said in full: " d." is " diena". Other text is returned as it is.
std::string WithDayAbbreviationSaid(std::string_view typed, std::string_view voice_language);

}  // namespace quenvik::spoken
