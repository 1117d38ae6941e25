/*
 * Tests how English text is turned into the words an English voice is given. Each case goes
 * through `SpeakableEnglish`, which wraps the typed text in a `Sentence` and calls `Words` with an
 * "en-us" or "en-gb" voice, or calls `EnglishTime`, `YearWords`, `OrdinalWords` or `CardinalWords`
 * directly. `kUs` is the month-first region and `DayFirst` the day-first one. The voice picks
 * American or British wording, and the region decides how numeric dates are read.
 */
#include "spoken/english.h"

#include <gtest/gtest.h>

#include <string>

#include "spoken/words.h"
#include "tests/support/time_value.h"

namespace quenvik::spoken {
namespace {

using testing::Time;

// Shared by most tests as the month-first region; `DayFirst` starts from a copy of it.
const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();

// Differs from `kUs` only in date order, so any change in the output comes from day-first reading
// alone.
dates::RegionalSettings DayFirst() {
  dates::RegionalSettings gb = kUs;
  gb.order = dates::DateOrder::kDayMonthYear;
  return gb;
}

// The words for a typed text without tags.
std::string SpeakableEnglish(std::string_view text, const dates::RegionalSettings& rs,
                             bool american = true) {
  // The middle member is left empty, so the only dates and times said are the ones `Words` finds
  // in the plain text. The flag only picks the voice tag; the region is passed separately.
  return Words(Sentence{std::string(text), {}, &rs}, american ? "en-us" : "en-gb");
}

// One row of typed text and the exact words expected back for it.
struct Case {
  const char* text;
  const char* words;
};

// Takes a half-open range so a test can pass `std::begin` and `std::end` of its own `Case` array.
// A failure message shows the typed text.
void ExpectAll(const Case* begin, const Case* end, const dates::RegionalSettings& rs,
               bool american = true) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_EQ(SpeakableEnglish(c->text, rs, american), c->words) << c->text;
  }
}

// The expected words show the rules: without a marker, hours 1 to 12 end in "o'clock" and 13 to 23
// in "hundred". A marker turns 15 into "three PM", 12:00 into "twelve noon" and 0:00 into "twelve
// midnight". Seconds come last, after "and".
TEST(SpokenEnglish, Times) {
  const struct {
    TimeValue time;
    const char* words;
  } kCases[] = {
      // On the hour, without a marker.
      {Time(0, 0), "midnight"},
      {Time(1, 0), "one o'clock"},
      {Time(9, 0), "nine o'clock"},
      {Time(10, 0), "ten o'clock"},
      {Time(12, 0), "twelve o'clock"},
      {Time(15, 0), "fifteen hundred"},
      {Time(23, 0), "twenty-three hundred"},
      // Seconds: 0 is not said; on the hour they need "hours".
      {Time(15, 0, 0), "fifteen hundred"},
      {Time(15, 0, 20), "fifteen hundred hours and twenty seconds"},
      {Time(1, 0, 1), "one o'clock and one second"},
      {Time(0, 0, 5), "midnight and five seconds"},
      {Time(15, 5, 21), "fifteen oh five and twenty-one seconds"},
      {Time(15, 5, 0), "fifteen oh five"},
      {Time(0, 5), "twelve oh five"},
      {Time(21, 59, 59), "twenty-one fifty-nine and fifty-nine seconds"},
      // With a marker: no "o'clock", the marker after the minutes.
      {Time(15, 0, -1, true), "three PM"},
      {Time(1, 0, -1, true), "one AM"},
      {Time(12, 0, -1, true), "twelve noon"},
      {Time(0, 0, -1, true), "twelve midnight"},
      {Time(12, 0, 1, true), "twelve noon and one second"},
      {Time(0, 0, 21, true), "twelve midnight and twenty-one seconds"},
      {Time(15, 5, 21, true), "three oh five PM and twenty-one seconds"},
      {Time(15, 0, 20, true), "three PM and twenty seconds"},
      {Time(15, 5, 0, true), "three oh five PM"},
      {Time(0, 30, -1, true), "twelve thirty AM"},
      {Time(21, 1, -1, true), "nine oh one PM"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(EnglishTime(c.time), c.words)
        << c.time.hour << ":" << c.time.minute << (c.time.marker ? " marker" : "");
  }
  // A padded hour is said with "oh"; 0 stays "midnight" padded or not.
  TimeValue padded = Time(8, 0);
  padded.hour_padded = true;
  EXPECT_EQ(EnglishTime(padded), "oh eight hundred");
  padded.second = 20;
  // Seconds on the hour bring in "hours": "oh eight hundred hours and twenty seconds". Once the
  // minute is 5, the form becomes "oh eight oh five" and "hours" is dropped.
  padded.seconds_shown = true;
  EXPECT_EQ(EnglishTime(padded), "oh eight hundred hours and twenty seconds");
  padded.minute = 5;
  EXPECT_EQ(EnglishTime(padded), "oh eight oh five and twenty seconds");
  // Hour 0 is checked padded to show that "midnight" wins over the "oh" prefix.
  padded = Time(0, 0);
  padded.hour_padded = true;
  EXPECT_EQ(EnglishTime(padded), "midnight");
}

TEST(SpokenEnglish, TheUsualForms) {
  const Case kCases[] = {
      {"It's 3:05 pm on Monday, 1/20/2003.",
       "It's three oh five PM on Monday, January twentieth, two thousand three."},
      {"3:00 PM", "three PM"},
      {"12:00 pm", "twelve noon"},
      {"12:30 am", "twelve thirty AM"},
      {"11:59:07 p.m.", "eleven fifty-nine PM and seven seconds"},
      {"15:05", "fifteen oh five"},
      {"15:00", "fifteen hundred"},
      {"15:00:20", "fifteen hundred hours and twenty seconds"},
      {"09:30", "oh nine thirty"},
      {"08:00", "oh eight hundred"},
      {"00:05", "twelve oh five"},
      {"1:00", "one o'clock"},
      {"from 1:00 to 2:00", "from one o'clock to two o'clock"},
      {"12/31/1999", "December thirty-first, nineteen ninety-nine"},
      {"2026-12-25", "December twenty-fifth, twenty twenty-six"},
      {"Tuesday, January 06, 1998", "Tuesday, January sixth, nineteen ninety-eight"},
      {"06-Jan-98", "the sixth of January, nineteen ninety-eight"},
      {"1/2/1905", "January second, nineteen oh five"},
      {"2/29/2000", "February twenty-ninth, two thousand"},
  };
  // Both numeric and ISO dates are read month-first here. For example, "1/2/1905" gives January
  // second and the year "nineteen oh five".
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
}

// Markers are matched in any case, with or without dots, and as one letter. A marker must end
// where the word ends: "a day" and "amazing" keep their words, but "pm." still becomes a marker
// followed by the period.
TEST(SpokenEnglish, ClockEdges) {
  const Case kCases[] = {
      {"12:00 AM", "twelve midnight"},
      {"12:00:00 p.m.", "twelve noon"},
      {"12:00:01 pm", "twelve noon and one second"},
      {"1:01 a", "one oh one AM"},
      {"1:09P", "one oh nine PM"},
      {"10:10 Am", "ten ten AM"},
      {"9:30 a.m.", "nine thirty AM"},
      {"23:59:59", "twenty-three fifty-nine and fifty-nine seconds"},
      {"0:00", "midnight"},
      {"00:00:05", "midnight and five seconds"},
      {"1:00:01", "one o'clock and one second"},
      {"21:00:00", "twenty-one hundred"},
      {"9:30", "nine thirty"},
      {"7:45 a day", "seven forty-five a day"},  // an article, not a marker
      {"3:05 amazing", "three oh five amazing"},
      {"at 6:30pm.", "at six thirty PM."},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
}

TEST(SpokenEnglish, LeftAsTheyStand) {
  // Each text must come back unchanged under both voices. The cases cover an impossible day (2/30,
  // and 2/29 in 2001, which is not a leap year), hours of 24 and above, a PM marker on 13, a
  // one-digit minute, extra fields, a five-digit year, a letter stuck to the front, a tag, and
  // bytes that are not valid UTF-8.
  for (const char* text : {"There are 1999 days left.",
                           "3/4 of the way",
                           "2/30/2003",
                           "25:61",
                           "24:00",
                           "13:00 PM",
                           "0:30 am",
                           "12:5",
                           "1:234",
                           "1:05:07:09",
                           "v2:30",
                           "12/31/19999",
                           "1/2/3/2003",
                           "2/29/2001",
                           "Jan 32",
                           "February 30",
                           "30 February",
                           "May",
                           "1.5",
                           "",
                           "<d> days",
                           "ab12/31/1999",
                           "12:30:61",
                           "\xc3\xa9t\xc3\xa9 \xff 12:3\xff"}) {
    EXPECT_EQ(SpeakableEnglish(text, kUs), text);
    EXPECT_EQ(SpeakableEnglish(text, kUs, false), text);
  }
}

TEST(SpokenEnglish, DatesWithMonthNames) {
  const Case kCases[] = {
      {"January 20", "January twentieth"},
      {"Jan 20, 2003", "January twentieth, two thousand three"},
      {"Jan. 1 2026", "January first, twenty twenty-six"},
      {"20 January 2003", "the twentieth of January, two thousand three"},
      {"20-Jan-03", "the twentieth of January, two thousand three"},
      {"1 Feb", "the first of February"},
      {"Feb 29", "February twenty-ninth"},
      {"SEP 3 1752", "September third, seventeen fifty-two"},
      {"Wednesday, Jan 27 1993", "Wednesday, January twenty-seventh, nineteen ninety-three"},
      {"on May 5 at 10:15 pm", "on May fifth at ten fifteen PM"},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
}

// Outside America, a typed month name before the day is said "February the
// first"; numbers and the day first are not.
TEST(SpokenEnglish, MonthNameFirstOutsideAmerica) {
  const Case kCases[] = {
      {"Feb 1", "February the first"},
      {"Feb 1, 2003", "February the first, two thousand and three"},
      {"January 20", "January the twentieth"},
      {"1 Feb", "the first of February"},
      {"2/1/2003", "February first, two thousand and three"},
  };
  // These cases use the US region with the British voice, so "Feb 1" becomes "February the first"
  // while numeric "2/1/2003" stays "February first".
  ExpectAll(std::begin(kCases), std::end(kCases), kUs, false);
  // The voice, not the region, decides this: the same day-first region gives "the" for en-gb and
  // drops it for en-us.
  EXPECT_EQ(SpeakableEnglish("Feb 1", DayFirst(), false), "February the first");
  EXPECT_EQ(SpeakableEnglish("Feb 1", DayFirst(), true), "February first");
}

// The British voice differs from the American only by adding "and" before a final part under one
// hundred, as in 2001 or 101. Years with nonzero tens are said in pairs by both voices: 2010 is
// "twenty ten" and 1066 is "ten sixty-six".
TEST(SpokenEnglish, Years) {
  const struct {
    int year;
    const char* american;
    const char* british;
  } kCases[] = {
      {2000, "two thousand", "two thousand"},
      {2001, "two thousand one", "two thousand and one"},
      {2009, "two thousand nine", "two thousand and nine"},
      {2010, "twenty ten", "twenty ten"},
      {2026, "twenty twenty-six", "twenty twenty-six"},
      {1999, "nineteen ninety-nine", "nineteen ninety-nine"},
      {1900, "nineteen hundred", "nineteen hundred"},
      {1905, "nineteen oh five", "nineteen oh five"},
      {1100, "eleven hundred", "eleven hundred"},
      {1000, "one thousand", "one thousand"},
      {1001, "one thousand one", "one thousand and one"},
      {1010, "ten ten", "ten ten"},
      {1066, "ten sixty-six", "ten sixty-six"},
      {1099, "ten ninety-nine", "ten ninety-nine"},
      {3000, "three thousand", "three thousand"},
      {3005, "three thousand five", "three thousand and five"},
      {3010, "thirty ten", "thirty ten"},
      {100, "one hundred", "one hundred"},
      {101, "one hundred one", "one hundred and one"},
      {999, "nine hundred ninety-nine", "nine hundred and ninety-nine"},
      {9999, "ninety-nine ninety-nine", "ninety-nine ninety-nine"},
      {2100, "twenty-one hundred", "twenty-one hundred"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(YearWords(c.year, true), c.american) << c.year;
    EXPECT_EQ(YearWords(c.year, false), c.british) << c.year;
  }
  EXPECT_EQ(OrdinalWords(1), "first");
  EXPECT_EQ(OrdinalWords(12), "twelfth");
  EXPECT_EQ(OrdinalWords(22), "twenty-second");
  EXPECT_EQ(OrdinalWords(30), "thirtieth");
  // One sentence mixes both forms under the British voice. The numeric date gives "January second"
  // and the typed month name gives "January the fifth", and both years take "and".
  EXPECT_EQ(SpeakableEnglish("1/2/2003 and Jan 5, 2009", kUs, false),
            "January second, two thousand and three and January the fifth, two thousand and "
            "nine");
}

// ", at" is added only when blanks or a comma lie between a date and a time that follows it. A
// time before a date, the word "at", or a "|" between them adds nothing. The "-" in a time range
// is said as "to".
TEST(SpokenEnglish, TextAroundAndBetween) {
  // A date and then its time, with blanks or a comma between, are joined by
  // ", at"; other words between stay.
  const Case kCases[] = {
      {"From 1/2/2003 to 1/3/2003, 9:00 am-5:00 pm daily.",
       "From January second, two thousand three to January third, two thousand three, at nine "
       "AM to five PM daily."},  // a range's dash said
      {"1/20/2003 3:05 PM", "January twentieth, two thousand three, at three oh five PM"},
      {"Jan 20 15:00", "January twentieth, at fifteen hundred"},
      {"on 1/20/2003 at 3:05 PM", "on January twentieth, two thousand three at three oh five PM"},
      {"3:05 PM 1/20/2003", "three oh five PM January twentieth, two thousand three"},
      {"01/20/03|15:05|", "January twentieth, two thousand three|fifteen oh five|"},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
}

// "the" is not added when the date already follows the whole word "the", in either case and across
// several blanks. "bathe" only ends in those letters, and "the," has a comma before the date, so
// both still get their own "the".
TEST(SpokenEnglish, TheSaidOnce) {
  const dates::RegionalSettings gb = DayFirst();
  const Case kCases[] = {
      {"Today is the 20 January", "Today is the twentieth of January"},
      {"The 1 Feb 2003 was a Saturday",
       "The first of February, two thousand and three was a Saturday"},
      {"the  20/01/2003", "the  twentieth of January, two thousand and three"},
      {"bathe 20/01/2003", "bathe the twentieth of January, two thousand and three"},
      {"the, 20/01/2003", "the, the twentieth of January, two thousand and three"},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), gb, false);
}

TEST(SpokenEnglish, DayFirstRegions) {
  const dates::RegionalSettings gb = DayFirst();
  EXPECT_EQ(SpeakableEnglish("20/01/2003", gb), "the twentieth of January, two thousand three");
  EXPECT_EQ(SpeakableEnglish("1/2/2003", gb), "the first of February, two thousand three");
  EXPECT_EQ(SpeakableEnglish("2003-01-20", gb), "the twentieth of January, two thousand three");
  // Read day-first, this would need month 20, which does not exist, so the text is left as typed.
  EXPECT_EQ(SpeakableEnglish("1/20/2003", gb),
            "1/20/2003");  // no thirteenth month... nor twentieth
}

// Repeats a 27-byte piece until the text reaches 100000 bytes; 3704 copies give 100008. The test
// asserts only that the output grows, so any slowdown shows up in run time, not as a failure.
TEST(SpokenEnglish, LinearOnLongText) {
  std::string text;
  while (text.size() < 100000) text += "1/20/2003 3:05 pm 12:3 Jan ";
  EXPECT_GT(SpeakableEnglish(text, kUs).size(), text.size());
}

// Years said as years where a year stands alone; weekdays and months
// written short beside a date said in full; every hour on the hour.
TEST(SpokenEnglish, YearsAbbreviationsAndHours) {
  // A year on its own, after "in", "since" or "by" or alone before a period, is said as a year.
  // Before a noun such as "people", it stays as digits. A short weekday is expanded only next to a
  // date it belongs to, so "Tue alone" is kept.
  const Case kCases[] = {
      {"in 1984, since 1900, by 2005, 1066.",
       "in nineteen eighty-four, since nineteen hundred, by two thousand five, ten sixty-six."},
      {"1984 people, 2005 votes", "1984 people, 2005 votes"},
      {"Tue, Sept. 5, Thurs Feb. 3, 2026, Sept 30",
       "Tuesday, September fifth, Thursday February "
       "third, twenty twenty-six, September thirtieth"},
      {"Tue alone, Sep. 5", "Tue alone, September fifth"},
      {"00:00, 00:01, 00:59, 0:30", "midnight, twelve oh one, twelve fifty-nine, twelve thirty"},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
  // Every whole hour on the 24-hour clock.
  for (int hour = 0; hour < 24; ++hour) {
    TimeValue t;
    t.hour = hour;
    const std::string words = EnglishTime(t);
    if (hour == 0) {
      EXPECT_EQ(words, "midnight");
    } else if (hour <= 12) {
      EXPECT_EQ(words, CardinalWords(hour) + " o'clock");
    } else {
      EXPECT_EQ(words, CardinalWords(hour) + " hundred");
    }
  }
}

}  // namespace
}  // namespace quenvik::spoken
