// Reading a text in the forms the region itself writes, pattern by pattern.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "dates/date_time.h"
#include "dates/regional.h"

namespace quenvik::dates {

// `text` read as one of the region's own forms, tried in this order: the
// general date (short date, a blank, long time), the short date, the long
// time, and, when the text holds a word, the long date alone, with the long
// time, and without its weekday ("20 de enero de 2003"). Every field is read where the pattern has
// it, so the region's field order holds (year-day-month too), and its literal words and separators
// ("г.", "kl.", "년", a final ".") must stand where the pattern writes them.
// Numbers may have fewer digits than written (a four-digit year at least
// three), names any case and either month
// form, blanks may be added or left out around fields. A year of one or two
// digits is read as 1930..2029; a time alone is on 30 Dec 1899. nullopt when
// the text is in none of these forms or names no real date and time.
// With `current_year`, also the day and month without the year (the region's
// own form, and the long date without its weekday and year: "20 de enero",
// "1月20日"), in that year. A date with the time without its seconds is read
// too ("5.3.2026 9.07", "lunes, 20 de enero de 2003 15:05"), and 24:00 is the
// next day at 0:00.
std::optional<DateTime> ReadRegionalForms(
    std::string_view text, const RegionalSettings& settings,
    std::optional<std::chrono::year> current_year = std::nullopt);

}  // namespace quenvik::dates
