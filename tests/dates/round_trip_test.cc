// Every UTF-8 locale of the machine: what the date services write for the
// region's short date, general date, long date and long time reads back as
// the same date and time in that region.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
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

// A locale name as `locale -a` spells it: "ca_ES.UTF-8@valencia" is
// "ca_es.utf8@valencia".
std::string Canonical(std::string name) {
  std::string out;
  for (char c : name) {
    if (c == '-') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// The UTF-8 locales glibc can make, which Debian's locales-all ships built.
std::vector<std::string> SupportedUtf8Locales() {
  std::vector<std::string> names;
  std::ifstream in("/usr/share/i18n/SUPPORTED");
  std::string name, charset;
  while (in >> name >> charset) {
    if (charset == "UTF-8") names.push_back(name);
  }
  return names;
}

// Fewer locales than the full set would let the round trip pass over the
// regions it is meant to cover.
TEST(RoundTrip, EveryRegionGlibcKnowsIsInstalled) {
  const std::vector<std::string> supported = SupportedUtf8Locales();
  ASSERT_GT(supported.size(), 300u)
      << "/usr/share/i18n/SUPPORTED lists too few UTF-8 locales: install Debian's locales "
         "(scripts/deps.sh)";
  std::set<std::string> installed;
  for (const std::string& name : Utf8Locales()) installed.insert(Canonical(name));
  std::vector<std::string> missing;
  for (const std::string& name : supported) {
    if (installed.count(Canonical(name)) == 0) missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << supported.size()
                               << " UTF-8 locales are not installed (the first: "
                               << (missing.empty() ? "" : missing[0])
                               << "): install Debian's locales-all (scripts/deps.sh)";
}

TEST(RoundTrip, EveryUtf8LocaleReadsBackWhatItWrites) {
  const std::vector<std::string> locales = Utf8Locales();
  ASSERT_FALSE(locales.empty());
  std::cout << "round trip over " << locales.size() << " UTF-8 locales\n";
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
