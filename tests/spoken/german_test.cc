#include "spoken/german.h"

#include <gtest/gtest.h>

#include "tests/support/time_value.h"

namespace quenvik::spoken {
namespace {

using testing::Time;

TEST(German, Times) {
  const struct {
    TimeValue time;
    const char* words;
  } kCases[] = {
      {Time(15, 5), "fünfzehn Uhr fünf"},
      {Time(15, 0), "fünfzehn Uhr"},
      {Time(1, 1), "ein Uhr eins"},
      {Time(21, 21), "einundzwanzig Uhr einundzwanzig"},
      {Time(0, 0), "null Uhr"},
      {Time(0, 59), "null Uhr neunundfünfzig"},
      {Time(12, 0), "zwölf Uhr"},
      {Time(23, 31), "dreiundzwanzig Uhr einunddreißig"},
      {Time(15, 5, 1), "fünfzehn Uhr fünf und eine Sekunde"},
      {Time(15, 5, 21), "fünfzehn Uhr fünf und einundzwanzig Sekunden"},
      {Time(15, 0, 30), "fünfzehn Uhr und dreißig Sekunden"},
      {Time(15, 5, 0), "fünfzehn Uhr fünf"},  // no seconds to say
      // With a marker: the 12-hour hour and each part of the day at its edges.
      {Time(0, 30, -1, true), "zwölf Uhr dreißig nachts"},
      {Time(4, 59, -1, true), "vier Uhr neunundfünfzig nachts"},
      {Time(5, 0, -1, true), "fünf Uhr morgens"},
      {Time(9, 59, -1, true), "neun Uhr neunundfünfzig morgens"},
      {Time(10, 0, -1, true), "zehn Uhr vormittags"},
      {Time(11, 59, -1, true), "elf Uhr neunundfünfzig vormittags"},
      {Time(12, 0, -1, true), "zwölf Uhr mittags"},
      {Time(13, 1, -1, true), "ein Uhr eins mittags"},
      {Time(14, 0, -1, true), "zwei Uhr nachmittags"},
      {Time(17, 59, 1, true), "fünf Uhr neunundfünfzig und eine Sekunde nachmittags"},
      {Time(18, 0, -1, true), "sechs Uhr abends"},
      {Time(21, 59, -1, true), "neun Uhr neunundfünfzig abends"},
      {Time(22, 0, -1, true), "zehn Uhr nachts"},
      {Time(23, 59, -1, true), "elf Uhr neunundfünfzig nachts"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GermanTime(c.time), c.words)
        << c.time.hour << ":" << c.time.minute << (c.time.marker ? " marker" : "");
  }
}

TEST(German, Dates) {
  const struct {
    DateValue date;
    const char* words;
  } kCases[] = {
      {{2003, 1, 20, true}, "zwanzigster Januar zweitausenddrei"},
      {{2003, 2, 1, false}, "erster Februar"},
      {{1999, 12, 31, true}, "einunddreißigster Dezember neunzehnhundertneunundneunzig"},
      {{2000, 2, 29, true}, "neunundzwanzigster Februar zweitausend"},
      {{2026, 3, 3, true}, "dritter März zweitausendsechsundzwanzig"},
      {{2026, 5, 7, false}, "siebter Mai"},
      {{2026, 8, 8, false}, "achter August"},
      {{2026, 10, 16, false}, "sechzehnter Oktober"},
      {{2026, 11, 21, false}, "einundzwanzigster November"},
      {{2026, 6, 30, false}, "dreißigster Juni"},
  };
  for (const auto& c : kCases) EXPECT_EQ(GermanDate(c.date), c.words) << c.words;
}

TEST(German, Years) {
  const struct {
    int year;
    const char* words;
  } kCases[] = {
      {1999, "neunzehnhundertneunundneunzig"},
      {1900, "neunzehnhundert"},
      {1905, "neunzehnhundertfünf"},
      {1901, "neunzehnhunderteins"},
      {1100, "elfhundert"},
      {1099, "eintausendneunundneunzig"},
      {2000, "zweitausend"},
      {2003, "zweitausenddrei"},
      {2026, "zweitausendsechsundzwanzig"},
      {2099, "zweitausendneunundneunzig"},
      {2100, "zweitausendeinhundert"},
      {100, "einhundert"},
      {9999, "neuntausendneunhundertneunundneunzig"},
  };
  for (const auto& c : kCases) EXPECT_EQ(GermanYear(c.year), c.words) << c.year;
  EXPECT_EQ(GermanCardinal(0), "null");
  EXPECT_EQ(GermanCardinal(1), "eins");
  EXPECT_EQ(GermanCardinal(101), "einhunderteins");
  EXPECT_EQ(GermanCardinal(1001), "eintausendeins");
}

}  // namespace
}  // namespace quenvik::spoken
