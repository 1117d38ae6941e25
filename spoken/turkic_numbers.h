// Numbers in words for Uzbek and Turkmen, which ICU has no spell-out rules
// for and whose voices read no number well: the Uzbek voice reads digits one
// by one ("2026": "ikki nol ikki olti"), the Turkmen voice not at all.
#pragma once

#include <string>
#include <string_view>

namespace quenvik::spoken {

// `n` (-999999999..999999999) as a cardinal of `language` ("uz", "tk"):
// "ikki ming yigirma olti", "iki müň ýigrimi alty"; empty for another
// language or a number out of range.
std::string TurkicCardinal(std::string_view language, long long n);

// `n` (1..999999999) as an Uzbek ordinal ("o'n uchinchi", "yigirmanchi"):
// the cardinal with "-inchi" after a consonant, "-nchi" after a vowel;
// empty for another language or a number out of range.
std::string TurkicOrdinal(std::string_view language, long long n);

// `text` with every whole number of up to nine digits in words of
// `language` ("uz", "tk"): the numbers a tag or the user wrote alone ("<h>",
// "<yyyy>", "3 kun"), which the voice would read digit by digit or not at
// all; other text as it is.
std::string WithTurkicNumbers(std::string_view language, std::string_view text);

}  // namespace quenvik::spoken
