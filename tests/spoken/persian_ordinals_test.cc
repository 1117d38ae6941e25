#include "spoken/persian_ordinals.h"

#include <gtest/gtest.h>

namespace quenvik::spoken {
namespace {

// From the grammar: "-om" after the last word, "سه" -> "سوم", and "-ام"
// joined by a zero-width non-joiner after the vowel of "سی".
TEST(PersianOrdinals, AsTheGrammarSaysThem) {
  const struct {
    const char* cardinal;
    const char* ordinal;
  } kCases[] = {
      {"یک", "یکم"},
      {"دو", "دوم"},
      {"سه", "سوم"},
      {"سیزده", "سیزدهم"},
      {"بیست و سه", "بیست و سوم"},
      {"سی", "سی\u200cام"},
      {"سی و یک", "سی و یکم"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(PersianOrdinal(c.cardinal), c.ordinal) << c.cardinal;
}

}  // namespace
}  // namespace quenvik::spoken
