/*
 * Checks FormatDate and FormatPieces with US English regional settings. It covers each pattern
 * token on its own and inside literal text, the rule that makes m mean minutes after an hour, the
 * 12-hour markers, and regions with no marker words. It also covers named formats, escapes and
 * quotes, and the four-section limit. Numeric and text patterns write the serial or the general
 * date. Further tests cover week numbers, the range ends and a round trip through ParseDate.
 * FormatPieces must cut exactly FormatDate's text into pieces, each tagged with the kind of field
 * it came from.
 */
#include "dates/format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dates/date_time.h"
#include "dates/failure.h"
#include "dates/parse.h"
#include "dates/regional.h"

namespace quenvik::dates {
namespace {

// Shared by every test; a test that needs other settings copies it first, as
// MarkersInARegionWithoutAmPmWords does.
const RegionalSettings kUs = RegionalSettings::UsEnglish();

// Default WeekRules unless a test passes its own, as the week-number checks do.
std::string Fmt(const DateTime& v, std::string_view pattern, WeekRules rules = {}) {
  return FormatDate(v, pattern, kUs, rules);
}

TEST(Format, DefaultTemplateElements) {
  const DateTime v = DateTime::FromCivil(2003, 1, 20, 15, 5, 0);
  EXPECT_EQ(Fmt(v, "h:mm am/pm"), "3:05 pm");
  EXPECT_EQ(Fmt(v, "dddd, m/d/yyyy"), "Monday, 1/20/2003");
}

// Each token alone, and inside literal text on both sides, so that position
// mistakes around a token show.
TEST(Format, EveryTokenAloneAndEmbedded) {
  // 15:05:07 gives distinct hour, minute and second digits, and the hour 15 shows the 12-hour
  // conversion to 3.
  const DateTime v = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);
  const struct {
    const char* pattern;
    const char* expected;
  } kCases[] = {
      {"d", "20"},
      {"dd", "20"},
      {"ddd", "Mon"},
      {"dddd", "Monday"},
      {"ddddd", "1/20/2003"},
      {"dddddd", "Monday, January 20, 2003"},
      {"w", "2"},
      {"ww", "4"},
      {"m", "1"},
      {"mm", "01"},
      {"mmm", "Jan"},
      {"mmmm", "January"},
      {"q", "1"},
      {"y", "20"},
      {"yy", "03"},
      {"yyy", "0320"},
      {"yyyy", "2003"},
      {"h", "15"},
      {"hh", "15"},
      {"n", "5"},
      {"nn", "05"},
      {"s", "7"},
      {"ss", "07"},
      {"ttttt", "3:05:07 PM"},
      {"c", "1/20/2003 3:05:07 PM"},
      {"AM/PM", "PM"},
      {"am/pm", "pm"},
      {"A/P", "P"},
      {"a/p", "p"},
      {"AMPM", "PM"},
      {"Am/Pm", "Pm"},
      {"aaaa", "Monday"},
      {"oooo", "January"},
      {":", ":"},
      {"/", "/"},
      {"h:mm", "15:05"},
      {"hh:nn:ss AM/PM", "03:05:07 PM"},
      {"DDDD, MMMM D, YYYY", "Monday, January 20, 2003"},
      {"HH:MM", "15:05"},
      {"\\d\\a\\y d", "day 20"},
      {"\"Day\" d", "Day 20"},
  };
  // Traced from the table: "y" is the day of the year (20), "yyy" is yy then y ("03" then "20"),
  // "w" is the weekday with Sunday as 1 (Monday gives 2), and upper-case tokens act like
  // lower-case ones, so "MM" after "HH" is minutes.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Fmt(v, c.pattern), c.expected);
    // Wrapping each pattern in "[" and "] " shows that literal text on both sides survives
    // unchanged.
    EXPECT_EQ(Fmt(v, std::string("[") + c.pattern + "] "), std::string("[") + c.expected + "] ");
  }
}

TEST(Format, MinutesAfterAnHour) {
  // At 12:36 on the first of January the minutes (36) differ from the month and day (01), so each
  // output shows which meaning an m took.
  const DateTime v = DateTime::FromCivil(1900, 1, 1, 12, 36, 0);
  const struct {
    const char* pattern;
    const char* expected;
  } kCases[] = {
      {"hh:mm", "12:36"},
      {"mm :ss:mm", "01 :00:01"},        // no look-ahead to seconds
      {"hh:mm :ss:mm", "12:36 :00:01"},  // only the first m after the hour
      {"hh:dd :mm:mm", "12:01 :01:01"},  // a day token disarms
      {"h mm h mm", "12 36 12 36"},      // each hour arms again
      {"hh nn mm", "12 36 01"},          // minutes already written
      {"hh mmm mm", "12 Jan 36"},        // month names never are minutes
      {"AM/PM h", "PM 12"},              // the marker may come first
  };
  // In "hh:mm :ss:mm", only the mm right after hh is minutes (36); ss does not arm the later mm,
  // which stays the month, 01.
  for (const auto& c : kCases) {
    EXPECT_EQ(Fmt(v, c.pattern), c.expected) << c.pattern;
  }
}

// Hour 0 and hour 12 both show as 12; hours 0 to 11 take AM and 12 to 23 take PM.
TEST(Format, TwelveHourClockAroundMidnightAndNoon) {
  const struct {
    int hour;
    const char* expected;
  } kCases[] = {{0, "12:00 AM"},  {1, "1:00 AM"},  {11, "11:00 AM"},
                {12, "12:00 PM"}, {13, "1:00 PM"}, {23, "11:00 PM"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20, c.hour, 0, 0), "h:nn AM/PM"), c.expected);
  }
}

// A region with no AM/PM words writes the 24-hour clock for every marker,
// without the marker and the blank that joined it.
TEST(Format, MarkersInARegionWithoutAmPmWords) {
  // A copy, so the shared US settings stay intact for the other tests.
  RegionalSettings de = kUs;
  de.am = de.pm = "";
  const DateTime v = DateTime::FromCivil(2003, 1, 20, 15, 5, 0);
  const struct {
    const char* pattern;
    const char* expected;
  } kCases[] = {
      {"h:nn AMPM", "15:05"},  {"h:nn am/pm", "15:05"},      {"hh:nn a/p", "15:05"},
      {"AM/PM h:nn", "15:05"}, {"h AMPM \"Uhr\"", "15 Uhr"}, {"ttttt", "3:05:00 PM"},
      {"AMPMh", "15"},
  };
  // The "ttttt" case still writes "3:05:00 PM", so that token does not take its marker from the
  // emptied am and pm fields.
  for (const auto& c : kCases) EXPECT_EQ(FormatDate(v, c.pattern, de), c.expected) << c.pattern;
  EXPECT_EQ(Fmt(v, "h:nn am/pm"), "3:05 pm");  // a region with them keeps the 12-hour clock
}

// Named formats match in any case; the empty pattern writes the same text as "General Date".
TEST(Format, NamedFormatsAnyCase) {
  const DateTime v = DateTime::FromCivil(1998, 1, 6, 17, 8, 6);
  EXPECT_EQ(Fmt(v, "GENERAL DATE"), "1/6/1998 5:08:06 PM");
  EXPECT_EQ(Fmt(v, "long date"), "Tuesday, January 6, 1998");
  EXPECT_EQ(Fmt(v, "Medium Date"), "06-Jan-98");
  EXPECT_EQ(Fmt(v, "short date"), "1/6/1998");
  EXPECT_EQ(Fmt(v, "Long Time"), "5:08:06 PM");
  EXPECT_EQ(Fmt(v, "medium time"), "05:08 PM");
  EXPECT_EQ(Fmt(v, "SHORT TIME"), "17:08");
  EXPECT_EQ(Fmt(v, ""), "1/6/1998 5:08:06 PM");
}

TEST(Format, LiteralsAndEscapes) {
  const DateTime v = DateTime::FromCivil(2003, 1, 20);
  // The C++ literal is the pattern \\d: the first backslash escapes the second, so d stays a
  // token.
  EXPECT_EQ(Fmt(v, "\\\\d"), "\\20");
  EXPECT_EQ(Fmt(v, "d\\"), "20");  // a trailing backslash prints nothing
  // An unclosed quote runs to the end of the pattern as literal text.
  EXPECT_EQ(Fmt(v, "d \"open quote"), "20 open quote");
  // An empty quoted string splits what would be dd into two d tokens, giving "20" twice.
  EXPECT_EQ(Fmt(v, "d\"\"d"), "2020");
  // Multibyte characters pass through byte for byte, and the tokens around them are still found.
  EXPECT_EQ(Fmt(v, "\xc3\xbc d \xe2\x80\x93 m"), "\xc3\xbc 20 \xe2\x80\x93 1");
  EXPECT_EQ(Fmt(v, "\\\xc3\xa9 d"), "\xc3\xa9 20");  // an escaped character is the whole code point
  // Digits, letters that are not tokens and punctuation are copied as they stand.
  EXPECT_EQ(Fmt(v, "d1 b,e-f"), "201 b,e-f");
}

TEST(Format, SectionsUseTheFirstAndAllowFour) {
  const DateTime v = DateTime::FromCivil(2003, 1, 20);
  // Only the first of up to four semicolon sections is used, a quoted semicolon is literal text,
  // and a fifth section throws DateError.
  EXPECT_EQ(Fmt(v, "d;m;y;q"), "20");
  EXPECT_EQ(Fmt(v, "d\";\";m"), "20;");
  EXPECT_THROW(Fmt(v, "d;m;y;q;w"), DateError);
}

// Patterns of digit placeholders write the serial number instead of date fields: noon adds .50 to
// the day count, and % multiplies by 100.
TEST(Format, NumberPatternsWriteTheSerial) {
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20), "0"), "37641");
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20, 12), "#,##0.00"), "37,641.50");
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20, 12), "0.0%"), "3764150.0%");
  // -1.25 to one decimal gives -1.3, so a half rounds away from zero.
  EXPECT_EQ(Fmt(DateTime::FromSerial(-1.25), "0.0"), "-1.3");  // half away from zero
  // For a zero serial "#" writes nothing, while each 0 placeholder writes a digit.
  EXPECT_EQ(Fmt(DateTime{}, "#"), "");
  EXPECT_EQ(Fmt(DateTime{}, "0.00"), "0.00");
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20), "000000 \"days\""), "037641 days");
}

TEST(Format, TextPatternsWriteTheGeneralDate) {
  const DateTime v = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);
  // "<" writes the general date in lower case; "@" slots pad it with spaces on the left, or on the
  // right after "!", while "&" does not pad. For example, eleven @ for the nine characters of
  // 1/20/2003 leave two spaces.
  EXPECT_EQ(Fmt(v, "<"), "1/20/2003 3:05:07 pm");
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20, 15), ">@@@@@@@@@@@@@@@@@@@@@@@"),
            "   1/20/2003 3:00:00 PM");
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20), "!&&"), "1/20/2003");
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20), "(@@@@@@@@@@@)"), "(  1/20/2003)");
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20), "!(@@@@@@@@@@@)"), "(1/20/2003  )");
}

TEST(Format, WeeksAcrossTheTurnOfTheYear) {
  const struct {
    int y, m, d, fdow, fwoy, week;
  } kCases[] = {
      {2000, 12, 31, 1, 1, 54}, {2001, 1, 1, 1, 1, 1},    {2003, 12, 28, 1, 1, 53},
      {2004, 1, 1, 2, 2, 1},    {2003, 12, 29, 2, 2, 1},  {2005, 1, 2, 2, 2, 53},
      {2005, 1, 1, 1, 3, 52},   {2005, 1, 2, 1, 3, 1},    {2010, 1, 3, 2, 3, 52},
      {100, 1, 1, 1, 1, 1},     {9999, 12, 31, 1, 1, 53},
  };
  // In the first case the year began on a Saturday, so with Sunday-first weeks and week 1 holding
  // the first of January, week 1 has one day and the final Sunday opens week 54.
  for (const auto& c : kCases) {
    const DateTime v = DateTime::FromCivil(c.y, c.m, c.d);
    EXPECT_EQ(WeekOfYear(v, c.fdow, c.fwoy), c.week) << ToIsoString(v) << " " << c.fdow << c.fwoy;
  }
  // A negative first-day or first-week value throws when w is formatted; 0 takes the system's
  // default, which the expected "2" shows to be Sunday.
  EXPECT_THROW(Fmt(DateTime{}, "w", {-1, 1}), DateError);
  EXPECT_THROW(Fmt(DateTime{}, "w", {1, -1}), DateError);
  EXPECT_EQ(Fmt(DateTime::FromCivil(2003, 1, 20), "w", {0, 0}), "2");  // 0 is the system's: Sunday
}

TEST(Format, GeneralDateLeavesOutAnEmptyPart) {
  // The default DateTime is midnight on the epoch day, so the general date leaves out its date
  // part; midnight at the lower range end leaves out the time part instead.
  EXPECT_EQ(Fmt(DateTime{}, ""), "12:00:00 AM");
  EXPECT_EQ(Fmt(DateTime::FromCivil(1899, 12, 30, 17, 4, 23), "c"), "5:04:23 PM");
  EXPECT_EQ(Fmt(DateTime::FromCivil(100, 1, 1), "c"), "1/1/100");
  EXPECT_EQ(Fmt(DateTime::FromCivil(9999, 12, 31, 23, 59, 59), "c"), "12/31/9999 11:59:59 PM");
}

TEST(Format, RangeEnds) {
  // At the range ends "yyyy" is not padded (100), "yy" gives "00", and "y" on the last day is 365.
  EXPECT_EQ(Fmt(DateTime::FromCivil(100, 1, 1), "yyyy-mm-dd dddd yy"), "100-01-01 Friday 00");
  EXPECT_EQ(Fmt(DateTime::FromCivil(9999, 12, 31, 23, 59, 59), "yyyy-mm-dd hh:nn:ss dddd y"),
            "9999-12-31 23:59:59 Friday 365");
  // Building a value outside the supported range throws DateError, whether from civil fields or
  // from a serial.
  EXPECT_THROW(DateTime::FromCivil(99, 12, 31), DateError);
  EXPECT_THROW(DateTime::FromCivil(10000, 1, 1), DateError);
  EXPECT_THROW(DateTime::FromSerial(2958466.0), DateError);
}

TEST(Format, RoundTripsThroughTextToDate) {
  const DateTime kValues[] = {
      DateTime::FromCivil(100, 1, 1),          DateTime::FromCivil(1899, 12, 30, 0, 0, 1),
      DateTime::FromCivil(1900, 2, 28, 12),    DateTime::FromCivil(2000, 2, 29, 23, 59, 59),
      DateTime::FromCivil(2003, 1, 20, 15, 5), DateTime::FromCivil(9999, 12, 31, 23, 59, 59),
  };
  // Each pattern keeps the four-digit year and the seconds, so the text holds the whole value; the
  // unpadded "h:n:s" form must parse back just as well.
  for (const DateTime& v : kValues) {
    for (const char* pattern : {"m/d/yyyy h:nn:ss", "dddd, mmmm d, yyyy hh:nn:ss AM/PM",
                                "yyyy-mm-dd hh:nn:ss", "d mmm yyyy h:n:s"}) {
      const std::string text = Fmt(v, pattern);
      EXPECT_EQ(ParseDate(text, kUs, std::chrono::year{2026}), v) << text;
    }
  }
}

}  // namespace
}  // namespace quenvik::dates

namespace quenvik::dates {
namespace {

// The pieces name what each part of the rendering stands for, and the text
// is FormatDate's.
TEST(FormatPieces, CutTheRenderingByToken) {
  using K = PieceKind;
  // Pieces hold only a kind and a length, with no offset, so the loop below rebuilds each piece's
  // text by summing the lengths in order.
  const DateTime v = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);
  const struct {
    const char* pattern;
    std::vector<std::pair<K, std::string>> pieces;
  } kCases[] = {
      {"h:mm am/pm",
       {{K::kHour12, "3"},
        {K::kSeparator, ":"},
        {K::kMinute, "05"},
        {K::kText, " "},
        {K::kMarker, "pm"}}},
      {"hh:nn", {{K::kHour, "15"}, {K::kSeparator, ":"}, {K::kMinute, "05"}}},
      {"dddd, d. mmmm yy",
       {{K::kOther, "Monday"},
        {K::kText, ", "},
        {K::kDay, "20"},
        {K::kText, ". "},
        {K::kMonth, "January"},
        {K::kText, " "},
        {K::kYear, "03"}}},
      // Compound tokens and named formats through their regional patterns.
      {"c",
       {{K::kMonth, "1"},
        {K::kSeparator, "/"},
        {K::kDay, "20"},
        {K::kSeparator, "/"},
        {K::kYear, "2003"},
        {K::kText, " "},
        {K::kHour12, "3"},
        {K::kSeparator, ":"},
        {K::kMinute, "05"},
        {K::kSeparator, ":"},
        {K::kSecond, "07"},
        {K::kText, " "},
        {K::kMarker, "PM"}}},
      {"Short Date",
       {{K::kMonth, "1"},
        {K::kSeparator, "/"},
        {K::kDay, "20"},
        {K::kSeparator, "/"},
        {K::kYear, "2003"}}},
      {"\"at\" q", {{K::kText, "at"}, {K::kText, " "}, {K::kOther, "1"}}},
      {"0.00", {{K::kOther, "37641.63"}}},
      {"", {}},  // the general date, checked below by its text only
  };
  for (const auto& c : kCases) {
    std::vector<Piece> pieces;
    // FormatPieces fills the vector and returns the same text that FormatDate gives for the same
    // pattern.
    const std::string text = FormatPieces(v, c.pattern, kUs, pieces);
    EXPECT_EQ(text, FormatDate(v, c.pattern, kUs)) << c.pattern;
    std::size_t at = 0;
    std::vector<std::pair<K, std::string>> got;
    for (const Piece& p : pieces) {
      got.emplace_back(p.kind, text.substr(at, p.length));
      at += p.length;
    }
    // The lengths must add up to the whole text, so every character belongs to exactly one piece.
    EXPECT_EQ(at, text.size()) << c.pattern;
    // The empty pattern's expected list is empty, so for it only the text and the total length are
    // checked.
    if (!c.pieces.empty()) {
      EXPECT_EQ(got, c.pieces) << c.pattern;
    }
  }
}

}  // namespace
}  // namespace quenvik::dates
