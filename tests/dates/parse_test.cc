/*
 * Checks which texts ParseDate reads and which throw DateError. The settings come from US English,
 * from installed system locales and from hand-built regional patterns. ISO texts with a zone
 * offset are turned into local time from TZ, and era words are passed over. Results are compared
 * as ToIsoString text, and a text with only a time lands on the epoch day. Every call passes the
 * year 2026, which fills in a missing year.
 */
#include "dates/parse.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <time.h>

#include <cstdlib>
#include <string>

#include "dates/date_time.h"
#include "dates/failure.h"
#include "dates/regional.h"

namespace quenvik::dates {
namespace {

// Shared US English settings; tests that change fields start from their own copy.
const RegionalSettings kUs = RegionalSettings::UsEnglish();

// Fixes the year for texts that lack one; a failed parse throws out of Read, which the rejection
// tests depend on.
std::string Read(std::string_view text) {
  return ToIsoString(ParseDate(text, kUs, std::chrono::year{2026}));
}

TEST(Parse, AcceptedForms) {
  const struct {
    const char* text;
    const char* expected;
  } kCases[] = {
      {"  1/20/2003  ", "2003-01-20 00:00:00"},
      {"\t1-20-03", "2003-01-20 00:00:00"},
      {"JAN 20 2003", "2003-01-20 00:00:00"},
      {"january 20, 2003", "2003-01-20 00:00:00"},
      {"Monday, 1/20/2003", "2003-01-20 00:00:00"},  // weekday names are ignored
      {"mon jan 20 2003", "2003-01-20 00:00:00"},
      {"20 Jan", "2026-01-20 00:00:00"},
      {"2/13/2003", "2003-02-13 00:00:00"},
      {"1/20/2003 3:05:07 P", "2003-01-20 15:05:07"},
      {"3 pm 1/20/2003", "2003-01-20 15:00:00"},
      {"1/20/2003 15.05", "2003-01-20 15:05:00"},
      {"12:00 am", "1899-12-30 00:00:00"},
      {"0.1", "1899-12-30 00:01:00"},
      {"0:00", "1899-12-30 00:00:00"},
      {"2/29/2000", "2000-02-29 00:00:00"},
      {"1/1/30", "1930-01-01 00:00:00"},
      {"9999-12-31 23:59:59", "9999-12-31 23:59:59"},
  };
  // Traced from the table: "20 Jan" takes the year 2026 passed by Read, "0.1" is read as 0 hours 1
  // minute, "1/1/30" falls in the two-digit window as 1930, and "12:00 am" is midnight on the
  // epoch day.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Read(c.text), c.expected);
  }
}

TEST(Parse, RejectedForms) {
  // Out-of-range hours and minutes, 29 February in a year that is not leap, trailing junk, a
  // marker with no time, too many fields and a number too long for any integer must all throw
  // DateError.
  for (const char* text : {"",
                           " ",
                           ",",
                           "1/20/2003,",
                           "/1/20",
                           "1/20/",
                           "1//20/2003",
                           "1/2/3/4",
                           "12/31/10000",
                           "1/1/99 25:00",
                           "1/1/99 23:60",
                           "Jan Feb 1",
                           "3:05 PM AM",
                           "pm",
                           "a 1",
                           "pm 3",
                           "1/20/2003 3:05:07:09",
                           "1 2:30 4",
                           "Monday",
                           "Mayday 1 2",
                           "99999999999999999999/1/1",
                           "1/20/2003 x",
                           "1/20/2003;",
                           "1 2 3 4 5",
                           "3:",
                           ":3",
                           "3::5",
                           "0.0",
                           "0.0.0",
                           "1.1.1 1.1",
                           "2/29/2100",
                           "0/0/0",
                           "1/20/99999"}) {
    EXPECT_THROW(Read(text), DateError) << '"' << text << '"';
  }
}

// The forms people write in a few regions, read through the machine's own
// locale data: a text that can only be one date is read in every region, and
// the region's order decides only what is ambiguous.
TEST(Parse, DatesAsPeopleWriteThemInTheirRegions) {
  // 24:00 is read as the start of the next day, so it fails on the last supported day and with a
  // marker. A year of three or four digits is taken as written, so 0001 and 0099 fall below the
  // range while 0100 is read.
  const struct {
    const char* locale;
    const char* text;
    const char* expected;  // nullptr: no date
  } kCases[] = {
      {"de_AT", "24.12.2026", "2026-12-24 00:00:00"},
      {"de_AT", "5.3.2026", "2026-03-05 00:00:00"},
      {"de_AT", "5. M\xc3\xa4rz 2026", "2026-03-05 00:00:00"},
      {"de_AT", "2026-03-05", "2026-03-05 00:00:00"},
      {"de_AT", "Donnerstag, 5. M\xc3\xa4rz 2026", "2026-03-05 00:00:00"},
      {"de_DE", "24.12.", "2026-12-24 00:00:00"},
      {"de_DE", "20. 1. 2003.", "2003-01-20 00:00:00"},
      {"fr_FR", "1er mars 2026", "2026-03-01 00:00:00"},
      {"fr_FR", "01/03/2026", "2026-03-01 00:00:00"},
      {"fr_CH", "1.2.2026 9:05", "2026-02-01 09:05:00"},
      {"tr_TR", "01.01.2027", "2027-01-01 00:00:00"},
      {"tr_TR", "13.01.2027 14:30", "2027-01-13 14:30:00"},
      {"es_ES", "20 de enero de 2003", "2003-01-20 00:00:00"},
      {"es_MX", "20 de enero de 2003", "2003-01-20 00:00:00"},
      {"pt_PT", "20 de janeiro de 2003", "2003-01-20 00:00:00"},
      {"pt_BR", "20 de janeiro de 2003", "2003-01-20 00:00:00"},
      {"ca_ES", "20 de gener de 2003", "2003-01-20 00:00:00"},
      {"ru_RU", "20 \xd1\x8f\xd0\xbd\xd0\xb2\xd0\xb0\xd1\x80\xd1\x8f 2003 \xd0\xb3.",
       "2003-01-20 00:00:00"},
      {"ja_JP",
       "2003\xe5\xb9\xb4"
       "1\xe6\x9c\x88"
       "20\xe6\x97\xa5",
       "2003-01-20 00:00:00"},
      {"hu_HU", "2003. janu\xc3\xa1r 20.", "2003-01-20 00:00:00"},
      // ISO, with a blank or a T, whatever the region's order
      {"en_US", "2003-01-20T15:05:07", "2003-01-20 15:05:07"},
      {"en_GB", "2010-07-04", "2010-07-04 00:00:00"},
      {"de_DE", "2003-01-20T15:05", "2003-01-20 15:05:00"},
      {"ko_KR", "2003-01-20 \xec\x98\xa4\xed\x9b\x84 3:05", "2003-01-20 15:05:00"},
      // only one date
      {"en_US", "24.12.2026", "2026-12-24 00:00:00"},
      {"en_US", "13/1/2003", "2003-01-13 00:00:00"},
      {"en_GB", "1/13/2003", "2003-01-13 00:00:00"},
      {"en_US", "January 1st, 2003", "2003-01-01 00:00:00"},
      {"en_US", "the 22nd", nullptr},
      {"en_US", "January 2st, 2003", nullptr},
      // ambiguous: the region's order
      {"en_US", "02.01.2003", "2003-02-01 00:00:00"},
      {"en_GB", "02.01.2003", "2003-01-02 00:00:00"},
      {"en_US", "15.05.07", "1899-12-30 15:05:07"},  // a time, as the clock shows it
      // no date
      {"en_US", "2003-13-13", nullptr},
      {"en_US", "24.12", nullptr},
      {"en_US", "3:05.", nullptr},
      {"en_US", "1.2.2026 PM", nullptr},
      {"es_ES", "20 de enero de", nullptr},
      {"en_US", "20 de enero de 2003", nullptr},
      // typed as people write them: longer English abbreviations with a
      // point, the French and Canadian hour mark, 24:00 as the end of the
      // day, month names that only the CLDR data have (Finnish partitive)
      {"en_US", "Sept. 5, 2026", "2026-09-05 00:00:00"},
      {"en_US", "Tues., Sept. 8, 2026 9:05 pm", "2026-09-08 21:05:00"},
      {"fr_FR", "09/03/2026 14h30", "2026-03-09 14:30:00"},
      {"fr_FR", "9 mars 2026 9 h", "2026-03-09 09:00:00"},
      {"fr_CA", "2026-03-09 14 h 30", "2026-03-09 14:30:00"},
      {"fr_FR", "14h", "1899-12-30 14:00:00"},
      {"en_US", "3/9/2026 24:00", "2026-03-10 00:00:00"},
      {"de_DE", "31.12.2026 24:00:00", "2027-01-01 00:00:00"},
      {"fi_FI", "31.12.2026 24.00", "2027-01-01 00:00:00"},
      {"en_US", "24:00", "1899-12-31 00:00:00"},
      {"en_US", "3/9/2026 24:01", nullptr},
      {"en_US", "3/9/2026 24:00 PM", nullptr},
      {"en_US", "12/31/9999 24:00", nullptr},
      {"fi_FI", "24. joulukuuta 2026", "2026-12-24 00:00:00"},
      // a year of three or four digits is never in the two-digit window
      {"en_US", "0001-01-01", nullptr},
      {"en_US", "1/1/0001", nullptr},
      {"en_GB", "31/12/0099", nullptr},
      {"en_US", "0100-01-01", "0100-01-01 00:00:00"},
      {"en_US", "01-01-01", "2001-01-01 00:00:00"},
      // a date with the time without seconds, the long date with it, and the
      // day and month without the year (in the current year)
      {"fi_FI", "5.3.2026 9.07", "2026-03-05 09:07:00"},
      {"da_DK", "20-01-2003 15:05", "2003-01-20 15:05:00"},
      {"es_ES", "lunes, 20 de enero de 2003 15:05", "2003-01-20 15:05:00"},
      {"ja_JP",
       "2003\xe5\xb9\xb4"
       "1\xe6\x9c\x88"
       "20\xe6\x97\xa5\xe6\x9c\x88\xe6\x9b\x9c\xe6\x97\xa5 15\xe6\x99\x82"
       "05\xe5\x88\x86",
       "2003-01-20 15:05:00"},
      {"es_ES", "20 de enero", "2026-01-20 00:00:00"},
      {"ca_ES", "20 de gener", "2026-01-20 00:00:00"},
      {"ja_JP",
       "1\xe6\x9c\x88"
       "20\xe6\x97\xa5",
       "2026-01-20 00:00:00"},
      {"es_ES", "20 de enero de", nullptr},
  };
  // Each locale must be installed for LC_TIME; a missing one counts as a failure and is skipped,
  // not passed. newlocale only probes, so the handle is freed at once and FromLocale builds the
  // settings from the name.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + '"');
    const std::string name = std::string(c.locale) + ".UTF-8";
    locale_t installed = newlocale(LC_TIME_MASK, name.c_str(), locale_t{});
    if (installed == locale_t{}) {
      ADD_FAILURE() << name << " is not installed: install locales-all (scripts/deps.sh)";
      continue;
    }
    freelocale(installed);
    const RegionalSettings rs = RegionalSettings::FromLocale(name);
    try {
      const std::string got = ToIsoString(ParseDate(c.text, rs, std::chrono::year{2026}));
      // If a text expected to fail parses anyway, comparing with "no date" fails and shows what
      // was read.
      EXPECT_EQ(got, c.expected == nullptr ? "no date" : c.expected);
    } catch (const DateError& e) {
      EXPECT_EQ(c.expected, nullptr) << e.what();
    }
  }
}

// ISO with a zone names a moment, said in local time (TZ). Zones as POSIX
// rules, so that no time zone data are needed.
TEST(Parse, IsoWithAZoneIsReadInLocalTime) {
  // POSIX zone rules give the offset with the sign reversed, so "IST-5:30" is 5:30 ahead of UTC
  // and 14:30Z reads as 20:00 local. Rejected cases include a +24:00 offset, a single-digit offset
  // hour, a zone on a date with no time, and results that fall outside the range.
  const struct {
    const char* tz;
    const char* text;
    const char* expected;  // nullptr: no date
  } kCases[] = {
      {"IST-5:30", "2026-03-09T14:30:00Z", "2026-03-09 20:00:00"},
      {"UTC0", "2026-03-09T14:30:00+05:30", "2026-03-09 09:00:00"},
      {"UTC0", "2026-03-09T14:30:00.250-0800", "2026-03-09 22:30:00"},
      {"UTC0", "2026-03-09 23:30-01", "2026-03-10 00:30:00"},
      {"UTC0", "2026-03-09T14:30z", "2026-03-09 14:30:00"},
      {"NPT-5:45", "2026-12-31T18:15:00Z", "2027-01-01 00:00:00"},
      // both sides of New York's clock change on 8 March 2026
      {"EST5EDT,M3.2.0,M11.1.0", "2026-03-08T06:59:59Z", "2026-03-08 01:59:59"},
      {"EST5EDT,M3.2.0,M11.1.0", "2026-03-08T07:00:00Z", "2026-03-08 03:00:00"},
      {"UTC0", "2026-03-09T14:30:00+24:00", nullptr},
      {"UTC0", "2026-03-09T14:30:00+5:30", nullptr},
      {"UTC0", "2026-03-09Z", nullptr},
      {"UTC0", "2026-03-09-05:00", nullptr},
      {"UTC0", "9999-12-31T23:00:00-05:00", nullptr},
      {"UTC0", "0100-01-01T00:30:00+01:00", nullptr},
  };
  // getenv's pointer may be invalidated by setenv, so the old value is copied before the loop
  // changes TZ.
  const char* const saved = std::getenv("TZ");
  const std::string restore = saved == nullptr ? "" : saved;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.tz) + " \"" + c.text + '"');
    setenv("TZ", c.tz, 1);
    tzset();
    try {
      EXPECT_EQ(Read(c.text), c.expected == nullptr ? "no date" : c.expected);
    } catch (const DateError& e) {
      EXPECT_EQ(c.expected, nullptr) << e.what();
    }
  }
  // An absent TZ is unset again rather than set to an empty string, since the two need not mean
  // the same zone.
  if (saved == nullptr) {
    unsetenv("TZ");
  } else {
    setenv("TZ", restore.c_str(), 1);
  }
  // Makes the restored TZ take effect for the tests that run later in this process.
  tzset();
}

// Where the region's dates hold an era (as Windows writes Thai and Latin
// ones), the era is passed over, and only where it stands as a word.
TEST(Parse, EraTextsArePassedOver) {
  RegionalSettings rs = RegionalSettings::UsEnglish();
  rs.long_date = "dddd, d mmmm yyyy";
  // Both era texts are skipped when they stand apart as words.
  rs.eras = {"p.C.n.p.C.n.", "p.C.n."};
  const std::chrono::year cy{2026};
  EXPECT_EQ(ToIsoString(ParseDate("Monday, 20 January 2003 p.C.n.p.C.n. 15:05", rs, cy)),
            "2003-01-20 15:05:00");
  EXPECT_EQ(ToIsoString(ParseDate("1/20/2003 p.C.n.", rs, cy)), "2003-01-20 00:00:00");
  // An era joined to the year with no blank is not passed over, so the text fails.
  EXPECT_THROW(ParseDate("1/20/2003p.C.n.", rs, cy), DateError);
}

TEST(Parse, FailureIsTheDateTextKind) {
  try {
    Read("hello");
    FAIL();
  } catch (const DateError& e) {
    // A text that is no date throws the kDateText kind of DateError.
    EXPECT_EQ(e.kind(), DateError::Kind::kDateText);
  }
}

// Texts in a region's own forms are read the region's way: its words and
// final points where its patterns have them, dotted times, markers before the
// time, and its own field order (year-day-month too), also where another
// order would give a date as well.
TEST(Parse, RegionalFormsReadTheRegionsWay) {
  // Each case overrides only the patterns, separators and field order, starting from US English.
  // The order decides any ambiguity: with year-day-month, "2003/05/07" is 5 July. A four-digit
  // year with a hyphen is still read as year-month-day, as "2010-07-04" shows.
  const struct {
    const char* label;
    const char* short_date;
    const char* long_time;
    const char* date_separator;
    const char* time_separator;
    DateOrder order;
    const char* text;
    const char* expected;
  } kCases[] = {
      {"final point (lv)", "yyyy/mm/dd\\.", "hh:nn:ss", ".", ":", DateOrder::kYearMonthDay,
       "2003.01.20.", "2003-01-20 00:00:00"},
      {"points and blanks (ko)", "yyyy/m/d\\.", "AMPM h:nn:ss", ". ", ":", DateOrder::kYearMonthDay,
       "2003. 1. 20. PM 3:05:07", "2003-01-20 15:05:07"},
      {"a word after the year (bg)", "dd/mm/yyyy \"\xd0\xb3.\"", "hh:nn:ss", ".", ":",
       DateOrder::kDayMonthYear, "20.01.2003 \xd0\xb3. 15:05:07", "2003-01-20 15:05:07"},
      {"point after the year (hr)", "d/ m/ yyyy\\.", "h:nn:ss", ".", ":", DateOrder::kDayMonthYear,
       "20. 1. 2003.", "2003-01-20 00:00:00"},
      {"dotted time (fi)", "d/m/yyyy", "h:nn:ss", ".", ".", DateOrder::kDayMonthYear,
       "20.1.2003 15.05.07", "2003-01-20 15:05:07"},
      {"a dotted time alone is no date (fi)", "dd/mm/yyyy", "hh:nn:ss", ".", ".",
       DateOrder::kDayMonthYear, "15.05.07", "1899-12-30 15:05:07"},
      {"marker before, no blank (zh-TW)", "yyyy/m/d", "AMPMh:nn:ss", "/", ":",
       DateOrder::kYearMonthDay,
       "2003/1/20 \xe4\xb8\x8a\xe5\x8d\x88"
       "9:05:07",
       "2003-01-20 09:05:07"},
      {"units (ja)",
       "yyyy\xe5\xb9\xb4mm\xe6\x9c\x88"
       "dd\xe6\x97\xa5",
       "hh\xe6\x99\x82nn\xe5\x88\x86ss\xe7\xa7\x92", "/", ":", DateOrder::kYearMonthDay,
       "2003\xe5\xb9\xb4"
       "01\xe6\x9c\x88"
       "20\xe6\x97\xa5 15\xe6\x99\x82"
       "05\xe5\x88\x86"
       "07\xe7\xa7\x92",
       "2003-01-20 15:05:07"},
      {"kl. before a dotted time (nb)", "d/ mmm yyyy", "\\k\\l. hh:nn:ss", ". ", ".",
       DateOrder::kDayMonthYear, "20. jan. 2003 kl. 15.05.07", "2003-01-20 15:05:07"},
      {"year-day-month (ky)", "yyyy/dd/mm", "hh:nn:ss", "/", ":", DateOrder::kYearDayMonth,
       "2003/05/07", "2003-07-05 00:00:00"},
      {"a four-digit year and a hyphen are year-month-day (ky)", "yyyy/dd/mm", "hh:nn:ss", "-", ":",
       DateOrder::kYearDayMonth, "2010-07-04", "2010-07-04 00:00:00"},
      {"year-day-month where year-month-day is no date (ky)", "yyyy/dd/mm", "hh:nn:ss", "-", ":",
       DateOrder::kYearDayMonth, "2003-20-01 15:05:07", "2003-01-20 15:05:07"},
      {"year-day-month, not in the region's own form", "yyyy/dd/mm", "hh:nn:ss", "-", ":",
       DateOrder::kYearDayMonth, "2003 05 07", "2003-07-05 00:00:00"},
      {"marker before the time, any region", "m/d/yyyy", "h:nn:ss AMPM", "/", ":",
       DateOrder::kMonthDayYear, "PM 3:05 1/20/2003", "2003-01-20 15:05:00"},
      // the short date with the time without seconds, as Windows writes them
      {"short time (hu)", "yyyy/ mm/ dd\\.", "H:nn:ss", ". ", ":", DateOrder::kYearMonthDay,
       "2003. 01. 20. 15:05", "2003-01-20 15:05:00"},
      {"dotted short time (da)", "d/m/yyyy", "hh:nn:ss", ".", ".", DateOrder::kDayMonthYear,
       "20.1.2003 15.05", "2003-01-20 15:05:00"},
      {"short time with a marker", "m/d/yyyy", "h:nn:ss AMPM", "/", ":", DateOrder::kMonthDayYear,
       "1/20/2003 3:05 PM", "2003-01-20 15:05:00"},
      {"units, seconds with theirs (fr-CA)", "yyyy-mm-dd", "hh \\h nn \\m\\i\\n ss \\s", "-", ":",
       DateOrder::kYearMonthDay, "2003-01-20 15 h 05 min", "2003-01-20 15:05:00"},
      {"end of the day in the region's form (fi)", "d/m/yyyy", "h:nn:ss", ".", ".",
       DateOrder::kDayMonthYear, "20.1.2003 24.00.00", "2003-01-21 00:00:00"},
  };
  // A fresh copy each time, so no override leaks into the next case.
  for (const auto& c : kCases) {
    RegionalSettings rs = RegionalSettings::UsEnglish();
    rs.short_date = c.short_date;
    rs.long_time = c.long_time;
    rs.date_separator = c.date_separator;
    rs.time_separator = c.time_separator;
    rs.order = c.order;
    // Only the case whose label ends in "(zh-TW)" gets its own marker words, which its text uses
    // in front of the time.
    if (std::string_view(c.label).ends_with("(zh-TW)")) {
      rs.am = "\xe4\xb8\x8a\xe5\x8d\x88";
      rs.pm = "\xe4\xb8\x8b\xe5\x8d\x88";
    }
    // Set for every case so that the abbreviation with its final point, as the nb case writes it,
    // is a known month name.
    rs.month_abbreviations[0] = "jan.";
    try {
      EXPECT_EQ(ToIsoString(ParseDate(c.text, rs, std::chrono::year{2026})), c.expected) << c.label;
    } catch (const DateError& e) {
      ADD_FAILURE() << c.label << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace quenvik::dates
