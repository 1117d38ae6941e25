// Long dates from the Unicode CLDR data: the region's full date pattern (with
// the weekday), in our pattern language.
#pragma once

#include <string>
#include <string_view>

#include "dates/picture.h"

namespace quenvik::dates {

// The CLDR full-date pattern ("EEEE, d. MMMM y") of a locale named as on
// Linux ("de_DE.UTF-8", "sr_RS@latin"), or the empty text where none can be
// had. Linux (cldr_posix.cc): through ICU, in a module of our own that is
// loaded on the first call, so that runs without a long date never load ICU.
// Windows (cldr_win32.cc): always empty; Windows has long dates of its own.
std::string CldrFullDatePattern(const std::string& locale);

// Linux: once CldrFullDatePattern found no module to load, why (the places
// tried and the loader's words); empty before, and when it was loaded.
std::string CldrModuleFailure();

// A CLDR date pattern in ours: E (weekday), d, M and L (month, with a day and
// standing alone alike: our own rule picks the form), y, quoted 'text'; eras,
// time zones and other fields are dropped with their joining blank.
ConvertedPicture ConvertCldrPattern(std::string_view pattern);

}  // namespace quenvik::dates
