#include "spoken/english.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <string>

namespace quenvik::spoken {
namespace {

const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();

struct Case {
  const char* text;
  const char* words;
};

void ExpectAll(const Case* begin, const Case* end, const dates::RegionalSettings& rs) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_EQ(SpeakableEnglish(c->text, rs), c->words) << c->text;
  }
}

TEST(SpokenEnglish, TheUsualForms) {
  const Case kCases[] = {
      {"It's 3:05 pm on Monday, 1/20/2003.",
       "It's three oh five P M on Monday, January twentieth, two thousand three."},
      {"3:00 PM", "three o'clock P M"},
      {"12:00 pm", "twelve noon"},
      {"12:30 am", "twelve thirty A M"},
      {"11:59:07 p.m.", "eleven fifty-nine and seven seconds P M"},
      {"15:05", "fifteen oh five"},
      {"15:00", "fifteen hundred"},
      {"09:30", "oh nine thirty"},
      {"00:05", "zero oh five"},
      {"12/31/1999", "December thirty-first, nineteen ninety-nine"},
      {"2026-12-25", "December twenty-fifth, twenty twenty-six"},
      {"Tuesday, January 06, 1998", "Tuesday, January sixth, nineteen ninety-eight"},
      {"06-Jan-98", "the sixth of January, nineteen ninety-eight"},
      {"1/2/1905", "January second, nineteen oh five"},
      {"2/29/2000", "February twenty-ninth, two thousand"},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
}

TEST(SpokenEnglish, ClockEdges) {
  const Case kCases[] = {
      {"12:00 AM", "twelve midnight"},
      {"12:00:00 p.m.", "twelve noon"},
      {"12:00:01 pm", "twelve o'clock and one second P M"},
      {"1:01 a", "one oh one A M"},
      {"1:09P", "one oh nine P M"},
      {"10:10 Am", "ten ten A M"},
      {"23:59:59", "twenty-three fifty-nine and fifty-nine seconds"},
      {"0:00", "zero hundred"},
      {"9:30", "nine thirty"},
      {"7:45 a day", "seven forty-five a day"},  // an article, not a marker
      {"3:05 amazing", "three oh five amazing"},
      {"at 6:30pm.", "at six thirty P M."},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
}

TEST(SpokenEnglish, LeftAsTheyStand) {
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
      {"on May 5 at 10:15 pm", "on May fifth at ten fifteen P M"},
  };
  ExpectAll(std::begin(kCases), std::end(kCases), kUs);
}

TEST(SpokenEnglish, Years) {
  const struct {
    int year;
    const char* words;
  } kCases[] = {{2000, "two thousand"},       {2001, "two thousand one"},
                {2009, "two thousand nine"},  {2010, "twenty ten"},
                {2026, "twenty twenty-six"},  {1999, "nineteen ninety-nine"},
                {1900, "nineteen hundred"},   {1905, "nineteen oh five"},
                {1100, "eleven hundred"},     {1099, "one thousand ninety-nine"},
                {100, "one hundred"},         {9999, "ninety-nine ninety-nine"},
                {2100, "twenty-one hundred"}, {1066, "one thousand sixty-six"}};
  for (const auto& c : kCases) EXPECT_EQ(YearWords(c.year), c.words) << c.year;
  EXPECT_EQ(OrdinalWords(1), "first");
  EXPECT_EQ(OrdinalWords(12), "twelfth");
  EXPECT_EQ(OrdinalWords(22), "twenty-second");
  EXPECT_EQ(OrdinalWords(30), "thirtieth");
}

TEST(SpokenEnglish, YearsWithAndOutsideAmerica) {
  EXPECT_EQ(YearWords(2000, false), "two thousand");
  EXPECT_EQ(YearWords(2001, false), "two thousand and one");
  EXPECT_EQ(YearWords(2009, false), "two thousand and nine");
  EXPECT_EQ(YearWords(2010, false), "twenty ten");
  EXPECT_EQ(YearWords(1905, false), "nineteen oh five");
  EXPECT_EQ(SpeakableEnglish("1/2/2003 and Jan 5, 2009", kUs, false),
            "January second, two thousand and three and January fifth, two thousand and nine");
}

TEST(SpokenEnglish, TextAroundAndBetween) {
  EXPECT_EQ(SpeakableEnglish("From 1/2/2003 to 1/3/2003, 9:00 am-5:00 pm daily.", kUs),
            "From January second, two thousand three to January third, two thousand three, "
            "nine o'clock A M-five o'clock P M daily.");
  EXPECT_EQ(SpeakableEnglish("01/20/03|15:05|", kUs),
            "January twentieth, two thousand three|fifteen oh five|");
}

TEST(SpokenEnglish, DayFirstRegions) {
  dates::RegionalSettings gb = kUs;
  gb.order = dates::DateOrder::kDayMonthYear;
  EXPECT_EQ(SpeakableEnglish("20/01/2003", gb), "the twentieth of January, two thousand three");
  EXPECT_EQ(SpeakableEnglish("1/2/2003", gb), "the first of February, two thousand three");
  EXPECT_EQ(SpeakableEnglish("2003-01-20", gb), "the twentieth of January, two thousand three");
  EXPECT_EQ(SpeakableEnglish("1/20/2003", gb),
            "1/20/2003");  // no thirteenth month... nor twentieth
}

TEST(SpokenEnglish, LinearOnLongText) {
  std::string text;
  while (text.size() < 100000) text += "1/20/2003 3:05 pm 12:3 Jan ";
  EXPECT_GT(SpeakableEnglish(text, kUs).size(), text.size());
}

}  // namespace
}  // namespace quenvik::spoken
