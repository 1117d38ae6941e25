// Counts and the nouns of time after them: "1 days" is "1 day", "2 дней" is
// "2 дня", "Noch 1 Tage" is "Noch 1 Tag", and the words of a count take the
// gender and case of its noun ("un día", "una hora", "einer Minute").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spoken/french.h"
#include "spoken/words.h"

namespace quenvik::spoken {

// One form of a unit's name: its grammatical case (empty for the nominative;
// "name" for the display name; "future" and "past" for the forms of relative
// times), the plural category it is for and its pattern ("{0} дня", "{0}天",
// or "يومان" with the number in the word).
struct CountForm {
  std::string grammatical_case;
  std::string category;
  std::string pattern;
};

// What a language knows of one unit of time counted some number of times.
struct UnitNames {
  std::string gender;  // empty where the language gives none
  // The gender of the word people count in where only relative times know it
  // ("dag", where the unit's name is "dygn").
  std::string relative_gender;
  std::string category;  // the plural category of the number
  std::vector<CountForm> forms;
};

// The names of `unit` ("day", "week", "month", "year", "hour", "minute",
// "second") in `locale`'s language ("de_AT.UTF-8", "fr-be") counted `number`
// times: built in for English, German and French (and so on every platform),
// else the CLDR data through ICU (dates::CldrUnitForms). Empty forms where
// nothing is known.
UnitNames UnitNamesOf(const std::string& locale, std::string_view unit, long long number);

// Makes the noun of time after each count of `sentence` (the one right after
// it, past blanks) agree with the count in `language` (a voice's language or
// a locale; the names of the sentence's region where it speaks it): a form of
// the unit's name in any case and number is replaced by the form the count
// asks for, in the same case where the form tells it ("seit 1 Tagen": "seit 1
// Tag"), else in the nominative; in German a preposition before the count
// tells the case ("In 1 Minuten": dative). Records the noun's gender and case
// with the count, and moves the tags after a change.
void AgreeCounts(Sentence& sentence, const std::string& language);

// The case a German preposition right before a count asks for: "dative" ("in",
// "seit", "vor", ...), "accusative" ("für", "um", ...) or empty.
std::string_view GermanCaseAfter(std::string_view preposition);

// The German word for the count one before `noun` in `grammatical_case`:
// "ein", "eine", "einem", "einer", "einen", "eines"; "eins" before no noun.
std::string_view GermanOne(std::string_view noun, std::string_view grammatical_case);

// The sentence with the counts in words for a voice of `voice_language` that
// is not English, German or French, where ICU has spell-out rules of the
// language: with the gender and case of their noun ("un día", "una hora",
// "одну неделю") where the rules have that gender, and every count below
// zero with its sign ("menos uno"). Other counts stay in digits, which the
// voice reads as numbers.
Sentence WithCountWords(const Sentence& sentence, std::string_view voice_language);

// The sentence with each count of whole millions before a noun in French
// words: "un million de minutes", "deux millions d'années".
Sentence WithFrenchMillions(const Sentence& sentence, FrenchNumbers numbers);

}  // namespace quenvik::spoken
