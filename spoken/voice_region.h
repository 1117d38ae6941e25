// One language per sentence: the regional settings a sentence is built with
// when the voice that speaks it is of another language than the region's.
#pragma once

#include <optional>
#include <string_view>

#include "dates/regional.h"

namespace quenvik::spoken {

// The settings for a voice of `voice_language` ("es", "pt-br", "en-us")
// under the region `region`, where the region writes another language than
// the voice speaks: those of a locale of the voice's language, so that the
// weekdays, months and long dates are the voice's own ("domingo" for a
// Spanish voice under C.UTF-8, "Sonntag" for a German one under en_US). The
// voice's own region comes first ("pt-br": pt_BR), then the language's home
// region (es_ES, de_DE); an English voice gets British settings in a region
// that writes the day before the month, else United States ones. Where no
// locale of the voice's language is installed, its names come from the CLDR
// data (through ICU) and the region's settings give the rest. Nothing (the
// region's own settings stay) where the languages are the same or the CLDR
// data do not know the voice's language.
std::optional<dates::RegionalSettings> VoiceRegion(const dates::RegionalSettings& region,
                                                   std::string_view voice_language);

}  // namespace quenvik::spoken
