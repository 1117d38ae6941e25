// Windows date and time pictures ("dd.MM.yyyy", "h:mm:ss tt", with 'quoted'
// literal text) in our pattern language. Portable, so that it is tested on
// Linux too; only the Windows build reads such pictures.
#pragma once

#include <string>
#include <string_view>

#include "dates/picture.h"

namespace quenvik::dates {

// Fields as Windows writes them: d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
// h hh (12-hour) and H HH (24-hour) whatever markers the picture holds, m mm
// minutes ("n" in ours), s ss, t (the marker's first letter) and tt (the whole
// marker). Eras (g, gg) are dropped with the blank that joins them: dates stay
// in the Gregorian calendar. See ConvertPicture for separators and
// `drop_markers`.
ConvertedPicture ConvertWindowsPicture(std::string_view picture, std::string_view separator,
                                       bool is_time, bool drop_markers = false);

// A Windows picture as a CLDR date pattern with the same fields and text, for
// the code that reads CLDR patterns: ddd and dddd the weekday (E, EEEE), y
// and yy the two-digit year, longer runs the whole year, t and tt the marker
// (a), g and gg the era (G); other letters outside quotes, which Windows
// writes as they are, quoted; a quoted text that ends in a point written as
// the CLDR data write an abbreviation ('г'.).
std::string WindowsPictureAsCldr(std::string_view picture);

// A CLDR date pattern without its weekday (E, EEEE, c...) and the blanks and
// commas that join it to the rest: the long date of a full date.
std::string CldrWithoutWeekday(std::string_view pattern);

}  // namespace quenvik::dates
