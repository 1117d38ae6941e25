// Windows has long dates of its own (LOCALE_SLONGDATE): no CLDR lookup.
#include "dates/cldr.h"

namespace quenvik::dates {

std::string CldrFullDatePattern(const std::string&) { return {}; }
std::string CldrLongDatePattern(const std::string&) { return {}; }
std::string CldrDateTimePattern(const std::string&) { return {}; }
std::string CldrSpellOut(const std::string&, const std::string&, int) { return {}; }
std::string CldrPluralCategory(const std::string&, int) { return {}; }
std::vector<std::string> CldrNames(const std::string&) { return {}; }
std::vector<std::string> CldrMonthNames(const std::string&) { return {}; }
std::string CldrUnitForms(const std::string&, const std::string&, int) { return {}; }

}  // namespace quenvik::dates
