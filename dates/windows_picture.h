// Windows date and time pictures ("dd.MM.yyyy", "h:mm:ss tt", with 'quoted'
// literal text) in our pattern language. Portable, so that it is tested on
// Linux too; only the Windows build reads such pictures.
#pragma once

#include <string>
#include <string_view>

namespace quenvik::dates {

struct ConvertedPicture {
  std::string pattern;
  std::string order;  // letters d, m, y of the day, month and year fields, in order
};

// Literal text between two fields that equals `separator` (the regional date
// or time separator) becomes "/" (dates) or ":" (times), so that the pattern
// prints the regional separator; other literal text is escaped. Minutes are
// "n", 24-hour and 12-hour hours both "h" (the am/pm field "AMPM" makes them
// 12-hour), eras are left out.
ConvertedPicture ConvertWindowsPicture(std::string_view picture, std::string_view separator,
                                       bool is_time);

}  // namespace quenvik::dates
