#include "spoken/turkic_numbers.h"

#include <gtest/gtest.h>

namespace quenvik::spoken {
namespace {

// From the grammars: Uzbek says "bir ming" and "yuz" alone for a hundred,
// Turkmen "müň" alone for a thousand; the Uzbek ordinal adds "-inchi" after a
// consonant and "-nchi" after a vowel to the last word only.
TEST(TurkicNumbers, AsTheGrammarsSayThem) {
  const struct {
    const char* language;
    long long n;
    const char* cardinal;
    const char* ordinal;  // Uzbek only
  } kCases[] = {
      {"uz", 0, "nol", ""},
      {"uz", 1, "bir", "birinchi"},
      {"uz", 2, "ikki", "ikkinchi"},
      {"uz", 13, "o'n uch", "o'n uchinchi"},
      {"uz", 20, "yigirma", "yigirmanchi"},
      {"uz", 31, "o'ttiz bir", "o'ttiz birinchi"},
      {"uz", 40, "qirq", "qirqinchi"},
      {"uz", 100, "yuz", "yuzinchi"},
      {"uz", 1999, "bir ming to'qqiz yuz to'qson to'qqiz",
       "bir ming to'qqiz yuz to'qson to'qqizinchi"},
      {"uz", 2000, "ikki ming", "ikki minginchi"},
      {"uz", 2026, "ikki ming yigirma olti", "ikki ming yigirma oltinchi"},
      {"uz", 1000000, "bir million", "bir millioninchi"},
      {"uz", -1, "minus bir", ""},
      {"tk", 0, "nol", ""},
      {"tk", 13, "on üç", ""},
      {"tk", 59, "elli dokuz", ""},
      {"tk", 1999, "müň dokuz ýüz togsan dokuz", ""},
      {"tk", 2026, "iki müň ýigrimi alty", ""},
      {"tk", 300405, "üç ýüz müň dört ýüz bäş", ""},
      {"tk", -22, "minus ýigrimi iki", ""},
      // Out of range, or another language: no words.
      {"uz", 1000000000, "", ""},
      {"tr", 5, "", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(TurkicCardinal(c.language, c.n), c.cardinal) << c.language << " " << c.n;
    EXPECT_EQ(TurkicOrdinal(c.language, c.n), c.ordinal) << c.language << " " << c.n;
  }
}

// Numbers written alone in a sentence, whole: no digit is left for the
// voice; a run too long to be a number stays.
TEST(TurkicNumbers, EveryNumberOfASentence) {
  EXPECT_EQ(WithTurkicNumbers("uz", "soat 12, 2026-yil, 05"),
            "soat o'n ikki, ikki ming yigirma olti-yil, besh");
  EXPECT_EQ(WithTurkicNumbers("tk", "3 gün"), "üç gün");
  EXPECT_EQ(WithTurkicNumbers("tk", "1234567890"), "1234567890");
  EXPECT_EQ(WithTurkicNumbers("tr", "3 gün"), "3 gün");
}

}  // namespace
}  // namespace quenvik::spoken
