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

}  // namespace
}  // namespace quenvik::dates
