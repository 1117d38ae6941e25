/*
 * Tests how quiet-hours values parse into minute-of-day windows and how a minute or a clock's time
 * is checked against them. A window includes its start, excludes its end, and wraps past midnight
 * when the end comes first. A comma-separated list keeps its valid windows and warns, naming
 * QUENVIK_QUIET, about bad ones; an unset or empty value gives no windows and no warning.
 */
#include "schedule/quiet_hours.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dates/clock.h"

namespace quenvik::schedule {
namespace {

// Minutes since midnight, the unit of a window's start and end and of IsQuiet's argument: At(22,
// 30) is 1350.
int At(int hour, int minute) { return hour * 60 + minute; }

TEST(QuietHours, StartIsInsideEndIsOutsideAlsoAcrossMidnight) {
  // The edge cases across midnight: 23:59-00:00 covers only the last minute of the day, and
  // 00:01-00:00 covers every minute but minute 0, so the end is never inside, even when it is 0.
  const struct {
    const char* window;
    int minute;
    bool quiet;
  } kCases[] = {
      {"22:00-07:00", At(21, 59), false}, {"22:00-07:00", At(22, 0), true},
      {"22:00-07:00", At(23, 59), true},  {"22:00-07:00", At(0, 0), true},
      {"22:00-07:00", At(6, 59), true},   {"22:00-07:00", At(7, 0), false},
      {"22:00-07:00", At(12, 0), false},  {"13:30-14:15", At(13, 29), false},
      {"13:30-14:15", At(13, 30), true},  {"13:30-14:15", At(14, 14), true},
      {"13:30-14:15", At(14, 15), false}, {"0:00-6:00", At(0, 0), true},
      {"0:00-6:00", At(23, 59), false},   {"23:59-00:00", At(23, 59), true},
      {"23:59-00:00", At(0, 0), false},   {"00:01-00:00", At(0, 0), false},
      {"00:01-00:00", At(12, 0), true},
  };
  for (const auto& c : kCases) {
    std::string warning;
    const auto hours = ParseQuietHours(c.window, warning);
    ASSERT_EQ(hours.size(), 1u) << c.window;
    EXPECT_EQ(warning, "");
    EXPECT_EQ(IsQuiet(hours[0], c.minute), c.quiet) << c.window << " at minute " << c.minute;
  }
}

TEST(QuietHours, AValueThatIsNoWindowIsOneLineAndNoQuiet) {
  // Rejected are hours or minutes out of range, an en dash, a third time, equal start and end, a
  // missing side, a sign, h in place of the colon, one or three minute digits, am on hour 0 or pm
  // on 13, trailing letters, a terminal escape, and 24 with minutes; each still yields a warning.
  for (const char* value : {"22:00",
                            "22:00-",
                            "24:00-07:00",
                            "22:60-07:00",
                            "22:00–07:00",
                            "123:00-07:00",
                            "22:00-07:00-08:00",
                            "10:00-10:00",
                            "-07:00",
                            "22h00-07h00",
                            "+2:00-07:00",
                            "\x1b[2J",
                            "22:0-7",
                            "22:000-7",
                            "0am-7am",
                            "13pm-7am",
                            "10pmx-7",
                            ",",
                            "22 - ",
                            "10-10am",
                            "24:30-1",
                            "22:00-24:01"}) {
    std::string warning;
    EXPECT_TRUE(ParseQuietHours(value, warning).empty()) << value;
    EXPECT_NE(warning.find("QUENVIK_QUIET"), std::string::npos) << value;
  }
  // Null and empty both count as unset: no windows and, unlike a bad value, no warning.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    std::string warning;
    EXPECT_TRUE(ParseQuietHours(unset, warning).empty());
    EXPECT_EQ(warning, "");
  }
}

// Windows as people write them: hours alone, blanks, am and pm, several.
TEST(QuietHours, ForgivingForms) {
  // Blanks around the parts, bare hours, leading zeros, am or pm in either case and with or
  // without dots, 24 as an end meaning midnight, and 12am as 0 while 12pm is noon all map to the
  // same minute pairs.
  const struct {
    const char* value;
    std::vector<std::pair<int, int>> windows;
  } kCases[] = {
      {"22-7", {{At(22, 0), At(7, 0)}}},
      {"22-07", {{At(22, 0), At(7, 0)}}},
      {"22:00 - 07:00", {{At(22, 0), At(7, 0)}}},
      {" 22:00-07:00 ", {{At(22, 0), At(7, 0)}}},
      {"\t22:00-7\t", {{At(22, 0), At(7, 0)}}},
      {"10pm-7am", {{At(22, 0), At(7, 0)}}},
      {"10 PM - 7 A.M.", {{At(22, 0), At(7, 0)}}},
      {"10:30pm-6:45am", {{At(22, 30), At(6, 45)}}},
      {"12am-12pm", {{At(0, 0), At(12, 0)}}},
      {"12pm-1pm", {{At(12, 0), At(13, 0)}}},
      {"11pm-12am", {{At(23, 0), At(0, 0)}}},
      {"22-24", {{At(22, 0), At(0, 0)}}},
      {"22:00-24:00", {{At(22, 0), At(0, 0)}}},
      {"0-6", {{At(0, 0), At(6, 0)}}},
      {"22-7, 13:00-14:30", {{At(22, 0), At(7, 0)}, {At(13, 0), At(14, 30)}}},
      {"1pm-2pm,22-7,9-9:15",
       {{At(13, 0), At(14, 0)}, {At(22, 0), At(7, 0)}, {At(9, 0), At(9, 15)}}},
  };
  for (const auto& c : kCases) {
    std::string warning;
    const std::vector<QuietHours> hours = ParseQuietHours(c.value, warning);
    EXPECT_EQ(warning, "") << c.value;
    ASSERT_EQ(hours.size(), c.windows.size()) << c.value;
    for (std::size_t i = 0; i < hours.size(); ++i) {
      EXPECT_EQ(hours[i].start, c.windows[i].first) << c.value << " window " << i;
      EXPECT_EQ(hours[i].end, c.windows[i].second) << c.value << " window " << i;
    }
  }
}

// A bad window in a list is named; the good ones still keep the night quiet.
TEST(QuietHours, ABadWindowLeavesTheOthers) {
  std::string warning;
  // The bad window is quoted as it stood between the commas, leading blank included, and hours[1]
  // being 13:00 shows that it was dropped rather than kept as an empty window.
  const std::vector<QuietHours> hours = ParseQuietHours("22-7, lunch, 13-14", warning);
  ASSERT_EQ(hours.size(), 2u);
  EXPECT_EQ(hours[1].start, At(13, 0));
  EXPECT_EQ(warning,
            "QUENVIK_QUIET window \" lunch\" is no window of the form HH:MM-HH:MM (as "
            "22:00-07:00, 22-7 or 10pm-7am); the other windows are kept");
  const dates::FixedClock lunch(dates::DateTime::FromCivil(2026, 12, 13, 13, 30, 0));
  const dates::FixedClock night(dates::DateTime::FromCivil(2026, 12, 13, 2, 0, 0));
  const dates::FixedClock day(dates::DateTime::FromCivil(2026, 12, 13, 9, 0, 0));
  // IsQuietNow takes the clock's time of day and still applies both good windows, while 09:00
  // falls in neither.
  EXPECT_TRUE(IsQuietNow("22-7, lunch, 13-14", lunch, warning));
  EXPECT_TRUE(IsQuietNow("22-7, lunch, 13-14", night, warning));
  EXPECT_FALSE(IsQuietNow("22-7, lunch, 13-14", day, warning));
  warning.clear();
  // A trailing comma leaves an empty window, which warns while the window before it is kept.
  EXPECT_EQ(ParseQuietHours("22-7,", warning).size(), 1u);
  EXPECT_NE(warning, "");
}

TEST(QuietHours, TheClockDecides) {
  const dates::FixedClock late(dates::DateTime::FromCivil(2026, 12, 13, 23, 30, 59));
  const dates::FixedClock noon(dates::DateTime::FromCivil(2026, 12, 13, 12, 0, 0));
  std::string warning;
  EXPECT_TRUE(IsQuietNow("22:00-07:00", late, warning));
  EXPECT_FALSE(IsQuietNow("22:00-07:00", noon, warning));
  // An unset value is never quiet, and a value with no valid window is not quiet either but leaves
  // a warning.
  EXPECT_FALSE(IsQuietNow(nullptr, late, warning));
  EXPECT_FALSE(IsQuietNow("nightly", late, warning));
  EXPECT_NE(warning, "");
}

}  // namespace
}  // namespace quenvik::schedule
