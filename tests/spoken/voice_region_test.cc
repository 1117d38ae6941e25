#include "spoken/voice_region.h"

#include <gtest/gtest.h>
#include <locale.h>

namespace quenvik::spoken {
namespace {

// Which locale's settings a voice gets: its own region, else its language's
// home; none where the region writes the voice's language already.
TEST(VoiceRegion, TheVoicesOwnLanguage) {
  for (const char* name :
       {"de_DE.UTF-8", "pt_BR.UTF-8", "es_MX.UTF-8", "en_GB.UTF-8", "nb_NO.UTF-8", "uk_UA.UTF-8"}) {
    locale_t loc = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr));
    ASSERT_NE(loc, static_cast<locale_t>(nullptr))
        << name << " is not installed: install locales-all (scripts/deps.sh)";
    freelocale(loc);
  }
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const dates::RegionalSettings de = dates::RegionalSettings::FromLocale("de_DE.UTF-8");
  const dates::RegionalSettings nb = dates::RegionalSettings::FromLocale("nb_NO.UTF-8");
  const struct {
    const dates::RegionalSettings* region;
    const char* voice;
    const char* locale;  // null: the region's own settings
  } kCases[] = {
      {&us, "de", "de_DE.UTF-8"}, {&us, "pt-br", "pt_BR.UTF-8"}, {&us, "es-419", "es_MX.UTF-8"},
      {&us, "uk", "uk_UA.UTF-8"}, {&de, "en-us", "en_GB.UTF-8"}, {&us, "en-gb", nullptr},
      {&de, "de-at", nullptr},    {&nb, "nb", nullptr},          {&us, "ja", "ja_JP.UTF-8"},
      {&us, "", nullptr},         {&us, "qu", "qu_PE"},          {&us, "xx-yy-zz", nullptr},
  };
  for (const auto& c : kCases) {
    const std::optional<dates::RegionalSettings> got = VoiceRegion(*c.region, c.voice);
    EXPECT_EQ(got ? got->cldr_locale : std::string("none"), c.locale ? c.locale : "none")
        << c.voice;
  }
  // A language with no locale installed (Quechua): its names from the CLDR
  // data, the region's order and clock.
  const std::optional<dates::RegionalSettings> qu = VoiceRegion(us, "qu");
  ASSERT_TRUE(qu.has_value());
  EXPECT_EQ(qu->day_names[0], "Domingo");
  EXPECT_EQ(qu->month_names[8], "Setiembre");
  EXPECT_EQ(qu->order, us.order);
  EXPECT_EQ(qu->long_time, us.long_time);
}

}  // namespace
}  // namespace quenvik::spoken
