/*
 * Checks DateDiff and RealTimeDateDiff through their interval codes. Swapping the two values must
 * negate the count, and an interval that is not crossed must give zero. Counts must be exact from
 * the first supported moment to the last, and only the listed codes may pass, with case ignored.
 * The last test sets a POSIX zone rule through TZ so that hours, minutes and seconds are counted
 * in real time across a clock change.
 */
#include "dates/diff.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "dates/date_time.h"
#include "dates/failure.h"

namespace quenvik::dates {
namespace {

// The ten lowercase interval codes that these tests treat as valid; RejectsEveryOtherCode also
// checks their upper-case forms.
constexpr const char* kCodes[] = {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"};

TEST(Diff, SwappingTheValuesNegates) {
  // The values cover both range ends, a negative serial, an hour on the epoch day and neighbouring
  // days around a year turn, so each code meets equal, ordered and reversed pairs.
  const DateTime kValues[] = {
      DateTime::FromCivil(100, 1, 1),          DateTime::FromSerial(-1.25),
      DateTime::FromCivil(1899, 12, 30, 18),   DateTime::FromCivil(2003, 1, 19),
      DateTime::FromCivil(2003, 1, 20, 15, 5), DateTime::FromCivil(2003, 12, 31, 23, 59, 59),
      DateTime::FromCivil(2004, 1, 1),         DateTime::FromCivil(9999, 12, 31, 23, 59, 59),
  };
  for (const char* code : kCodes) {
    for (const DateTime& a : kValues) {
      for (const DateTime& b : kValues) {
        // Every ordered pair is compared, a value with itself included: the reversed call must
        // give exactly the negation, a later second value must never give a negative count, and
        // equal values must give zero.
        const auto forward = DateDiff(code, a, b);
        EXPECT_EQ(forward, -DateDiff(code, b, a)) << code;
        if (b.linear_seconds() >= a.linear_seconds()) {
          EXPECT_GE(forward, 0) << code;
        }
        if (a == b) {
          EXPECT_EQ(forward, 0) << code;
        }
      }
    }
  }
}

// The two moments are 59 seconds apart inside one minute, so no coarser code crosses a boundary
// and each gives 0, while "s" counts the 59 seconds.
TEST(Diff, ZeroWithinOneInterval) {
  const DateTime a = DateTime::FromCivil(2003, 1, 20, 15, 5, 0);
  const DateTime b = DateTime::FromCivil(2003, 1, 20, 15, 5, 59);
  for (const char* code : {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n"}) {
    EXPECT_EQ(DateDiff(code, a, b), 0) << code;
  }
  EXPECT_EQ(DateDiff("s", a, b), 59);
}

TEST(Diff, ExactOverTheWholeRange) {
  const DateTime first = DateTime::FromCivil(100, 1, 1);
  const DateTime last = DateTime::FromCivil(9999, 12, 31, 23, 59, 59);
  // Whole days from the first supported day to the last, written as a sum of two counts; the finer
  // units below then add the last day's 23:59:59 one step at a time.
  const std::int64_t days = 2958465 + 657434;
  EXPECT_EQ(DateDiff("d", first, last), days);
  EXPECT_EQ(DateDiff("h", first, last), days * 24 + 23);
  EXPECT_EQ(DateDiff("n", first, last), (days * 24 + 23) * 60 + 59);
  EXPECT_EQ(DateDiff("s", first, last), ((days * 24 + 23) * 60 + 59) * 60 + 59);
  // Both ends fall in January, so "yyyy" counts 9999 - 100 = 9899 year turns, and "q" and "m" add
  // the 3 quarter turns and 11 month turns inside the last year.
  EXPECT_EQ(DateDiff("yyyy", first, last), 9899);
  EXPECT_EQ(DateDiff("q", first, last), 9899 * 4 + 3);
  EXPECT_EQ(DateDiff("m", first, last), 9899 * 12 + 11);
}

TEST(Diff, RejectsEveryOtherCode) {
  // The values do not matter here; each bad code must throw even when both values are the same
  // default moment.
  const DateTime v;
  for (const char* code :
       {"", " d", "d ", "dd", "yy", "yyy", "hh", "nn", "ss", "mm", "qq", "www", "x", "D\xc3\xa9"}) {
    EXPECT_THROW(DateDiff(code, v, v), DateError) << code;
  }
  // A valid code followed by a NUL byte must still be rejected, so the code is judged by its full
  // length and not as a C string.
  EXPECT_THROW(DateDiff(std::string_view("d\0", 2), v, v), DateError);
  // Upper and mixed case, as in "wW", are accepted.
  for (const char* code : {"YYYY", "Q", "M", "Y", "D", "W", "WW", "wW", "H", "N", "S"}) {
    EXPECT_NO_THROW(DateDiff(code, v, v)) << code;
  }
}

// New York's rules (POSIX form, no zone files needed): hours, minutes and
// seconds in real time across the change; days on the calendar.
TEST(Diff, RealTimeAcrossAClockChange) {
  // The rule takes effect only after tzset, which is why the call comes before any case runs.
  ASSERT_EQ(setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1), 0);
  tzset();
  const struct {
    DateTime first, second;
    const char* code;
    std::int64_t count;
  } kCases[] = {
      // 8 March 2026: 2:00 is 3:00
      {DateTime::FromCivil(2026, 3, 8), DateTime::FromCivil(2026, 3, 8, 4), "h", 3},
      {DateTime::FromCivil(2026, 3, 8), DateTime::FromCivil(2026, 3, 8, 4), "n", 180},
      {DateTime::FromCivil(2026, 3, 8), DateTime::FromCivil(2026, 3, 8, 4), "s", 10800},
      {DateTime::FromCivil(2026, 3, 8), DateTime::FromCivil(2026, 3, 8, 4), "d", 0},
      {DateTime::FromCivil(2026, 3, 7, 12), DateTime::FromCivil(2026, 3, 8, 12), "h", 23},
      {DateTime::FromCivil(2026, 3, 7, 12), DateTime::FromCivil(2026, 3, 8, 12), "d", 1},
      // 1 November 2026: 2:00 is 1:00 again
      {DateTime::FromCivil(2026, 11, 1), DateTime::FromCivil(2026, 11, 1, 4), "h", 5},
      {DateTime::FromCivil(2026, 11, 1, 0, 30), DateTime::FromCivil(2026, 11, 1, 3), "n", 210},
      // no change between
      {DateTime::FromCivil(2026, 1, 5, 9, 10), DateTime::FromCivil(2026, 1, 5, 11, 5), "h", 2},
      {DateTime::FromCivil(2026, 1, 5, 9, 10), DateTime::FromCivil(2026, 1, 5, 11, 5), "n", 115},
  };
  // Midnight to 4:00 on the spring change day is 3 real hours because one clock hour is skipped,
  // while "d" still counts 0 calendar days; on the autumn day the repeated hour makes it 5. Each
  // case is also checked in reverse for the negated count.
  for (const auto& c : kCases) {
    EXPECT_EQ(RealTimeDateDiff(c.code, c.first, c.second), c.count) << c.code;
    EXPECT_EQ(RealTimeDateDiff(c.code, c.second, c.first), -c.count) << c.code;
  }
}

}  // namespace
}  // namespace quenvik::dates
