// Ordinal numbers in the cases a date asks for, in the languages whose
// spell-out rules in ICU have no such forms: the day of the month and the
// year as Polish, Czech, Slovak, Ukrainian and Croatian say them before and after a
// month in the genitive ("trzynastego czerwca dwa tysiące dwudziestego
// szóstego roku").
#pragma once

#include <string>
#include <string_view>

namespace quenvik::spoken {

enum class OrdinalForm {
  // the day: "trzynastego", "тринадцятого", "třináctého", "trinásteho", "trinaestog"
  kGenitiveMasculine,
  kGenitiveFeminine,  // the year of Croatian "godine": "dvadeset šeste"
  kFeminine,          // the Polish hour of "godzina": "piętnasta", "dwudziesta pierwsza"
  kNominative,        // the Estonian day: "kolmeteistkümnes", "kahekümne esimene"
};

// `n` (1..9999) as an ordinal of `language` ("pl", "cs", "sk", "uk", "hr", "et") in
// `form`; the empty text where the language or the number is not covered.
// Only the last word of a number is an ordinal, as the languages say it
// ("дві тисячі двадцять шостого"), but in Polish, whose tens are ordinals
// too ("dwudziestego szóstego"); round thousands and hundreds are one word
// ("dwutysięcznego", "tysiąc dziewięćsetnego").
std::string OrdinalWords(std::string_view language, OrdinalForm form, int n);

// The Hungarian day of the month ("január tizenharmadika") from ICU's
// ordinal of `n` ("tizenharmadik"): the ordinal with the possessive ending
// its vowels ask for ("-a" after back vowels, else "-e"); the first is
// "elseje". Empty for another language or an empty ordinal.
std::string DayOfMonthWords(std::string_view language, int n, std::string_view ordinal);

// Arabic minutes 1..59 with their noun, which is feminine, in the number
// and form each count asks for ("دقيقتان", "خمس دقائق", "إحدى عشرة دقيقة");
// empty outside 1..59 or for another language.
std::string MinutesWords(std::string_view language, int n);

// The same of seconds ("ثانيتان", "سبع ثوان", "إحدى عشرة ثانية").
std::string SecondsWords(std::string_view language, int n);

// The thousands and hundreds of `n` (0..9999) as cardinals of `language`
// ("dva tisíce devět set" for 2900), the words that come before the last
// two digits of a year; empty for n below 100 or where the language is not
// covered.
std::string HundredsWords(std::string_view language, int n);

}  // namespace quenvik::spoken
