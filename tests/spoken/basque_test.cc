#include "spoken/basque.h"

#include <gtest/gtest.h>

namespace quenvik::spoken {
namespace {

// From a Basque grammar: numbers counted in twenties, "eta" before the last
// part only.
TEST(Basque, NumbersAsTheGrammarSaysThem) {
  const struct {
    int n;
    const char* words;
  } kCases[] = {
      {0, "zero"},
      {1, "bat"},
      {11, "hamaika"},
      {18, "hemezortzi"},
      {20, "hogei"},
      {21, "hogeita bat"},
      {31, "hogeita hamaika"},
      {50, "berrogeita hamar"},
      {99, "laurogeita hemeretzi"},
      {100, "ehun"},
      {101, "ehun eta bat"},
      {999, "bederatziehun eta laurogeita hemeretzi"},
      {1000, "mila"},
      {1900, "mila eta bederatziehun"},
      {1999, "mila bederatziehun eta laurogeita hemeretzi"},
      {2000, "bi mila"},
      {2026, "bi mila eta hogeita sei"},
      {2100, "bi mila eta ehun"},
      {2150, "bi mila ehun eta berrogeita hamar"},
      {9999, "bederatzi mila bederatziehun eta laurogeita hemeretzi"},
      {-1, ""},
      {10000, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(BasqueNumber(c.n), c.words) << c.n;
}

// The hours in the definite form a clock says them with: "ordu" before one
// and two, the singular for one, "r" before the plural after "hiru" and
// "lau" and doubled after "hamar"; no zeroth hour.
TEST(Basque, HoursInTheirDefiniteForm) {
  const struct {
    int hour;
    const char* words;
  } kCases[] = {
      {0, "gaueko hamabiak"},
      {1, "ordu bata"},
      {2, "ordu biak"},
      {3, "hirurak"},
      {4, "laurak"},
      {5, "bostak"},
      {7, "zazpiak"},
      {10, "hamarrak"},
      {11, "hamaikak"},
      {12, "hamabiak"},
      {13, "hamahirurak"},
      {14, "hamalaurak"},
      {15, "hamabostak"},
      {20, "hogeiak"},
      {21, "hogeita batak"},
      {23, "hogeita hirurak"},
      {-1, ""},
      {24, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(BasqueHour(c.hour), c.words) << c.hour;
}

// The vowel in parentheses is said after a consonant, "r" doubled before
// it, and left out after a vowel; other numbers and parentheses stay. A
// minus sign is said, and one goes after its noun.
TEST(Basque, SuffixesByTheNumbersLastSoundAndTheSign) {
  const struct {
    const char* text;
    const char* said;
  } kCases[] = {
      {"2026(e)ko ekainaren 13(a)", "bi mila eta hogeita seiko ekainaren hamahirua"},
      {"2021(e)ko urtarrilaren 1(a)", "bi mila eta hogeita bateko urtarrilaren bata"},
      {"2010(e)ko abenduaren 10(a)", "bi mila eta hamarreko abenduaren hamarra"},
      {"2000(e)ko urriaren 11(a)", "bi milako urriaren hamaika"},
      {"5(e)an", "bostean"},
      {"15 30, 13(a)", "15 30, hamahirua"},
      // As glibc writes them, the point before a suffix a blank to the
      // voice; "ko" after a number whatever its sound.
      {"lr., 2026.eko ekaren 13a", "lr., bi mila eta hogeita seiko ekaren hamahirua"},
      {"2021 eko, 2026ko, 2021ko, 11a, 10a",
       "bi mila eta hogeita bateko, bi mila eta hogeita "
       "seiko, bi mila eta hogeita bateko, hamaika, hamarra"},
      {"12345(e)ko 1(x) 7(e", "12345(e)ko 1(x) 7(e"},
      {"13ak 5 ekonomia 3 a 2kotxe 7eko", "13ak 5 ekonomia 3 a 2kotxe zazpiko"},
      // The sign before a number that starts a word, not a joint.
      {"-3 egun, (\u22125 gradu) -", "minus hiru egun, (minus 5 gradu) -"},
      {"2020-2026 1-2 -a", "2020-2026 1-2 -a"},
      // Counts of a noun of time in words, one after its noun; not before
      // another word.
      {"1 egun, (1 urte), 1 egunean, 1 eta 2, 21 egun, 11 aste, -1 egun",
       "egun bat, (urte bat), 1 egunean, 1 eta 2, hogeita bat egun, hamaika aste, minus egun "
       "bat"},
      {"(e)ko (a)", "(e)ko (a)"},
  };
  for (const auto& c : kCases) EXPECT_EQ(BasqueForTheVoice(c.text), c.said) << c.text;
}

}  // namespace
}  // namespace quenvik::spoken
