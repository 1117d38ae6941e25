// Windows date and time pictures ("dd.MM.yyyy", "h:mm:ss tt", with 'quoted'
// literal text) in our pattern language. Portable, so that it is tested on
// Linux too; only the Windows build reads such pictures.
#pragma once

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

}  // namespace quenvik::dates
