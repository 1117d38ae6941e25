#include "spoken/thai.h"

#include <gtest/gtest.h>

namespace quenvik::spoken {
namespace {

// ICU's syllables apart with the digits' words as digits; vowels written
// before their consonant after it; tone marks, ั and silent letters out;
// weekdays in the table's spelling; numbers in digits in words, not the parts
// of a longer number. Broken text comes back without a crash.
TEST(Thai, RespeltForTheVoice) {
  const struct {
    const char* text;
    const char* said;
  } kCases[] = {
      {"สิบ\u200bสาม มิถุนายน", "สิบ 3 มิถุนายน"},
      {"สอง\u200bพัน\u200bยี่\u200bสิบ\u200bหก", "2 พน ยิ สิบ 6"},
      {"ยี่\u200bสิบ\u200bเอ็ด", "ยิ สิบ อเด"},
      {"ศูนย์ นาฬิกา", "0 นาฬิกา"},
      {"เสาร์ที่ 13", "วน สาว ทิ สิบ 3"},
      {"26วัน", "ยิ สิบ 6 วน"},
      {"วันพฤหัสบดี", "วน พรึหด สะ บอ ดิ"},
      {"เวลา", "วเลา"},
      {"ธันวาคม", "ธนวาคม"},
      {"ปี 26, หก.", "ปิ ยิ สิบ 6, 6."},
      {"7.5 12:30 1234567 ๑", "7.5 12:30 1234567 ๑"},
      {"-5 วัน 1-2", "ลบ 5 วน 1-2"},
      {"Thai", "Thai"},
      {"เ", "เ"},
      {"\xe0\xb8 ์\u200b", "\xe0\xb8 ์"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ThaiForTheVoice(c.text, "th_TH"), c.said) << c.text;
}

}  // namespace
}  // namespace quenvik::spoken
