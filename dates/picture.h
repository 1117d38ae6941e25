// Date and time pictures of other pattern languages (Windows' "dd.MM.yyyy",
// the Unicode CLDR's "EEEE, d. MMMM y"), both with 'quoted' literal text, in
// our own pattern language. Portable, so that both are tested everywhere.
#pragma once

#include <string>
#include <string_view>

#include "dates/regional.h"

namespace quenvik::dates {

struct ConvertedPicture {
  std::string pattern;
  std::string order;  // letters d, m, y of the day, month and year fields, in order
  // How the hours count where the picture says more than our pattern language
  // (whose markers make every hour 12-hour): kTwentyFourHour for "HH:mm tt",
  // kTwelveHour for "hh:mm".
  HourClock clock = HourClock::kByMarker;
  bool one_letter_markers = false;  // "t": "P" for "PM"
};

// What one run of a picture letter stands for.
struct PictureField {
  enum class Role { kLiteral, kField, kHour12, kHour24, kMarker, kOneLetterMarker, kDropped };
  Role role = Role::kLiteral;
  std::string_view ours{};  // our tokens for it
  char kind = 0;            // 'd', 'm' or 'y' for the date fields
};

using PictureLetters = PictureField (*)(char letter, std::size_t run);

// Converts `picture` by the letter table. Literal text between two fields that
// equals `separator` (the regional date or time separator) becomes "/" (dates)
// or ":" (times), so that the pattern prints the regional separator; other
// literal text is escaped. A dropped field (an era, a time zone) goes together
// with one blank that joins it to the rest. With `drop_markers` the markers
// are dropped too and every hour counts 24.
ConvertedPicture ConvertPicture(std::string_view picture, std::string_view separator, bool is_time,
                                bool drop_markers, PictureLetters letters);

}  // namespace quenvik::dates
