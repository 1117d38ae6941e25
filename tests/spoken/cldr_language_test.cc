#include "spoken/cldr_language.h"

#include <gtest/gtest.h>
#include <locale.h>

#include "announce/announce.h"
#include "dates/date_time.h"

namespace quenvik::spoken {
namespace {

using dates::DateTime;

// The locales these tests read come with Debian's locales-all.
void RequireLocale(const char* name) {
  locale_t loc = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr));
  ASSERT_NE(loc, static_cast<locale_t>(nullptr))
      << name << " is not installed: install locales-all (scripts/deps.sh)";
  freelocale(loc);
}

TEST(CldrLanguage, AbbreviationsLeftOut) {
  const struct {
    const char* pattern;
    const char* without;
  } kCases[] = {
      {"EEEE, d MMMM y 'г'. 'в' HH:mm", "EEEE, d MMMM y 'в' HH:mm"},
      {"EEEE, d MMMM y 'г'. 'в' H:mm 'ч'.", "EEEE, d MMMM y 'в' H:mm"},
      {"EEEE d MMMM y 'kl'. HH:mm", "EEEE d MMMM y HH:mm"},
      {"y 'm'. MMMM d 'd'., EEEE HH:mm", "y MMMM d, EEEE HH:mm"},
      {"'г'. y", "y"},
      // Words, points after numbers and quote characters stay.
      {"EEEE d MMMM y 'alle' 'ore' HH:mm", "EEEE d MMMM y 'alle' 'ore' HH:mm"},
      {"EEEE d. MMMM y 'v' H:mm", "EEEE d. MMMM y 'v' H:mm"},
      {"h 'o''clock'", "h 'o''clock'"},
      {"y. MMMM d.", "y. MMMM d."},
      {"''.", "''."},
      {"'open", "'open"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WithoutAbbreviations(c.pattern), c.without) << c.pattern;
}

// The default sentence of a region in its own language, at 15:05 on Monday
// 20 January 2003.
TEST(CldrLanguage, DefaultSentenceFromTheRegionsData) {
  const struct {
    const char* locale;
    const char* voice;
    const char* sentence;  // empty: the language has no CLDR default
  } kCases[] = {
      {"es_ES.UTF-8", "es", "lunes, 20 de enero de 2003, 15:05"},
      {"es_MX.UTF-8", "es-419", "lunes, 20 de enero de 2003, 15:05"},
      {"it_IT.UTF-8", "it", "lunedì 20 gennaio 2003 alle ore 15:05"},
      {"nl_NL.UTF-8", "nl", "maandag 20 januari 2003 om 15:05"},
      {"pt_BR.UTF-8", "pt-br", "segunda, 20 de janeiro de 2003 às 15:05"},
      {"pl_PL.UTF-8", "pl", "poniedziałek, 20 stycznia 2003 15:05"},
      {"ru_RU.UTF-8", "ru", "Понедельник, 20 января 2003\u202fв 15:05"},  // the data's narrow blank
      {"sv_SE.UTF-8", "sv", "måndag 20 januari 2003 15:05"},
      {"cs_CZ.UTF-8", "cs", "Pondělí 20. ledna 2003 v 15:05"},
      {"tr_TR.UTF-8", "tr", "20 Ocak 2003 Pazartesi 15:05"},
      {"zh_CN.UTF-8", "cmn", "2003年1月20日星期一 15:05"},
      {"ko_KR.UTF-8", "ko", "2003년 1월 20일 월요일 오후 3:05"},
      // English, German and French keep their own; Japanese is English; a
      // region of another language than the voice's gets none.
      {"en_GB.UTF-8", "en-gb", ""},
      {"de_DE.UTF-8", "de", ""},
      {"fr_FR.UTF-8", "fr-fr", ""},
      {"ja_JP.UTF-8", "ja", ""},
      {"es_ES.UTF-8", "it", ""},
      {"C.UTF-8", "es", ""},
  };
  const DateTime moment = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    const std::string tmpl = CldrDefaultTemplate(rs, c.voice);
    EXPECT_EQ(tmpl.empty() ? "" : modQuenvik::ExpandFormatTags(tmpl, moment, rs), c.sentence)
        << c.locale << " " << tmpl;
  }
}

}  // namespace
}  // namespace quenvik::spoken
