#include "spoken/french.h"

#include <gtest/gtest.h>

#include "tests/support/time_value.h"

namespace quenvik::spoken {
namespace {

constexpr FrenchNumbers kFrance{};
constexpr FrenchNumbers kBelgium{true};

using testing::Time;

TEST(French, Cardinals) {
  const struct {
    int n;
    const char* france;
    const char* belgium;
  } kCases[] = {
      {0, "zéro", "zéro"},
      {1, "un", "un"},
      {16, "seize", "seize"},
      {17, "dix-sept", "dix-sept"},
      {21, "vingt et un", "vingt et un"},
      {22, "vingt-deux", "vingt-deux"},
      {61, "soixante et un", "soixante et un"},
      {70, "soixante-dix", "septante"},
      {71, "soixante et onze", "septante et un"},
      {77, "soixante-dix-sept", "septante-sept"},
      {80, "quatre-vingts", "quatre-vingts"},
      {81, "quatre-vingt-un", "quatre-vingt-un"},
      {90, "quatre-vingt-dix", "nonante"},
      {91, "quatre-vingt-onze", "nonante et un"},
      {99, "quatre-vingt-dix-neuf", "nonante-neuf"},
      {100, "cent", "cent"},
      {101, "cent un", "cent un"},
      {200, "deux cents", "deux cents"},
      {201, "deux cent un", "deux cent un"},
      {1000, "mille", "mille"},
      {1980, "mille neuf cent quatre-vingts", "mille neuf cent quatre-vingts"},
      {1999, "mille neuf cent quatre-vingt-dix-neuf", "mille neuf cent nonante-neuf"},
      {2003, "deux mille trois", "deux mille trois"},
      {9999, "neuf mille neuf cent quatre-vingt-dix-neuf", "neuf mille neuf cent nonante-neuf"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FrenchCardinal(c.n, kFrance), c.france) << c.n;
    EXPECT_EQ(FrenchCardinal(c.n, kBelgium), c.belgium) << c.n;
  }
  EXPECT_EQ(FrenchCardinal(1, kFrance, true), "une");
  EXPECT_EQ(FrenchCardinal(21, kFrance, true), "vingt et une");
  EXPECT_EQ(FrenchCardinal(81, kFrance, true), "quatre-vingt-une");
  EXPECT_EQ(FrenchCardinal(71, kFrance, true), "soixante et onze");
}

TEST(French, Times) {
  const struct {
    TimeValue time;
    const char* words;
  } kCases[] = {
      {Time(15, 5), "quinze heures cinq"},
      {Time(1, 0), "une heure"},
      {Time(1, 1), "une heure une"},
      {Time(21, 21), "vingt et une heures vingt et une"},
      {Time(15, 31), "quinze heures trente et une"},
      {Time(15, 41), "quinze heures quarante et une"},
      {Time(15, 51), "quinze heures cinquante et une"},
      {Time(12, 0), "midi"},
      {Time(0, 0), "minuit"},
      {Time(12, 15), "midi quinze"},
      {Time(0, 15), "minuit quinze"},
      {Time(15, 5, 1), "quinze heures cinq et une seconde"},
      {Time(15, 5, 41), "quinze heures cinq et quarante et une secondes"},
      {Time(15, 5, 0), "quinze heures cinq"},
      // With a marker.
      {Time(1, 0, -1, true), "une heure du matin"},
      {Time(11, 59, -1, true), "onze heures cinquante-neuf du matin"},
      {Time(12, 0, -1, true), "midi"},
      {Time(12, 30, -1, true), "midi trente"},
      {Time(0, 0, -1, true), "minuit"},
      {Time(0, 5, 1, true), "minuit cinq et une seconde"},
      {Time(13, 0, -1, true), "une heure de l'après-midi"},
      {Time(17, 59, -1, true), "cinq heures cinquante-neuf de l'après-midi"},
      {Time(18, 0, -1, true), "six heures du soir"},
      {Time(23, 1, -1, true), "onze heures une du soir"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FrenchTime(c.time, kFrance), c.words)
        << c.time.hour << ":" << c.time.minute << (c.time.marker ? " marker" : "");
  }
}

TEST(French, Dates) {
  const struct {
    DateValue date;
    FrenchNumbers numbers;
    const char* words;
  } kCases[] = {
      {{2003, 2, 1, true}, kFrance, "premier février deux mille trois"},
      {{2003, 1, 20, true}, kFrance, "vingt janvier deux mille trois"},
      {{2003, 2, 1, false}, kFrance, "premier février"},
      {{2000, 2, 29, true}, kFrance, "vingt-neuf février deux mille"},
      {{1999, 12, 31, true},
       kFrance,
       "trente et un décembre mille neuf cent quatre-vingt-dix-neuf"},
      {{1979, 8, 21, true}, kBelgium, "vingt et un août mille neuf cent septante-neuf"},
  };
  for (const auto& c : kCases) EXPECT_EQ(FrenchDate(c.date, c.numbers), c.words) << c.words;
}

}  // namespace
}  // namespace quenvik::spoken
