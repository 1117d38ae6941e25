// Every language a voice speaks besides English, German and French: the
// built-in sentence from the region's own Unicode CLDR data, and times and
// dates said from their values with ICU's spell-out rules where those are
// the language's, else in digits the voice reads as numbers.
#pragma once

#include <string>
#include <string_view>

#include "dates/regional.h"

namespace quenvik::spoken {

// The language of a voice tag without its region, lower case: "pt-br" ->
// "pt"; "cmn" counts as "zh".
std::string BaseLanguage(std::string_view voice_language);

// Whether the voice of `voice_language` cannot read the script its region
// writes dates in (Japanese: the voice reads kana, not the kanji of dates and
// weekdays). Its built-in sentences are the English ones, written with
// English names and spoken by an English voice.
bool ReadsNotItsRegionsScript(std::string_view voice_language);

// The built-in default sentence for a voice of `voice_language` under the
// regional settings `rs`: one tag with the region's full date and its short
// time, joined by the language's own date-time pattern, from the CLDR data of
// rs.cldr_locale. Literal abbreviations of the pattern ("г.", "kl.") are left
// out, as the voice would read them as letters. Empty where the language
// keeps a sentence of its own (English, German, French), where the region's
// language is not the voice's, or where there are no CLDR data.
std::string CldrDefaultTemplate(const dates::RegionalSettings& rs, std::string_view voice_language);

// A CLDR pattern without its quoted literal abbreviations ("'г'.") and the
// blank that joined each to the rest.
std::string WithoutAbbreviations(std::string_view cldr_pattern);

}  // namespace quenvik::spoken
