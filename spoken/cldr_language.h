// Every language a voice speaks besides English, German and French: the
// built-in sentence from the region's own Unicode CLDR data, and times and
// dates said from their values with ICU's spell-out rules where those are
// the language's, else in digits the voice reads as numbers.
#pragma once

#include <string>
#include <string_view>

#include "dates/regional.h"
#include "spoken/words.h"

namespace quenvik::spoken {

// The language of a voice tag without its region, lower case: "pt-br" ->
// "pt"; "cmn" counts as "zh".
std::string BaseLanguage(std::string_view voice_language);

// Whether the voice of `voice_language` cannot read the script its region
// writes dates in (Chuvash: glibc writes its names in Latin letters;
// Cherokee: its voice reads neither the syllabary nor digits; Konkani: its
// voice spells the vowel signs of Devanagari). Its
// built-in sentences are the English ones, written with English names and
// spoken by an English voice. (Japanese is said in kana: spoken/japanese.h.)
bool ReadsNotItsRegionsScript(std::string_view voice_language);

// The built-in default sentence for a voice of `voice_language` under the
// regional settings `rs`: one tag with the region's full date and its short
// time, joined by the language's own date-time pattern, from the CLDR data of
// rs.cldr_locale. Literal abbreviations of the pattern ("г.", "kl.") are left
// out, as the voice would read them as letters. Empty where the language
// keeps a sentence of its own (English, German, French), where the region's
// language is not the voice's, or where there are no CLDR data.
std::string CldrDefaultTemplate(const dates::RegionalSettings& rs, std::string_view voice_language);

// The words for a voice of `voice_language` that is not English, German or
// French, where the sentence's regional settings are of the voice's language
// (else the text as it stands). Each complete date (a day with its month) that
// a tag wrote or that was typed in the region's order ("20/01/2003",
// "2003-01-20", "20.1.2003") is said as the region's long date ("20 de enero
// de 2003"); each time ("15:05") as hour and minutes. Days, years, hours and
// minutes are spelt out by ICU's rules where a small table knows the
// language's use of them (es, it, nl, pt, ru, sv, tr), and stay digits
// elsewhere, which the voice reads as numbers; no separator is left to be
// read aloud. An abbreviation after a year or day in digits is said in full
// ("2026 г." -> "2026 года": spoken/date_abbreviations.h), also in text of
// another region's (Windows' own long date for the voice's language).
std::string CldrWords(const Sentence& sentence, std::string_view voice_language);

// Whether the words of `voice_language` spell numbers out (the table above).
bool SpellsOut(std::string_view voice_language);

// A CLDR pattern without its quoted literal abbreviations ("'г'.") and the
// blank that joined each to the rest.
std::string WithoutAbbreviations(std::string_view cldr_pattern);

}  // namespace quenvik::spoken
