#include "spoken/japanese.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <chrono>
#include <climits>
#include <string>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "spoken/counts.h"
#include "tests/support/require_locale.h"

namespace quenvik::spoken {
namespace {

using dates::DateTime;
using C = JapaneseCounter;

using testing::RequireLocale;

// Readings of numbers before counters as a Japanese grammar lists them: the
// days of the month, the months and hours with し, しち and く, the sound
// changes of ふん, かげつ and しゅうかん, and of ひゃく and せん.
TEST(Japanese, NumbersWithTheirCounters) {
  const struct {
    long long number;
    C counter;
    const char* said;
  } kCases[] = {
      {0, C::kNone, "ゼロ"},
      {4, C::kNone, "よん"},
      {7, C::kNone, "なな"},
      {9, C::kNone, "きゅう"},
      {11, C::kNone, "じゅういち"},
      {20, C::kNone, "にじゅう"},
      {100, C::kNone, "ひゃく"},
      {300, C::kNone, "さんびゃく"},
      {600, C::kNone, "ろっぴゃく"},
      {800, C::kNone, "はっぴゃく"},
      {1000, C::kNone, "せん"},
      {3000, C::kNone, "さんぜん"},
      {8000, C::kNone, "はっせん"},
      {1999, C::kNone, "せんきゅうひゃくきゅうじゅうきゅう"},
      {10000, C::kNone, "いちまん"},
      {11000, C::kNone, "いちまんせん"},
      {10000000, C::kNone, "いっせんまん"},
      {300000000, C::kNone, "さんおく"},
      {1000000000000, C::kNone, "いっちょう"},
      {10000000000000000, C::kNone, "いっけい"},
      {-1, C::kNone, "マイナスいち"},
      // The days of the month: words of their own to the 10th, the 14th,
      // 20th and 24th.
      {1, C::kDayOfMonth, "ついたち"},
      {2, C::kDayOfMonth, "ふつか"},
      {3, C::kDayOfMonth, "みっか"},
      {4, C::kDayOfMonth, "よっか"},
      {5, C::kDayOfMonth, "いつか"},
      {6, C::kDayOfMonth, "むいか"},
      {7, C::kDayOfMonth, "なのか"},
      {8, C::kDayOfMonth, "ようか"},
      {9, C::kDayOfMonth, "ここのか"},
      {10, C::kDayOfMonth, "とおか"},
      {11, C::kDayOfMonth, "じゅういちにち"},
      {13, C::kDayOfMonth, "じゅうさんにち"},
      {14, C::kDayOfMonth, "じゅうよっか"},
      {17, C::kDayOfMonth, "じゅうしちにち"},
      {19, C::kDayOfMonth, "じゅうくにち"},
      {20, C::kDayOfMonth, "はつか"},
      {21, C::kDayOfMonth, "にじゅういちにち"},
      {24, C::kDayOfMonth, "にじゅうよっか"},
      {31, C::kDayOfMonth, "さんじゅういちにち"},
      {4, C::kMonth, "しがつ"},
      {7, C::kMonth, "しちがつ"},
      {9, C::kMonth, "くがつ"},
      {11, C::kMonth, "じゅういちがつ"},
      {13, C::kMonth, "じゅうさんがつ"},  // out of range: the plain reading
      {1999, C::kYear, "せんきゅうひゃくきゅうじゅうきゅうねん"},
      {2000, C::kYear, "にせんねん"},
      {2004, C::kYear, "にせんよねん"},
      {2026, C::kYear, "にせんにじゅうろくねん"},
      {0, C::kOClock, "れいじ"},
      {4, C::kOClock, "よじ"},
      {7, C::kOClock, "しちじ"},
      {9, C::kOClock, "くじ"},
      {14, C::kOClock, "じゅうよじ"},
      {19, C::kOClock, "じゅうくじ"},
      {1, C::kMinute, "いっぷん"},
      {2, C::kMinute, "にふん"},
      {3, C::kMinute, "さんぷん"},
      {4, C::kMinute, "よんぷん"},
      {5, C::kMinute, "ごふん"},
      {6, C::kMinute, "ろっぷん"},
      {8, C::kMinute, "はっぷん"},
      {10, C::kMinute, "じゅっぷん"},
      {30, C::kMinute, "さんじゅっぷん"},
      {59, C::kMinute, "ごじゅうきゅうふん"},
      {4, C::kSecond, "よんびょう"},
      {40, C::kSecond, "よんじゅうびょう"},
      // Counts of units.
      {1, C::kDays, "いちにち"},
      {2, C::kDays, "ふつか"},
      {5, C::kDays, "いつか"},
      {14, C::kDays, "じゅうよっか"},
      {20, C::kDays, "はつか"},
      {21, C::kDays, "にじゅういちにち"},
      {22, C::kDays, "にじゅうににち"},
      {34, C::kDays, "さんじゅうよっか"},
      {100, C::kDays, "ひゃくにち"},
      {-1, C::kDays, "マイナスいちにち"},
      {0, C::kDays, "ゼロにち"},
      {1, C::kMonths, "いっかげつ"},
      {6, C::kMonths, "ろっかげつ"},
      {8, C::kMonths, "はっかげつ"},
      {10, C::kMonths, "じゅっかげつ"},
      {100, C::kMonths, "ひゃっかげつ"},
      {4, C::kYears, "よねん"},
      {4, C::kHours, "よじかん"},
      {7, C::kHours, "しちじかん"},
      {9, C::kHours, "くじかん"},
      {100, C::kMinutes, "ひゃっぷん"},
      {1000, C::kMinutes, "せんぷん"},
      {0, C::kMinutes, "ゼロふん"},
      {1, C::kWeeks, "いっしゅうかん"},
      {8, C::kWeeks, "はっしゅうかん"},
      {10, C::kWeeks, "じゅっしゅうかん"},
      {1, C::kSeconds, "いちびょう"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(JapaneseCounted(c.number, c.counter), c.said)
        << c.number << " counter " << static_cast<int>(c.counter);
  }
  // The extremes of the counts say every digit group, with the sign.
  EXPECT_EQ(JapaneseCounted(LLONG_MIN, C::kSeconds).rfind("マイナスきゅうひゃくにじゅうにけい", 0),
            0u);
  EXPECT_EQ(JapaneseCounted(LLONG_MAX, C::kNone).rfind("きゅうひゃくにじゅうにけい", 0), 0u);
  EXPECT_EQ(JapaneseWeekday(0), "にちようび");
  EXPECT_EQ(JapaneseWeekday(6), "どようび");
  EXPECT_EQ(JapaneseWeekday(7), "");
}

std::string WordsOf(const std::string& tmpl, const DateTime& moment,
                    const dates::RegionalSettings& rs) {
  Sentence sentence;
  sentence.settings = &rs;
  sentence.text = modQuenvik::ExpandFormatTags(tmpl, moment, rs, &sentence.tags);
  return Words(sentence, "ja");
}

TEST(Japanese, TagsSaidFromTheirValues) {
  RequireLocale("ja_JP.UTF-8");
  const dates::RegionalSettings ja = dates::RegionalSettings::FromLocale("ja_JP.UTF-8");
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const std::string default_template(JapaneseDefaultTemplate());
  const struct {
    const dates::RegionalSettings* rs;
    const char* tmpl;
    DateTime moment;
    const char* said;
  } kCases[] = {
      {&ja, default_template.c_str(), DateTime::FromCivil(2026, 12, 14, 15, 5, 9),
       "ただいま ごご さんじ ごふん です。 にせんにじゅうろくねん じゅうにがつ じゅうよっか "
       "げつようび。"},
      {&ja, default_template.c_str(), DateTime::FromCivil(2027, 4, 1, 9, 0),
       "ただいま ごぜん くじ です。 にせんにじゅうななねん しがつ ついたち もくようび。"},
      // The counters the region writes are said with their numbers.
      {&ja, "<dddddd>", DateTime::FromCivil(2003, 1, 20),
       "にせんさんねん いちがつ はつか げつようび"},
      {&ja, "<yyyy>年<m>月<d>日(<ddd>)", DateTime::FromCivil(2026, 7, 24),
       "にせんにじゅうろくねん しちがつ にじゅうよっか (きんようび)"},
      {&ja, "<c>", DateTime::FromCivil(2026, 9, 3, 4, 0, 0),
       "にせんにじゅうろくねん くがつ みっか よじ"},
      // Zero minutes are said before seconds that are not.
      {&ja, "<ttttt>", DateTime::FromCivil(2026, 9, 3, 7, 0, 30),
       "しちじ れいふん さんじゅうびょう"},
      {&ja, "<h:nn:ss>", DateTime::FromCivil(2026, 9, 3, 23, 59, 4),
       "にじゅうさんじ ごじゅうきゅうふん よんびょう"},
      // AM/PM before the hour, wherever the pattern writes it; a United
      // States region's names in Japanese too.
      {&us, "<h:nn AM/PM>", DateTime::FromCivil(2026, 9, 3, 15, 30), "ごご さんじ さんじゅっぷん"},
      {&us, "<dddd, mmmm d, yyyy>", DateTime::FromCivil(2026, 9, 3),
       "もくようび, くがつ みっか, にせんにじゅうろくねん"},
      {&ja, "<yy>年", DateTime::FromCivil(2026, 9, 3), "にじゅうろくねん"},
      // Text the tags did not write is left as it is, but for whole numbers
      // typed with a counter after them.
      {&ja, "今日は<d>日", DateTime::FromCivil(2026, 9, 8), "今日は ようか"},
      {&ja, "12月24日まで、<ddd>。4時間、3.5時間、-1日、7", DateTime::FromCivil(2026, 9, 8),
       "じゅうにがつ にじゅうよっか まで、 かようび。 よじかん、3.5時間、-1日、7"},
      {&ja, "1年間 10分 6か月 8週間 1日間 19時00分", DateTime::FromCivil(2026, 9, 8),
       "いちねんかん じゅっぷん ろっかげつ はっしゅうかん いちにちかん じゅうくじ れいふん"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WordsOf(c.tmpl, c.moment, *c.rs), c.said) << c.tmpl;
  }
}

TEST(Japanese, CountsWithTheCounterAfterThem) {
  RequireLocale("ja_JP.UTF-8");
  const dates::RegionalSettings ja = dates::RegionalSettings::FromLocale("ja_JP.UTF-8");
  const struct {
    const char* tmpl;
    int days;
    const char* said;
  } kCases[] = {
      {"あと<d>日", 1, "あと いちにち"},
      {"あと<d>日", -1, "あと マイナスいちにち"},
      {"<d>日間", 3, "みっかかん"},
      {"<d> にち", 20, "はつか"},
      {"<w>週間", 56, "はっしゅうかん"},
      {"<h>時間", 1, "にじゅうよじかん"},
      {"<n>分", 1, "せんよんひゃくよんじゅっぷん"},
      {"<d>", 22, "にじゅうに"},
      {"<d>回", 2, "に 回"},
  };
  const DateTime from = DateTime::FromCivil(2026, 6, 13, 12, 0);
  for (const auto& c : kCases) {
    Sentence s;
    s.settings = &ja;
    const DateTime to = DateTime::FromDays(
        std::chrono::sys_days(std::chrono::year{2026} / 6 / 13) + std::chrono::days(c.days), 43200);
    s.text = modQuenvik::ExpandDifferenceTags(c.tmpl, from, to, ja, &s.counts);
    AgreeCounts(s, "ja");
    EXPECT_EQ(Words(s, "ja"), c.said) << c.tmpl << " " << c.days;
  }
}

// Whether `text` holds a kanji (CJK ideographs and their extension A and
// compatibility blocks) or an ASCII digit.
bool HasKanjiOrDigit(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') return true;
    if (c == 0xE3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x90) {
      return true;  // U+3400..U+3FFF
    }
    if (c >= 0xE4 && c <= 0xE9) return true;  // U+4000..U+9FFF
    if (c == 0xEF && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xA4 &&
        static_cast<unsigned char>(text[i + 1]) <= 0xAB) {
      return true;  // U+F900..U+FAFF
    }
  }
  return false;
}

// Whatever a tag writes, in any region, at any moment of a year, the voice is
// given kana: no kanji it would call "Chinese letter", no digits.
TEST(Japanese, NoTagLeavesKanjiOrDigits) {
  const char* const kLocales[] = {"ja_JP.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "zh_CN.UTF-8"};
  const char* const kPatterns[] = {
      "<c>",
      "<dddddd>",
      "<ddddd>",
      "<ttttt>",
      "<dddd d mmmm yyyy>",
      "<ddd dd mmm yy>",
      "<hh:nn:ss AM/PM>",
      "<A/P h>",
      "<am/pm hh>",
      "<h時n分s秒>",
      "<yyyy年m月d日>",
      "<q> <w> <ww> <y>",
      "<aaaa oooo>",
      "<mmmm>",
      "<d>日<h>時",
  };
  std::size_t tried = 0;
  for (const char* locale : kLocales) {
    RequireLocale(locale);
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(locale);
    for (int day = 0; day < 366; day += 7) {
      const DateTime moment = DateTime::FromDays(
          std::chrono::sys_days(std::chrono::year{2026} / 1 / 1) + std::chrono::days(day),
          (day * 3671) % 86400);
      for (const char* pattern : kPatterns) {
        const std::string words = WordsOf(pattern, moment, rs);
        EXPECT_FALSE(HasKanjiOrDigit(words)) << locale << " " << pattern << ": " << words;
        ++tried;
      }
    }
  }
  EXPECT_GE(tried, 4u * 53 * std::size(kPatterns));
}

}  // namespace
}  // namespace quenvik::spoken
