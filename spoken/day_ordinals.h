// The day of the month as an ordinal in the languages whose dates say it so
// and which ICU has no ordinal rules of: Icelandic ("sautjándi júní"),
// Bosnian ("trinaesti juni") and Uyghur ("13-ئىيۇن": "ئون ئۈچىنچى ئىيۇن").
#pragma once

#include <string_view>

namespace quenvik::spoken {

// Day `day` (1..31) of the month as `language` ("is", "bs", "ug") says it before
// the month's name, in the nominative; empty for another language or day.
std::string_view DayOrdinal(std::string_view language, int day);

}  // namespace quenvik::spoken
