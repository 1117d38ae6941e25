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

// Belgian and Swiss voices say "septante" and "nonante" for 70 and 90, Swiss
// ones also "huitante" for 80, as espeak-ng's voices of those regions do.
struct FrenchNumbers {
  bool septante = false;
  bool huitante = false;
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

// 0 .. 999999; `feminine` for counts of feminine words: "une", "vingt et une".
std::string FrenchCardinal(int n, FrenchNumbers numbers, bool feminine = false);

// A count before `noun`, the word after it, feminine where the noun is:
// "une heure", "vingt et une semaines", "moins soixante-dix".
std::string FrenchCount(int n, FrenchNumbers numbers, std::string_view noun);

// "premier", "première", "deuxième", "vingt et unième", "quatre-vingtième".
std::string FrenchOrdinal(int n, FrenchNumbers numbers, bool feminine = false);

// The same words appended to `out`, for long texts.
void AppendFrenchTime(std::string& out, const TimeValue& time, FrenchNumbers numbers);
void AppendFrenchHour(std::string& out, int hour, FrenchNumbers numbers);
void AppendFrenchDate(std::string& out, const DateValue& date, FrenchNumbers numbers);
void AppendFrenchCardinal(std::string& out, int n, FrenchNumbers numbers, bool feminine = false);
void AppendFrenchCount(std::string& out, int n, FrenchNumbers numbers, std::string_view noun);

std::string_view FrenchWeekday(int sunday_first);  // 0 .. 6
std::string_view FrenchMonth(int month);           // 1 .. 12

// Appends the times and dates typed in [from, to) of `text` to `found`, in
// order: "15h05", "15 h 05", "15h", "15:05", "15:05:20", "9 heures" (and
// "9 heures 05"), "2003-02-01", "01/02/2003" and "01.02.03" (day first),
// "1er février", "20 janvier 2003", "5 févr.", "lun."; ordinals ("1re",
// "2e") and counts ("21 heures", "-70").
// With `swiss`, also "14.30" as Switzerland writes times ("13.05 h"
// everywhere).
void FindFrench(std::string_view text, std::size_t from, std::size_t to, std::vector<Said>& found,
                bool swiss = false);

}  // namespace quenvik::spoken
