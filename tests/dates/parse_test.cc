#include "dates/parse.h"

#include <gtest/gtest.h>

#include "dates/date_time.h"
#include "dates/failure.h"
#include "dates/regional.h"

namespace quenvik::dates {
namespace {

const RegionalSettings kUs = RegionalSettings::UsEnglish();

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
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Read(c.text), c.expected);
  }
}

TEST(Parse, RejectedForms) {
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

TEST(Parse, FailureIsTheDateTextKind) {
  try {
    Read("hello");
    FAIL();
  } catch (const DateError& e) {
    EXPECT_EQ(e.kind(), DateError::Kind::kDateText);
  }
}

// Texts in a region's own forms are read the region's way: its words and
// final points where its patterns have them, dotted times, markers before the
// time, and its own field order (year-day-month too), also where another
// order would give a date as well.
TEST(Parse, RegionalFormsReadTheRegionsWay) {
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
      {"year-day-month (ky)", "yyyy/dd/mm", "hh:nn:ss", "-", ":", DateOrder::kYearDayMonth,
       "2003-05-07", "2003-07-05 00:00:00"},
      {"year-day-month, not in the region's own form", "yyyy/dd/mm", "hh:nn:ss", "-", ":",
       DateOrder::kYearDayMonth, "2003 05 07", "2003-07-05 00:00:00"},
      {"marker before the time, any region", "m/d/yyyy", "h:nn:ss AMPM", "/", ":",
       DateOrder::kMonthDayYear, "PM 3:05 1/20/2003", "2003-01-20 15:05:00"},
  };
  for (const auto& c : kCases) {
    RegionalSettings rs = RegionalSettings::UsEnglish();
    rs.short_date = c.short_date;
    rs.long_time = c.long_time;
    rs.date_separator = c.date_separator;
    rs.time_separator = c.time_separator;
    rs.order = c.order;
    if (std::string_view(c.label).ends_with("(zh-TW)")) {
      rs.am = "\xe4\xb8\x8a\xe5\x8d\x88";
      rs.pm = "\xe4\xb8\x8b\xe5\x8d\x88";
    }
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
