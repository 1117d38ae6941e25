// The day and the year of a date in the languages whose ICU spell-out rules
// have no ordinals (or wrong numbers): Slovenian, Macedonian, Lithuanian and
// Latvian, as their grammars say them in a date, the Slovenian months in
// the genitive after their day, which CLDR has not, and the Slovenian
// numbers of the clock.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quenvik::spoken {

enum class DatePart {
  // "trinajstega" (sl, genitive), "тринаесетти" (mk), "tryliktoji" (lt,
  // feminine definite), "trīspadsmitais" (lv, masculine definite)
  kDay,
  // "dva tisoč šestindvajset" (sl, cardinal), "две илјади дваесет и шест"
  // (mk, cardinal), "du tūkstančiai dvidešimt
  // šeštųjų" (lt, genitive plural definite), "divtūkstoš divdesmit sestā"
  // (lv, genitive definite)
  kYear,
  // A number 0..59 of the clock, the feminine cardinal of "ura", "minuta"
  // and "sekunda" (sl: "dve", "enaindvajset")
  kClock,
  // A year whose noun follows, where that asks for an ordinal and `kYear`
  // is a cardinal (mk: "две илјади дваесет и шеста", before "година")
  kYearBeforeItsNoun,
};

// `n` (a day 1..99, a year 1..9999) as `language` ("sl", "mk", "lt", "lv")
// says it as `part` of a date; only the last word of a number is an
// ordinal. `cardinal` gives ICU's masculine cardinal of the words before it
// ("du tūkstančiai"). Empty where the language or the number is not covered.
std::string DateOrdinalWords(std::string_view language, DatePart part, int n,
                             const std::function<std::string(int)>& cardinal);

// The name of `month` (1..12) as `language` says it after its day, where no
// library knows it ("junija" for "junij"); empty elsewhere.
std::string_view MonthAfterDayName(std::string_view language, int month);

// The Ukrainian masculine ordinal `genitive` ("дві тисячі двадцять
// шостого") in the nominative ("шостий", "третій") or, with `locative`, the
// locative ("шостому", "третьому"); only its last word changes. Empty for
// words with no genitive ending.
std::string UkrainianOrdinalFromGenitive(std::string_view genitive, bool locative);

// A year in digits followed by `after`: a noun ("года", "году", "metų"),
// or a point and the noun where the language writes one ("2026. gada"),
// which asks for an ordinal in a case. The ICU rule set of that ordinal
// ("%spellout-ordinal-masculine-genitive"), or ours ("&genitive",
// "&date-year"), with `point` set where the point belongs to the year; null
// where `language` has no such noun or it is not `after`'s first word.
// `before`, the text before the year, tells the case of a noun that has
// several ("к 2026 году": the dative, "в 2026 году": the locative).
const char* YearOrdinalBefore(std::string_view language, std::string_view before,
                              std::string_view after, bool& point);

}  // namespace quenvik::spoken
