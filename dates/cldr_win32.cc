// Windows has long dates of its own (LOCALE_SLONGDATE): no CLDR lookup.
#include "dates/cldr.h"

namespace quenvik::dates {

std::string CldrFullDatePattern(const std::string&) { return {}; }

}  // namespace quenvik::dates
