// Every UTF-8 locale of the machine: what the date services write for the
// region's short date, general date, long date and long time reads back as
// the same date and time in that region.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "dates/date_time.h"
#include "dates/failure.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "dates/regional.h"

namespace quenvik::dates {
namespace {

std::vector<std::string> Utf8Locales() {
  std::vector<std::string> names;
  FILE* list = popen("locale -a 2>/dev/null", "r");
  if (list == nullptr) return names;
  char line[256];
  while (fgets(line, sizeof line, list) != nullptr) {
    std::string name(line);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    locale_t loc = newlocale(LC_CTYPE_MASK | LC_TIME_MASK, name.c_str(), locale_t{});
    if (loc == locale_t{}) continue;
    if (std::string(nl_langinfo_l(CODESET, loc)) == "UTF-8") names.push_back(name);
    freelocale(loc);
  }
  pclose(list);
  return names;
}

TEST(RoundTrip, EveryUtf8LocaleReadsBackWhatItWrites) {
  const std::vector<std::string> locales = Utf8Locales();
  ASSERT_FALSE(locales.empty());
  // 1 and 31, a day and month that could swap, noon, midnight, afternoon.
  const DateTime kDates[] = {
      DateTime::FromCivil(2003, 1, 31),           DateTime::FromCivil(2003, 5, 7, 12, 0, 0),
      DateTime::FromCivil(2003, 12, 1, 15, 5, 7), DateTime::FromCivil(1999, 11, 3, 9, 4, 5),
      DateTime::FromCivil(2003, 1, 20, 0, 0, 7),
  };
  const struct {
    const char* pattern;
    bool date, time;
  } kForms[] = {
      {"ddddd", true, false}, {"c", true, true}, {"dddddd", true, false}, {"ttttt", false, true}};
  const std::chrono::year current_year{2026};
  std::map<std::string, int> passed;
  for (const std::string& name : locales) {
    const RegionalSettings rs = RegionalSettings::FromLocale(name);
    for (const auto& form : kForms) {
      bool all = true;
      for (const DateTime& value : kDates) {
        const DateTime want = DateTime::FromDays(form.date ? value.day() : DateTime().day(),
                                                 form.time ? value.second_of_day() : 0);
        const std::string text = FormatDate(value, form.pattern, rs);
        std::string got;
        try {
          got = ToIsoString(ParseDate(text, rs, current_year));
        } catch (const DateError& e) {
          got = e.what();
        }
        if (got != ToIsoString(want)) {
          all = false;
          ADD_FAILURE() << name << " <" << form.pattern << "> wrote \"" << text << "\", read "
                        << got << ", want " << ToIsoString(want);
        }
      }
      passed[form.pattern] += all ? 1 : 0;
    }
  }
  for (const auto& form : kForms) {
    std::cout << "<" << form.pattern << ">: " << passed[form.pattern] << "/" << locales.size()
              << " UTF-8 locales read back\n";
  }
}

}  // namespace
}  // namespace quenvik::dates
