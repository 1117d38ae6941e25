#include "dates/regional.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>

#include "dates/cldr.h"
#include "dates/date_time.h"
#include "dates/format.h"
#include "dates/parse.h"

namespace quenvik::dates {
namespace {

bool Installed(const char* name) {
  locale_t loc = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return false;
  freelocale(loc);
  return true;
}

#define REQUIRE_LOCALE(name) \
  if (!Installed(name))      \
  GTEST_FAIL() << name << " is not installed: install Debian's locales-all (scripts/deps.sh)"

const DateTime kMoment = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);

TEST(Regional, UsEnglishNamesGiveTheUsValues) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8", "", "en_US", "en_US.UTF-8"}) {
    EXPECT_EQ(RegionalSettings::FromLocale(name), RegionalSettings::UsEnglish()) << name;
  }
  EXPECT_EQ(RegionalSettings::FromLocale("xx_NOWHERE.bogus"), RegionalSettings::UsEnglish());
}

TEST(Regional, EnvironmentOrderAndEmptyVariables) {
  setenv("LC_ALL", "", 1);
  setenv("LC_TIME", "", 1);
  setenv("LANG", "xx_NOWHERE", 1);
  EXPECT_EQ(RegionalSettings::FromEnvironment(), RegionalSettings::UsEnglish());
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(RegionalSettings::FromEnvironment(), RegionalSettings::UsEnglish());
  unsetenv("LANG");
}

TEST(Regional, German) {
  REQUIRE_LOCALE("de_DE.UTF-8");
  const RegionalSettings de = RegionalSettings::FromLocale("de_DE.UTF-8");
  EXPECT_EQ(de.date_separator, ".");
  EXPECT_EQ(de.order, DateOrder::kDayMonthYear);
  EXPECT_EQ(FormatDate(kMoment, "dddd, d. mmmm yyyy", de), "Montag, 20. Januar 2003");
  EXPECT_EQ(FormatDate(kMoment, "", de), "20.01.2003 15:05:07");
  EXPECT_EQ(FormatDate(kMoment, "long date", de), "Montag, 20. Januar 2003");
  const std::chrono::year cy{2026};
  EXPECT_EQ(ParseDate("20.1.2003", de, cy), DateTime::FromCivil(2003, 1, 20));
  EXPECT_EQ(ParseDate("20.01.2003 15:05:07", de, cy), kMoment);
  EXPECT_EQ(ParseDate("3.5.2003", de, cy), DateTime::FromCivil(2003, 5, 3));
  EXPECT_EQ(ParseDate("2/13/2003", de, cy), DateTime::FromCivil(2003, 2, 13));  // M/D/Y last
  EXPECT_EQ(ParseDate("20. M\xc3\xa4rz 2003", de, cy), DateTime::FromCivil(2003, 3, 20));
  EXPECT_EQ(ParseDate("20. M\xc3\x84RZ 2003", de, cy), DateTime::FromCivil(2003, 3, 20));
  EXPECT_EQ(ParseDate("Montag, 20. Januar 2003", de, cy), DateTime::FromCivil(2003, 1, 20));
}

TEST(Regional, BritishEnglish) {
  REQUIRE_LOCALE("en_GB.UTF-8");
  const RegionalSettings gb = RegionalSettings::FromLocale("en_GB.UTF-8");
  EXPECT_EQ(gb.order, DateOrder::kDayMonthYear);
  EXPECT_EQ(FormatDate(kMoment, "ddddd", gb), "20/01/03");
  EXPECT_EQ(FormatDate(kMoment, "c", gb), "20/01/2003 15:05:07");  // general date: 4-digit year
  RegionalSettings as_windows = gb;  // Windows writes the year as the short date does
  as_windows.general_date_years_as_short_date = true;
  EXPECT_EQ(FormatDate(kMoment, "c", as_windows), "20/01/03 15:05:07");
  EXPECT_EQ(FormatDate(kMoment, "h:nn AMPM", gb), "3:05 pm");
  const std::chrono::year cy{2026};
  EXPECT_EQ(ParseDate("1/2/2003", gb, cy), DateTime::FromCivil(2003, 2, 1));
  EXPECT_EQ(ParseDate("20/01/2003", gb, cy), DateTime::FromCivil(2003, 1, 20));
  EXPECT_EQ(ParseDate("1/2", gb, cy), DateTime::FromCivil(2026, 2, 1));
}

TEST(Regional, French) {
  REQUIRE_LOCALE("fr_FR.UTF-8");
  const RegionalSettings fr = RegionalSettings::FromLocale("fr_FR.UTF-8");
  EXPECT_EQ(FormatDate(kMoment, "dddd d mmmm yyyy", fr), "lundi 20 janvier 2003");
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2003, 2, 1), "d mmm", fr), "1 f\xc3\xa9vr.");
  const std::chrono::year cy{2026};
  EXPECT_EQ(ParseDate("20 janvier 2003", fr, cy), DateTime::FromCivil(2003, 1, 20));
  EXPECT_EQ(ParseDate("1 F\xc3\xa9vr. 2003", fr, cy), DateTime::FromCivil(2003, 2, 1));
  EXPECT_EQ(ParseDate("1 F\xc3\x89VRIER 2003", fr, cy), DateTime::FromCivil(2003, 2, 1));
  EXPECT_EQ(ParseDate("lundi 3/2/2003", fr, cy), DateTime::FromCivil(2003, 2, 3));
  EXPECT_EQ(ParseDate("20 January 2003", fr, cy), DateTime::FromCivil(2003, 1, 20));
}

// ms_MY's own time is 12-hour with empty markers, which would read 15:05 back
// as 03:05: its times are written on the 24-hour clock.
// w and ww follow the region's week: ISO 8601 where the region uses it, the
// week of 1 January from Sunday in the United States. 1 January 2027 is a
// Friday.
TEST(Regional, WeeksOfTheRegion) {
  const struct {
    const char* locale;
    int first_day, first_week;
    const char* written;
  } kCases[] = {
      {"de_DE.UTF-8", 2, 2, "53 5"}, {"fr_FR.UTF-8", 2, 2, "53 5"}, {"en_GB.UTF-8", 2, 2, "53 5"},
      {"en_US.UTF-8", 1, 1, "1 6"},  {"C.UTF-8", 1, 1, "1 6"},
  };
  for (const auto& c : kCases) {
    REQUIRE_LOCALE(c.locale);
    const RegionalSettings rs = RegionalSettings::FromLocale(c.locale);
    EXPECT_EQ(rs.first_day_of_week, c.first_day) << c.locale;
    EXPECT_EQ(rs.first_week_of_year, c.first_week) << c.locale;
    EXPECT_EQ(FormatDate(DateTime::FromCivil(2027, 1, 1), "ww w", rs), c.written) << c.locale;
    // Rules given explicitly still win.
    EXPECT_EQ(FormatDate(DateTime::FromCivil(2027, 1, 1), "ww w", rs, {1, 1}), "1 6") << c.locale;
  }
}

// The names of the week's days as their region says them: glibc's Turkmen
// list begins with Monday, which its own %A reads as Sunday's.
TEST(Regional, DayNamesOfTheirDays) {
  const struct {
    const char* locale;
    const char* sunday;
    const char* saturday;
  } kCases[] = {
      {"tk_TM.UTF-8", "Ýekşenbe Ýek", "Şenbe Şen"},
      {"uz_UZ.UTF-8", "Yakshanba Yak", "Shanba Sha"},
      {"de_DE.UTF-8", "Sonntag So", "Samstag Sa"},
  };
  for (const auto& c : kCases) {
    REQUIRE_LOCALE(c.locale);
    const RegionalSettings rs = RegionalSettings::FromLocale(c.locale);
    EXPECT_EQ(FormatDate(DateTime::FromCivil(2026, 6, 14), "dddd ddd", rs), c.sunday) << c.locale;
    EXPECT_EQ(FormatDate(DateTime::FromCivil(2026, 6, 13), "dddd ddd", rs), c.saturday) << c.locale;
  }
}

TEST(Regional, TwelveHourTimesWithoutMarkersAreWritten24Hour) {
  REQUIRE_LOCALE("ms_MY.UTF-8");
  const RegionalSettings ms = RegionalSettings::FromLocale("ms_MY.UTF-8");
  EXPECT_EQ(FormatDate(kMoment, "ttttt", ms), "15:05:07");
  EXPECT_EQ(ParseDate(FormatDate(kMoment, "c", ms), ms, std::chrono::year{2026}), kMoment);
}

// Long dates are the region's CLDR full date, with glibc's names.
TEST(Regional, LongDatesFromTheCldrData) {
  const struct {
    const char* locale;
    const char* long_date;
  } kCases[] = {
      {"de_DE.UTF-8", "Montag, 20. Januar 2003"},
      {"fr_FR.UTF-8", "lundi 20 janvier 2003"},
      {"en_US.UTF-8", "Monday, January 20, 2003"},
      {"ja_JP.UTF-8",
       "2003\xe5\xb9\xb4"
       "1\xe6\x9c\x88"
       "20\xe6\x97\xa5\xe6\x9c\x88\xe6\x9b\x9c\xe6\x97\xa5"},
  };
  for (const auto& c : kCases) {
    if (!Installed(c.locale)) continue;
    const RegionalSettings rs = RegionalSettings::FromLocale(c.locale);
    EXPECT_EQ(FormatDate(kMoment, "dddddd", rs), c.long_date) << c.locale;
    EXPECT_EQ(ParseDate(c.long_date, rs, std::chrono::year{2026}), DateTime::FromCivil(2003, 1, 20))
        << c.locale;
  }
}

// A month name written with a day in the same pattern takes the form written
// with a day (genitive); standing alone, its stand-alone form. Both read.
TEST(Regional, MonthFormsAloneAndWithADay) {
  const struct {
    const char* locale;
    const char* alone;     // <mmmm>
    const char* with_day;  // <d mmmm>
  } kCases[] = {
      {"ru_RU.UTF-8", "\xd0\xaf\xd0\xbd\xd0\xb2\xd0\xb0\xd1\x80\xd1\x8c",
       "20 \xd1\x8f\xd0\xbd\xd0\xb2\xd0\xb0\xd1\x80\xd1\x8f"},
      {"pl_PL.UTF-8", "stycze\xc5\x84", "20 stycznia"},
      {"cs_CZ.UTF-8", "leden", "20 ledna"},
      {"el_GR.UTF-8",
       "\xce\x99\xce\xb1\xce\xbd\xce\xbf\xcf\x85\xce\xac\xcf\x81\xce\xb9\xce\xbf\xcf\x82",
       "20 \xce\x99\xce\xb1\xce\xbd\xce\xbf\xcf\x85\xce\xb1\xcf\x81\xce\xaf\xce\xbf\xcf\x85"},
      {"fi_FI.UTF-8", "tammikuu", "20 tammikuu"},  // glibc has one form for Finnish
      {"ca_ES.UTF-8", "gener", "20 de gener"},
  };
  const std::chrono::year cy{2026};
  for (const auto& c : kCases) {
    if (!Installed(c.locale)) continue;
    const RegionalSettings rs = RegionalSettings::FromLocale(c.locale);
    EXPECT_EQ(FormatDate(kMoment, "mmmm", rs), c.alone) << c.locale;
    EXPECT_EQ(FormatDate(kMoment, "d mmmm", rs), c.with_day) << c.locale;
    // Either form reads, with a day and a year.
    EXPECT_EQ(ParseDate(std::string(c.with_day) + " 2003", rs, cy),
              DateTime::FromCivil(2003, 1, 20))
        << c.locale;
    EXPECT_EQ(ParseDate(std::string("20 ") + c.alone + " 2003", rs, cy),
              DateTime::FromCivil(2003, 1, 20))
        << c.locale;
  }
}

// Settings as Windows gives them where the long date puts its day after the
// month (hy-AM "yyyy MMMM d, dddd"): the long date, and only it, writes the
// month standing alone; a pattern of our own with a day keeps the other form.
TEST(Regional, LongDateMonthsAlone) {
  RegionalSettings rs = RegionalSettings::UsEnglish();
  rs.month_names[0] = "januaris";
  rs.standalone_month_names[0] = "januar";
  rs.long_date = "yyyy mmmm d, dddd";
  for (const bool alone : {false, true}) {
    rs.long_date_months_alone = alone;
    const std::string month = alone ? "januar" : "januaris";
    EXPECT_EQ(FormatDate(kMoment, "dddddd", rs), "2003 " + month + " 20, Monday");
    EXPECT_EQ(FormatDate(kMoment, "Long Date", rs), "2003 " + month + " 20, Monday");
    EXPECT_EQ(FormatDate(kMoment, "ddddd, mmmm d", rs), "1/20/2003, januaris 20");
    EXPECT_EQ(ParseDate("2003 " + month + " 20, Monday", rs, std::chrono::year{2026}),
              DateTime::FromCivil(2003, 1, 20));
  }
}

// Settings as Windows gives them: a month written before its day takes its
// form standing alone ("gener 20", "январь 20"), after it the form written with
// a day, in patterns of our own and the region's alike; both read back.
TEST(Regional, MonthsAloneBeforeTheirDay) {
  RegionalSettings rs = RegionalSettings::UsEnglish();
  rs.month_names[0] = "de gener";
  rs.standalone_month_names[0] = "gener";
  rs.month_abbreviations[0] = "de gen.";
  rs.standalone_month_abbreviations[0] = "gen.";
  rs.long_date = "dddd, d mmmm \\d\\e yyyy";
  rs.months_alone_before_day = true;
  const struct {
    const char* pattern;
    const char* written;
  } kCases[] = {
      {"mmmm d", "gener 20"},
      {"d mmmm", "20 de gener"},
      {"mmm d, yyyy", "gen. 20, 2003"},
      {"d mmm", "20 de gen."},
      {"mmmm d, d mmmm", "gener 20, 20 de gener"},
      {"mmmm yyyy", "gener 2003"},
      {"dddddd", "Monday, 20 de gener de 2003"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FormatDate(kMoment, c.pattern, rs), c.written) << c.pattern;
  }
  EXPECT_EQ(ParseDate("gener 20, 2003", rs, std::chrono::year{2026}),
            DateTime::FromCivil(2003, 1, 20));
}

// Numbers in words from ICU's spell-out rules, below 10000 (a date's and a
// time's, read from fewer rules) and above it or negative, in either order.
// Luxembourgish ordinals: ICU's rules of the largest numbers do not build,
// yet those of a date's numbers do.
TEST(Cldr, NumbersInWordsAboveAndBelowTenThousand) {
  const struct {
    const char* locale;
    const char* rule_sets;
    int number;
    const char* words;
  } kCases[] = {
      {"ru_RU.UTF-8", "%spellout-cardinal-masculine", 2026,
       "\u0434\u0432\u0435 \u0442\u044b\u0441\u044f\u0447\u0438 "
       "\u0434\u0432\u0430\u0434\u0446\u0430\u0442\u044c "
       "\u0448\u0435\u0441\u0442\u044c"},
      {"ru_RU.UTF-8", "%spellout-cardinal-masculine", 12345,
       "\u0434\u0432\u0435\u043d\u0430\u0434\u0446\u0430\u0442\u044c "
       "\u0442\u044b\u0441\u044f\u0447 \u0442\u0440\u0438\u0441\u0442\u0430 "
       "\u0441\u043e\u0440\u043e\u043a \u043f\u044f\u0442\u044c"},
      {"ru_RU.UTF-8", "%spellout-cardinal-masculine", -21,
       "\u043c\u0438\u043d\u0443\u0441 \u0434\u0432\u0430\u0434\u0446\u0430\u0442\u044c "
       "\u043e\u0434\u0438\u043d"},
      {"ru_RU.UTF-8", "%spellout-ordinal-masculine-genitive %spellout-cardinal-masculine", 9999,
       "\u0434\u0435\u0432\u044f\u0442\u044c \u0442\u044b\u0441\u044f\u0447 "
       "\u0434\u0435\u0432\u044f\u0442\u044c\u0441\u043e\u0442 "
       "\u0434\u0435\u0432\u044f\u043d\u043e\u0441\u0442\u043e "
       "\u0434\u0435\u0432\u044f\u0442\u043e\u0433\u043e"},
      {"ru_RU.UTF-8", "%spellout-ordinal-masculine-genitive %spellout-cardinal-masculine", 10000,
       "\u0434\u0435\u0441\u044f\u0442\u0438\u0442\u044b\u0441\u044f\u0447"
       "\u043d\u043e\u0433\u043e"},
      {"lb_LU.UTF-8", "%spellout-ordinal-masculine", 21, "eenanzwanzegsten"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CldrSpellOut(c.locale, c.rule_sets, c.number), c.words)
        << c.locale << " " << c.number << " " << CldrModuleFailure();
  }
}

}  // namespace
}  // namespace quenvik::dates
