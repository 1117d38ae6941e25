/*
 * Tests the conversion of Windows date and time pictures, and of CLDR full-date patterns, into the
 * library's own patterns. The tables show how letters are mapped: month M becomes m, minutes mm
 * become nn, the date separator becomes "/", other literal characters are backslash-escaped, eras
 * are dropped, and tt becomes AMPM. Each conversion also reports the order of day, month and year,
 * together with the hour clock. In the round-trip tests, a converted time's pattern, clock and
 * marker flag are copied into RegionalSettings before FormatDate writes it and ParseDate reads it
 * back. WindowsPictureAsCldr and CldrWithoutWeekday are checked against their own tables.
 */
#include "dates/windows_picture.h"

#include <gtest/gtest.h>

#include "dates/cldr.h"
#include "dates/format.h"
#include "dates/parse.h"

namespace quenvik::dates {
namespace {

// These short aliases keep the clock column of the tables narrow.
constexpr auto kByMarker = HourClock::kByMarker;
constexpr auto k12 = HourClock::kTwelveHour;
constexpr auto k24 = HourClock::kTwentyFourHour;

TEST(ConvertWindowsPicture, GivesOurPatternFieldOrderAndClock) {
  const struct {
    const char* label;
    std::string_view picture, separator;
    bool is_time, drop_markers;
    std::string_view pattern, order;
    // Defaults let most rows leave out the clock (by marker) and the one-letter-marker flag.
    HourClock clock = kByMarker;
    bool one_letter = false;
  } kCases[] = {
      {"en-US short date", "M/d/yyyy", "/", false, false, "m/d/yyyy", "mdy"},
      {"de-DE short date", "dd.MM.yyyy", ".", false, false, "dd/mm/yyyy", "dmy"},
      {"ISO", "yyyy-MM-dd", "-", false, false, "yyyy/mm/dd", "ymd"},
      {"year-day-month (ky-KG)", "yyyy-dd-MM", "-", false, false, "yyyy/dd/mm", "ydm"},
      {"final point (lv-LV)", "dd.MM.yyyy.", ".", false, false, "dd/mm/yyyy\\.", "dmy"},
      {"points and blanks (ko-KR)", "yyyy. M. d.", ". ", false, false, "yyyy/m/d\\.", "ymd"},
      {"two-digit and one-digit years", "d.M.yy y", ".", false, false, "d/m/yy yy", "dmy"},
      {"a literal that is not the separator", "dd-MM.yyyy", ".", false, false, "dd\\-mm/yyyy",
       "dmy"},
      {"long date, no separator given", "dddd, d. MMMM yyyy", "", false, false,
       "dddd, d\\. mmmm yyyy", "dmy"},
      {"en-US long date", "dddd, MMMM d, yyyy", "", false, false, "dddd, mmmm d, yyyy", "mdy"},
      {"quoted text, letters kept literal", "d 'de' MMMM 'de' yyyy", "", false, false,
       "d \\d\\e mmmm \\d\\e yyyy", "dmy"},
      {"'' is a quote, also inside quotes", "h 'o''clock' ''", "", true, false,
       "h \\o\\'\\c\\l\\o\\c\\k \\'", "", k12},
      {"quoted angle brackets stay themselves", "d '<'MM'>' yyyy", "", false, false,
       "d \\<mm\\> yyyy", "dmy"},
      {"unclosed quote runs to the end", "d 'MM", "", false, false, "d \\M\\M", "d"},
      {"era first, with its blank", "gg yyyy", "", false, false, "yyyy", "y"},
      {"era last, with its blank", "yyyy g", "", false, false, "yyyy", "y"},
      {"era inside (th-TH): one blank stays",
       "dddd'\xe0\xb8\x97\xe0\xb8\xb5\xe0\xb9\x88 'd MMMM gg yyyy", "", false, false,
       "dddd\xe0\xb8\x97\xe0\xb8\xb5\xe0\xb9\x88 d mmmm yyyy", "dmy"},
      {"era glued to the year (ja-JP)", "ggyy'\xe5\xb9\xb4'M'\xe6\x9c\x88'd'\xe6\x97\xa5'", "",
       false, false,
       "yy\xe5\xb9\xb4m\xe6\x9c\x88"
       "d\xe6\x97\xa5",
       "ymd"},
      {"en-US time: h with tt", "h:mm:ss tt", ":", true, false, "h:nn:ss AMPM", ""},
      {"24-hour time: HH", "HH:mm:ss", ":", true, false, "hh:nn:ss", ""},
      {"hh without a marker is 12-hour", "hh:mm:ss", ":", true, false, "hh:nn:ss", "", k12},
      {"HH with tt is 24-hour", "HH:mm:ss tt", ":", true, false, "hh:nn:ss AMPM", "", k24},
      {"t is the marker's first letter", "h.mm t", ".", true, false, "h:nn AMPM", "", kByMarker,
       true},
      {"marker before the time (zh-TW)", "tth:mm:ss", ":", true, false, "AMPMh:nn:ss", ""},
      {"marker before, with a blank (ko-KR)", "tt h:mm:ss", ":", true, false, "AMPM h:nn:ss", ""},
      {"dotted time (fi-FI)", "H.mm.ss", ".", true, false, "h:nn:ss", ""},
      {"markers dropped: 24-hour", "h:mm:ss tt", ":", true, true, "h:nn:ss", ""},
      {"markers dropped before the time", "tt hh:mm", ":", true, true, "hh:nn", ""},
      {"UTF-8 literals stay as they are",
       "yyyy\xe5\xb9\xb4M\xe6\x9c\x88"
       "d\xe6\x97\xa5",
       "", false, false,
       "yyyy\xe5\xb9\xb4m\xe6\x9c\x88"
       "d\xe6\x97\xa5",
       "ymd"},
      {"empty", "", "/", false, false, "", ""},
  };
  // Every row checks all four parts of the result, so a row pins its clock even when it takes the
  // default.
  for (const auto& c : kCases) {
    const ConvertedPicture converted =
        ConvertWindowsPicture(c.picture, c.separator, c.is_time, c.drop_markers);
    EXPECT_EQ(converted.pattern, c.pattern) << c.label;
    EXPECT_EQ(converted.order, c.order) << c.label;
    EXPECT_EQ(converted.clock, c.clock) << c.label;
    EXPECT_EQ(converted.one_letter_markers, c.one_letter) << c.label;
  }
}

// The long time of a region with such a picture, written and read back.
TEST(ConvertWindowsPicture, TimesWriteAsWindowsDoesAndReadBack) {
  // A time alone parses onto 30 December 1899, so this date lets the value that is read back equal
  // the written one.
  const DateTime afternoon = DateTime::FromCivil(1899, 12, 30, 15, 5, 7);
  const struct {
    const char* label;
    std::string_view picture, am, pm;
    std::string_view written;
  } kCases[] = {
      {"HH:mm:ss tt", "HH:mm:ss tt", "AM", "PM", "15:05:07 PM"},
      {"h:mm:ss t", "h:mm:ss t", "AM", "PM", "3:05:07 P"},
      {"marker before (zh-TW)", "tth:mm:ss", "\xe4\xb8\x8a\xe5\x8d\x88", "\xe4\xb8\x8b\xe5\x8d\x88",
       "\xe4\xb8\x8b\xe5\x8d\x88"
       "3:05:07"},
      {"marker before (ko-KR)", "tt h:mm:ss", "AM", "PM", "PM 3:05:07"},
      {"dotted", "H.mm.ss", "", "", "15.05.07"},
  };
  for (const auto& c : kCases) {
    RegionalSettings rs = RegionalSettings::UsEnglish();
    rs.am = c.am;
    rs.pm = c.pm;
    // The separator is taken from the picture: a dot anywhere gives ".". Then "H.mm.ss" converts
    // to "h:nn:ss" and writes "15.05.07" through the region's separator.
    rs.time_separator = c.picture.find('.') != std::string_view::npos ? "." : ":";
    const ConvertedPicture time = ConvertWindowsPicture(c.picture, rs.time_separator, true);
    // The pattern, clock and marker flag must all be copied; with only the pattern, "HH:mm:ss tt"
    // would fall back to the clock of its marker.
    rs.long_time = time.pattern;
    rs.time_clock = time.clock;
    rs.one_letter_markers = time.one_letter_markers;
    EXPECT_EQ(FormatDate(afternoon, "ttttt", rs), c.written) << c.label;
    EXPECT_EQ(ParseDate(c.written, rs, std::chrono::year{2026}), afternoon) << c.label;
    // Morning reads back too.
    const DateTime morning = DateTime::FromCivil(1899, 12, 30, 9, 5, 7);
    // A morning value checks that the marker, or the 24-hour hour, tells 9:05 from 21:05 when it
    // is read back.
    EXPECT_EQ(ParseDate(FormatDate(morning, "ttttt", rs), rs, std::chrono::year{2026}), morning)
        << c.label;
  }
}

// hh without a marker writes the 12-hour clock, as Windows does; the regional
// settings of Windows choose the 24-hour clock for such a picture instead, so
// that its times read back (regional_win32.cc).
TEST(ConvertWindowsPicture, TwelveHourClockWithoutMarker) {
  RegionalSettings rs = RegionalSettings::UsEnglish();
  // Without a marker, hh gives the 12-hour clock, so 15:05:07 is written as "03:05:07".
  const ConvertedPicture time = ConvertWindowsPicture("hh:mm:ss", ":", true);
  rs.long_time = time.pattern;
  rs.time_clock = time.clock;
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2003, 1, 20, 15, 5, 7), "ttttt", rs), "03:05:07");
  // When markers are dropped, the same picture keeps clock kByMarker and no longer forces 12
  // hours.
  EXPECT_EQ(ConvertWindowsPicture("hh:mm:ss", ":", true, true).pattern, "hh:nn:ss");
  EXPECT_EQ(ConvertWindowsPicture("hh:mm:ss", ":", true, true).clock, kByMarker);
}

// The CLDR letters EEEE and cccc become dddd, y becomes yyyy, and L is read like M; G is dropped
// along with a blank, and quoted text and parentheses are escaped.
TEST(ConvertCldrPattern, FullDatesInOurPatterns) {
  const struct {
    std::string_view cldr, pattern, order;
  } kCases[] = {
      {"EEEE, d. MMMM y", "dddd, d\\. mmmm yyyy", "dmy"},
      {"EEEE d MMMM y", "dddd d mmmm yyyy", "dmy"},
      {"EEEE, MMMM d, y", "dddd, mmmm d, yyyy", "mdy"},
      {"y\xe5\xb9\xb4M\xe6\x9c\x88"
       "d\xe6\x97\xa5"
       "EEEE",
       "yyyy\xe5\xb9\xb4m\xe6\x9c\x88"
       "d\xe6\x97\xa5"
       "dddd",
       "ymd"},
      {"EEEE, d MMMM y '\xd0\xb3'.", "dddd, d mmmm yyyy \xd0\xb3\\.", "dmy"},
      {"cccc, d LLLL y", "dddd, d mmmm yyyy", "dmy"},
      {"G y MMMM d, EEEE", "yyyy mmmm d, dddd", "ymd"},
      {"EEEE, d MMMM y G", "dddd, d mmmm yyyy", "dmy"},
      {"y('e')'ko' MMMM'ren' d('a'), EEEE", "yyyy\\(\\e\\)\\k\\o mmmm\\r\\e\\n d\\(\\a\\), dddd",
       "ymd"},
  };
  for (const auto& c : kCases) {
    const ConvertedPicture converted = ConvertCldrPattern(c.cldr);
    EXPECT_EQ(converted.pattern, c.pattern) << c.cldr;
    EXPECT_EQ(converted.order, c.order) << c.cldr;
  }
}

// Windows' long dates and short times as CLDR patterns: read back by the CLDR
// reader, each writes what the Windows reader makes of the picture itself.
TEST(WindowsPictureAsCldr, SameFieldsAndTextAsTheWindowsPicture) {
  // is_time defaults to false, so only the time rows set it.
  const struct {
    std::string_view picture, cldr;
    bool is_time = false;
  } kCases[] = {
      {"dddd, d' de 'MMMM' de 'yyyy", "EEEE, d' de 'MMMM' de 'y"},
      {"d MMMM yyyy '\xd0\xb3.'", "d MMMM y '\xd0\xb3'."},
      {"dddd d MMMM yyyy", "EEEE d MMMM y"},
      {"ddd dd.MM.yy", "EEE dd.MM.yy"},
      {"yyyy'\xe5\xb9\xb4'M'\xe6\x9c\x88'd'\xe6\x97\xa5'",
       "y'\xe5\xb9\xb4'M'\xe6\x9c\x88'd'\xe6\x97\xa5'"},
      {"gg yyyy MMMM d", "G y MMMM d"},
      {"d MMMM yyyy r.", "d MMMM y 'r'."},  // a letter Windows writes as it is
      {"h 'o''clock' ''", "h 'o''clock' ''", true},
      {"H:mm", "H:mm", true},
      {"tt h:mm", "a h:mm", true},
      {"HH.mm", "HH.mm", true},
      {"d 'MM", "d 'MM'"},  // an unclosed quote runs to the end
  };
  for (const auto& c : kCases) {
    const std::string cldr = WindowsPictureAsCldr(c.picture);
    EXPECT_EQ(cldr, c.cldr) << c.picture;
    // Times are not compared across the two readers, because the Windows reader turns the time
    // separator into ":" and CLDR text keeps it.
    if (c.is_time) continue;  // ours reads times with the time separator
    // Date rows must give the same pattern of ours whether they are read as CLDR or as the Windows
    // picture.
    EXPECT_EQ(ConvertCldrPattern(cldr).pattern, ConvertWindowsPicture(c.picture, "", false).pattern)
        << c.picture;
  }
}

// CldrWithoutWeekday removes the weekday field and its adjoining punctuation and blank; a quoted
// 'EEEE' is text and stays, and a pattern that is only a weekday becomes empty.
TEST(CldrWithoutWeekday, TheLongDateOfAFullDate) {
  const struct {
    std::string_view full, date;
  } kCases[] = {
      {"EEEE, d' de 'MMMM' de 'y", "d' de 'MMMM' de 'y"},
      {"EEEE, MMMM d, y", "MMMM d, y"},
      {"y'\xe5\xb9\xb4'M'\xe6\x9c\x88'd'\xe6\x97\xa5' EEEE",
       "y'\xe5\xb9\xb4'M'\xe6\x9c\x88'd'\xe6\x97\xa5'"},
      {"d MMMM y 'г'.", "d MMMM y 'г'."},
      {"cccc d. MMMM y", "d. MMMM y"},
      {"d 'EEEE' MMMM", "d 'EEEE' MMMM"},  // quoted: text, not a weekday
      {"EEEE", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(CldrWithoutWeekday(c.full), c.date) << c.full;
}

}  // namespace
}  // namespace quenvik::dates
