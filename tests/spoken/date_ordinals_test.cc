#include "spoken/date_ordinals.h"

#include <gtest/gtest.h>

#include <string>

#include "dates/cldr.h"

namespace quenvik::spoken {
namespace {

// From the grammars, beyond the days and years the listening tests hear:
// Slovenian cardinals of our own (ICU's are another language's from 20 on),
// ordinals of compounds and of round numbers, with ICU's cardinals before
// the last word.
TEST(DateOrdinals, AsTheGrammarsSayThem) {
  const struct {
    const char* language;
    DatePart part;
    int n;
    const char* words;
  } kCases[] = {
      {"sl", DatePart::kDay, 10, "desetega"},
      {"sl", DatePart::kDay, 22, "dvaindvajsetega"},
      {"sl", DatePart::kDay, 30, "tridesetega"},
      {"sl", DatePart::kYear, 1848, "tisoč osemsto oseminštirideset"},
      {"sl", DatePart::kYear, 2001, "dva tisoč ena"},
      {"sl", DatePart::kYear, 2110, "dva tisoč sto deset"},
      {"mk", DatePart::kDay, 10, "десетти"},
      {"mk", DatePart::kDay, 17, "седумнаесетти"},
      {"mk", DatePart::kDay, 20, "дваесетти"},
      {"mk", DatePart::kDay, 28, "дваесет и осми"},
      // Macedonian "и" before the last number word, unless tens and a unit
      // have their own; the last word feminine before "година".
      {"mk", DatePart::kYear, 1900, "илјада и деветстотини"},
      {"mk", DatePart::kYear, 2001, "две илјади и еден"},
      {"mk", DatePart::kYear, 2115, "две илјади сто и петнаесет"},
      {"mk", DatePart::kYear, 3470, "три илјади четиристотини и седумдесет"},
      {"mk", DatePart::kYearBeforeItsNoun, 2001, "две илјади и прва"},
      {"mk", DatePart::kYearBeforeItsNoun, 2010, "две илјади и десетта"},
      {"mk", DatePart::kYearBeforeItsNoun, 1944, "илјада деветстотини четириесет и четврта"},
      {"mk", DatePart::kYearBeforeItsNoun, 1000, "илјадита"},
      // Belarusian genitives: "-ога" where the ending is stressed.
      {"be", DatePart::kDay, 22, "дваццаць другога"},
      {"be", DatePart::kDay, 30, "трыццатага"},
      {"be", DatePart::kYear, 1900, "тысяча дзевяцісотага"},
      {"be", DatePart::kYear, 1944, "тысяча дзевяцьсот сорак чацвёртага"},
      {"be", DatePart::kYear, 2040, "дзве тысячы саракавога"},
      {"be", DatePart::kYear, 2090, "дзве тысячы дзевяностага"},
      // Slovenian numbers of the clock, feminine: "dve".
      {"sl", DatePart::kClock, 0, "nič"},
      {"sl", DatePart::kClock, 2, "dve"},
      {"sl", DatePart::kClock, 42, "dvainštirideset"},
      {"lt", DatePart::kDay, 10, "dešimtoji"},
      {"lt", DatePart::kDay, 20, "dvidešimtoji"},
      {"lt", DatePart::kDay, 29, "dvidešimt devintoji"},
      {"lt", DatePart::kYear, 1918, "tūkstantis devyni šimtai aštuonioliktųjų"},
      {"lt", DatePart::kYear, 1990, "tūkstantis devyni šimtai devyniasdešimtųjų"},
      {"lt", DatePart::kYear, 1000, "tūkstantųjų"},
      {"lv", DatePart::kDay, 10, "desmitais"},
      {"lv", DatePart::kDay, 19, "deviņpadsmitais"},
      {"lv", DatePart::kDay, 24, "divdesmit ceturtais"},
      {"lv", DatePart::kYear, 1918, "tūkstoš deviņsimt astoņpadsmitā"},
      {"lv", DatePart::kYear, 1990, "tūkstoš deviņsimt deviņdesmitā"},
      {"lv", DatePart::kYear, 2003, "divtūkstoš trešā"},
  };
  for (const auto& c : kCases) {
    const std::string language = c.language;
    const auto cardinal = [&](int k) {
      return dates::CldrSpellOut(language, "%spellout-cardinal-masculine", k);
    };
    EXPECT_EQ(DateOrdinalWords(c.language, c.part, c.n, cardinal), c.words)
        << c.language << " " << c.n;
  }
}

// Out of range, another language, or no cardinals to build on: no words,
// and the voice reads the digits.
TEST(DateOrdinals, NoWordsWhereNotCovered) {
  const auto none = [](int) { return std::string(); };
  const auto some = [](int) { return std::string("x"); };
  EXPECT_EQ(DateOrdinalWords("sl", DatePart::kDay, 0, some), "");
  EXPECT_EQ(DateOrdinalWords("sl", DatePart::kDay, 100, some), "");
  EXPECT_EQ(DateOrdinalWords("sl", DatePart::kYear, 10000, some), "");
  EXPECT_EQ(DateOrdinalWords("mk", DatePart::kYearBeforeItsNoun, 1900, some), "");
  EXPECT_EQ(DateOrdinalWords("mk", DatePart::kYearBeforeItsNoun, 3000, some), "");
  EXPECT_EQ(DateOrdinalWords("sl", DatePart::kYearBeforeItsNoun, 2026, some), "");
  EXPECT_EQ(DateOrdinalWords("sl", DatePart::kClock, 60, some), "");
  EXPECT_EQ(DateOrdinalWords("be", DatePart::kYear, 4000, some), "");
  EXPECT_EQ(DateOrdinalWords("be", DatePart::kYear, 2026, none), "");
  EXPECT_EQ(DateOrdinalWords("lt", DatePart::kClock, 5, some), "");
  EXPECT_EQ(DateOrdinalWords("pl", DatePart::kDay, 13, some), "");
  EXPECT_EQ(DateOrdinalWords("lt", DatePart::kYear, 2026, none), "");
  EXPECT_EQ(DateOrdinalWords("lt", DatePart::kYear, 2000, none), "");
  EXPECT_EQ(DateOrdinalWords("lv", DatePart::kYear, 2026, none), "");
}

// The Ukrainian nominative and locative from the genitive: the soft stem of
// "third" keeps its soft sign.
TEST(DateOrdinals, UkrainianCases) {
  const struct {
    const char* genitive;
    const char* nominative;
    const char* locative;
  } kCases[] = {
      {"дві тисячі двадцять шостого", "дві тисячі двадцять шостий", "дві тисячі двадцять шостому"},
      {"дві тисячі третього", "дві тисячі третій", "дві тисячі третьому"},
      {"двохтисячного", "двохтисячний", "двохтисячному"},
      {"року", "", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(UkrainianOrdinalFromGenitive(c.genitive, false), c.nominative) << c.genitive;
    EXPECT_EQ(UkrainianOrdinalFromGenitive(c.genitive, true), c.locative) << c.genitive;
  }
}

// The nouns after a year that make it an ordinal, whole words only, and the
// point Latvian writes after the year.
TEST(DateOrdinals, YearNouns) {
  bool point = false;
  EXPECT_STREQ(YearOrdinalBefore("ru", "", " года", point), "%spellout-ordinal-masculine-genitive");
  EXPECT_STREQ(YearOrdinalBefore("ru", "", "\u00a0году,", point),
               "%spellout-ordinal-masculine-locative");
  EXPECT_STREQ(YearOrdinalBefore("ru", "", " год.", point), "%spellout-ordinal-masculine");
  EXPECT_EQ(YearOrdinalBefore("ru", "", " годовой", point), nullptr);
  EXPECT_EQ(YearOrdinalBefore("ru", "", "года", point), nullptr);
  EXPECT_EQ(YearOrdinalBefore("uk", "", " года", point), nullptr);
  EXPECT_STREQ(YearOrdinalBefore("lv", "", ". gada", point), "&date-year");
  EXPECT_TRUE(point);
  EXPECT_EQ(YearOrdinalBefore("lv", "", " gada", point), nullptr);
  EXPECT_STREQ(YearOrdinalBefore("mk", "во ", " година", point), "&year-before-noun");
  EXPECT_EQ(YearOrdinalBefore("ru", "", ". года", point), nullptr);
  // "году" is dative after "к" and "по", else locative.
  EXPECT_STREQ(YearOrdinalBefore("ru", "Готово к ", " году", point),
               "%spellout-ordinal-masculine-dative");
  EXPECT_STREQ(YearOrdinalBefore("ru", "К ", " году", point), "%spellout-ordinal-masculine-dative");
  EXPECT_STREQ(YearOrdinalBefore("ru", "Было в ", " году", point),
               "%spellout-ordinal-masculine-locative");
  EXPECT_STREQ(YearOrdinalBefore("ru", "пок ", " году", point),
               "%spellout-ordinal-masculine-locative");
}

}  // namespace
}  // namespace quenvik::spoken
