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

// The vowel in parentheses is said after a consonant, "r" doubled before
// it, and left out after a vowel; other numbers and parentheses stay.
TEST(Basque, SuffixesByTheNumbersLastSound) {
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
      {"12345(e)ko 1(x) 7(e", "12345(e)ko 1(x) 7(e"},
      {"(e)ko (a)", "(e)ko (a)"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WithBasqueSuffixesSaid(c.text), c.said) << c.text;
}

}  // namespace
}  // namespace quenvik::spoken
