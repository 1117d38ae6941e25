// French words for times, dates and numbers, in the traditional spelling:
// "quinze heures cinq", "premier février deux mille trois", and the reader
// that finds the times and dates typed into a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "spoken/values.h"

namespace quenvik::spoken {

// Belgian and Swiss voices say "septante" and "nonante" for 70 and 90.
struct FrenchNumbers {
  bool septante = false;
};

// Without a marker: "<heure> heure(s) <minute>", "midi", "minuit". Seconds
// other than 0 follow the minutes with their words: "quinze heures, cinq
// minutes et vingt secondes", on the hour "quinze heures et vingt secondes".
// With a marker: the 12-hour hour, then "du matin", "de l'après-midi" or
// "du soir"; hour 12 is "midi" or "minuit".
std::string FrenchTime(const TimeValue& time, FrenchNumbers numbers);

// An hour alone before "heure(s)": "une heure", "vingt et une heures".
std::string FrenchHour(int hour, FrenchNumbers numbers);

// Day ("premier" for 1), month name, year: "vingt janvier deux mille trois".
std::string FrenchDate(const DateValue& date, FrenchNumbers numbers);

// 0 .. 9999; `feminine` for counts of feminine words: "une", "vingt et une".
std::string FrenchCardinal(int n, FrenchNumbers numbers, bool feminine = false);

// Appends the times and dates typed in [from, to) of `text` to `found`, in
// order: "15h05", "15 h 05", "15h", "15:05", "15:05:20", "01/02/2003" and
// "01.02.03" (day first), "1er février", "20 janvier 2003".
void FindFrench(std::string_view text, std::size_t from, std::size_t to, std::vector<Said>& found);

}  // namespace quenvik::spoken
