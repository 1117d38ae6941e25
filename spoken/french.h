// French words for times, dates and numbers, in the traditional spelling:
// "quinze heures cinq", "premier février deux mille trois".
#pragma once

#include <string>

#include "spoken/values.h"

namespace quenvik::spoken {

// Belgian and Swiss voices say "septante" and "nonante" for 70 and 90.
struct FrenchNumbers {
  bool septante = false;
};

// Without a marker: "<heure> heure(s) <minute>", "midi", "minuit",
// "et N secondes". With one: the 12-hour hour, then "du matin",
// "de l'après-midi" or "du soir"; hour 12 is "midi" or "minuit".
std::string FrenchTime(const TimeValue& time, FrenchNumbers numbers);

// Day ("premier" for 1), month name, year: "vingt janvier deux mille trois".
std::string FrenchDate(const DateValue& date, FrenchNumbers numbers);

// 0 .. 9999; `feminine` for counts of feminine words: "une", "vingt et une".
std::string FrenchCardinal(int n, FrenchNumbers numbers, bool feminine = false);

}  // namespace quenvik::spoken
