#include "spoken/ordinal_words.h"

#include <gtest/gtest.h>

namespace quenvik::spoken {
namespace {

// From the grammars: the day before a month in the genitive ("trzynastego
// czerwca"), the year before "roku", "року", "godine"; in Polish and Czech
// the tens of a compound are ordinals too, in Ukrainian and Croatian only the
// last word; round numbers are one word.
TEST(OrdinalWords, AsTheGrammarsSayThem) {
  constexpr OrdinalForm kGen = OrdinalForm::kGenitiveMasculine;
  const struct {
    const char* language;
    OrdinalForm form;
    int n;
    const char* words;
  } kCases[] = {
      {"pl", kGen, 1, "pierwszego"},
      {"pl", kGen, 13, "trzynastego"},
      {"pl", kGen, 21, "dwudziestego pierwszego"},
      {"pl", kGen, 31, "trzydziestego pierwszego"},
      {"pl", kGen, 1999, "tysiąc dziewięćset dziewięćdziesiątego dziewiątego"},
      {"pl", kGen, 2000, "dwutysięcznego"},
      {"pl", kGen, 1900, "tysiąc dziewięćsetnego"},
      {"pl", kGen, 2026, "dwa tysiące dwudziestego szóstego"},
      {"pl", OrdinalForm::kFeminine, 15, "piętnasta"},
      {"pl", OrdinalForm::kFeminine, 23, "dwudziesta trzecia"},
      {"cs", kGen, 1, "prvního"},
      {"cs", kGen, 2, "druhého"},
      {"cs", kGen, 13, "třináctého"},
      {"cs", kGen, 21, "dvacátého prvního"},
      {"cs", kGen, 31, "třicátého prvního"},
      {"sk", kGen, 1, "prvého"},
      {"sk", kGen, 3, "tretieho"},
      {"sk", kGen, 8, "ôsmeho"},
      {"sk", kGen, 14, "štrnásteho"},
      {"sk", kGen, 21, "dvadsiateho prvého"},
      {"sk", kGen, 30, "tridsiateho"},
      {"sk", kGen, 2000, ""},  // years are cardinals
      {"et", OrdinalForm::kNominative, 1, "esimene"},
      {"et", OrdinalForm::kNominative, 13, "kolmeteistkümnes"},
      {"et", OrdinalForm::kNominative, 20, "kahekümnes"},
      {"et", OrdinalForm::kNominative, 21, "kahekümne esimene"},
      {"et", OrdinalForm::kNominative, 31, "kolmekümne esimene"},
      {"uk", kGen, 3, "третього"},
      {"uk", kGen, 13, "тринадцятого"},
      {"uk", kGen, 31, "тридцять першого"},
      {"uk", kGen, 1999, "тисяча дев'ятсот дев'яносто дев'ятого"},
      {"uk", kGen, 2000, "двохтисячного"},
      {"uk", kGen, 2026, "дві тисячі двадцять шостого"},
      {"hr", kGen, 3, "trećeg"},
      {"hr", kGen, 21, "dvadeset prvog"},
      {"hr", OrdinalForm::kGenitiveFeminine, 1999, "tisuću devetsto devedeset devete"},
      {"hr", OrdinalForm::kGenitiveFeminine, 2000, "dvijetisućite"},
      {"hr", OrdinalForm::kGenitiveFeminine, 2026, "dvije tisuće dvadeset šeste"},
      // Not covered: the caller says digits.
      {"pl", kGen, 0, ""},
      {"pl", kGen, 10000, ""},
      {"pl", OrdinalForm::kFeminine, 100, ""},
      {"ru", kGen, 13, ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(OrdinalWords(c.language, c.form, c.n), c.words) << c.language << " " << c.n;
  }
  // Hungarian days of the month: the ordinal with its possessive ending.
  const struct {
    int n;
    const char* ordinal;
    const char* day;
  } kHungarian[] = {
      {1, "első", "elseje"},
      {2, "második", "másodika"},
      {3, "harmadik", "harmadika"},
      {4, "negyedik", "negyedike"},
      {5, "ötödik", "ötödike"},
      {6, "hatodik", "hatodika"},
      {10, "tizedik", "tizedike"},
      {13, "tizenharmadik", "tizenharmadika"},
      {20, "huszadik", "huszadika"},
      {21, "huszonegyedik", "huszonegyedike"},
      {30, "harmincadik", "harmincadika"},
  };
  for (const auto& c : kHungarian) EXPECT_EQ(DayOfMonthWords("hu", c.n, c.ordinal), c.day) << c.n;
  EXPECT_EQ(DayOfMonthWords("fi", 3, "kolmas"), "");
  // Arabic minutes: the noun's number and the count's form by the count.
  const struct {
    int n;
    const char* words;
  } kArabic[] = {
      {1, "دقيقة واحدة"},        {2, "دقيقتان"},
      {3, "ثلاث دقائق"},         {5, "خمس دقائق"},
      {8, "ثماني دقائق"},        {10, "عشر دقائق"},
      {11, "إحدى عشرة دقيقة"},   {12, "اثنتا عشرة دقيقة"},
      {15, "خمس عشرة دقيقة"},    {20, "عشرون دقيقة"},
      {21, "إحدى وعشرون دقيقة"}, {22, "اثنتان وعشرون دقيقة"},
      {59, "تسع وخمسون دقيقة"},
  };
  for (const auto& c : kArabic) EXPECT_EQ(MinutesWords("ar", c.n), c.words) << c.n;
  EXPECT_EQ(MinutesWords("ar", 0), "");
  // Seconds are feminine too, with their own noun.
  EXPECT_EQ(SecondsWords("ar", 1), "ثانية واحدة");
  EXPECT_EQ(SecondsWords("ar", 2), "ثانيتان");
  EXPECT_EQ(SecondsWords("ar", 7), "سبع ثوان");
  EXPECT_EQ(SecondsWords("ar", 11), "إحدى عشرة ثانية");
  EXPECT_EQ(SecondsWords("ar", 25), "خمس وعشرون ثانية");
  EXPECT_EQ(SecondsWords("ar", 60), "");
  EXPECT_EQ(MinutesWords("ar", 60), "");
  EXPECT_EQ(HundredsWords("cs", 2026), "dva tisíce");
  EXPECT_EQ(HundredsWords("cs", 1999), "tisíc devět set");
  EXPECT_EQ(HundredsWords("cs", 99), "");
}

}  // namespace
}  // namespace quenvik::spoken
