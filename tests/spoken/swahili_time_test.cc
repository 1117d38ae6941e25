#include "spoken/swahili_time.h"

#include <gtest/gtest.h>

#include <string>

namespace quenvik::spoken {
namespace {

// Numbers as digits, so that the table shows the hour the clock counts.
std::string Digits(int n) { return std::to_string(n); }

TEST(SwahiliTime, HoursCountFromSixWithThePartOfTheDay) {
  const struct {
    int hour, minute;
    const char* said;
  } kCases[] = {
      {0, 0, "saa 6 usiku"},  // midnight
      {1, 0, "saa 7 usiku"},
      {5, 59, "saa 11 na dakika 59 usiku"},
      {6, 0, "saa 12 asubuhi"},  // the twelfth hour: morning
      {7, 5, "saa 1 na dakika 5 asubuhi"},
      {11, 15, "saa 5 na robo asubuhi"},
      {12, 0, "saa 6 mchana"},  // noon
      {15, 30, "saa 9 na nusu mchana"},
      {16, 0, "saa 10 jioni"},
      {18, 45, "saa 12 na dakika 45 jioni"},
      {19, 0, "saa 1 usiku"},
      {23, 59, "saa 5 na dakika 59 usiku"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SwahiliTime(c.hour, c.minute, Digits), c.said) << c.hour << ":" << c.minute;
  }
}

}  // namespace
}  // namespace quenvik::spoken
