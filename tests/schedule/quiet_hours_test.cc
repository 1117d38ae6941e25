#include "schedule/quiet_hours.h"

#include <gtest/gtest.h>

#include <string>

#include "dates/clock.h"

namespace quenvik::schedule {
namespace {

int At(int hour, int minute) { return hour * 60 + minute; }

TEST(QuietHours, StartIsInsideEndIsOutsideAlsoAcrossMidnight) {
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
    ASSERT_TRUE(hours) << c.window;
    EXPECT_EQ(warning, "");
    EXPECT_EQ(IsQuiet(*hours, c.minute), c.quiet) << c.window << " at minute " << c.minute;
  }
}

TEST(QuietHours, AValueThatIsNoWindowIsOneLineAndNoQuiet) {
  for (const char* value :
       {"22-07", "22:00", "22:00-", "22:00-7", "24:00-07:00", "22:60-07:00", "22:00-07:00 ",
        " 22:00-07:00", "22:00–07:00", "123:00-07:00", "22:00-07:00-08:00", "10:00-10:00", "-07:00",
        "22h00-07h00", "+2:00-07:00", "\x1b[2J"}) {
    std::string warning;
    EXPECT_FALSE(ParseQuietHours(value, warning)) << value;
    EXPECT_NE(warning.find("QUENVIK_QUIET"), std::string::npos) << value;
  }
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    std::string warning;
    EXPECT_FALSE(ParseQuietHours(unset, warning));
    EXPECT_EQ(warning, "");
  }
}

TEST(QuietHours, TheClockDecides) {
  const dates::FixedClock late(dates::DateTime::FromCivil(2026, 12, 13, 23, 30, 59));
  const dates::FixedClock noon(dates::DateTime::FromCivil(2026, 12, 13, 12, 0, 0));
  std::string warning;
  EXPECT_TRUE(IsQuietNow("22:00-07:00", late, warning));
  EXPECT_FALSE(IsQuietNow("22:00-07:00", noon, warning));
  EXPECT_FALSE(IsQuietNow(nullptr, late, warning));
  EXPECT_FALSE(IsQuietNow("nightly", late, warning));
  EXPECT_NE(warning, "");
}

}  // namespace
}  // namespace quenvik::schedule
