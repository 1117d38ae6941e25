// What a listener hears from the Japanese voice: the real espeak-ng
// phonemizer over the words the engine is given, against the kana a native
// speaker would say, heard through the same voice.
#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "spoken/counts.h"
#include "spoken/japanese.h"
#include "spoken/words.h"
#include "tests/support/voice_listener.h"

namespace quenvik::engines {
namespace {

using dates::DateTime;

constexpr const char* kVoice = "Japanese";

void RequireSetup(Listener& listener, const dates::RegionalSettings& rs) {
  ASSERT_FALSE(rs.cldr_locale.empty())
      << "ja_JP.UTF-8 is not installed: install locales-all (scripts/deps.sh)";
  ASSERT_TRUE(listener.Select(kVoice))
      << "no voice " << kVoice << ": install espeak-ng-data (scripts/deps.sh)";
  ASSERT_EQ(listener.Language(), "ja");
}

// Hears `words` and the native's kana alike, with no change of language
// ("(en)" is the English voice reading a kanji as "Chinese letter").
void ExpectHeardAs(Listener& listener, const std::string& words, const char* native,
                   const std::string& what) {
  const std::string heard = listener.Hear(words);
  const std::string native_heard = listener.Hear(native);
  EXPECT_EQ(heard.find('('), std::string::npos) << what << ": " << words << " [" << heard << "]";
  EXPECT_EQ(PhonemeWords(heard), PhonemeWords(native_heard))
      << what << ": ours \"" << words << "\" [" << heard << "], native \"" << native << "\" ["
      << native_heard << "]";
}

std::string WordsOf(const std::string& tmpl, const DateTime& moment,
                    const dates::RegionalSettings& rs) {
  spoken::Sentence sentence;
  sentence.settings = &rs;
  sentence.text = modQuenvik::ExpandFormatTags(tmpl, moment, rs, &sentence.tags);
  return spoken::Words(sentence, "ja");
}

// Days 1, 2, 3, 13, 21 and 31 of January with their month, the 13th of March
// 1999, 2000 and 2026, the times 0:00, 1:00, 7:05, 12:00, 15:30 and 23:59 on
// the 24-hour clock and with ごぜん/ごご, as the region writes them.
TEST(ListeningInJapanese, AsTheGrammarSaysThem) {
  Listener listener;
  const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale("ja_JP.UTF-8");
  RequireSetup(listener, rs);
  const struct {
    const char* tmpl;
    DateTime moment;
    const char* native;
  } kCases[] = {
      {"<mmmm d日>", DateTime::FromCivil(2026, 1, 1), "いちがつ ついたち"},
      {"<mmmm d日>", DateTime::FromCivil(2026, 1, 2), "いちがつ ふつか"},
      {"<mmmm d日>", DateTime::FromCivil(2026, 1, 3), "いちがつ みっか"},
      {"<mmmm d日>", DateTime::FromCivil(2026, 1, 13), "いちがつ じゅうさんにち"},
      {"<mmmm d日>", DateTime::FromCivil(2026, 1, 21), "いちがつ にじゅういちにち"},
      {"<mmmm d日>", DateTime::FromCivil(2026, 1, 31), "いちがつ さんじゅういちにち"},
      {"<dddddd>", DateTime::FromCivil(1999, 3, 13),
       "せんきゅうひゃくきゅうじゅうきゅうねん さんがつ じゅうさんにち どようび"},
      {"<dddddd>", DateTime::FromCivil(2000, 3, 13),
       "にせんねん さんがつ じゅうさんにち げつようび"},
      {"<dddddd>", DateTime::FromCivil(2026, 3, 13),
       "にせんにじゅうろくねん さんがつ じゅうさんにち きんようび"},
      {"<h:nn>", DateTime::FromCivil(2026, 3, 13, 0, 0), "れいじ"},
      {"<h:nn>", DateTime::FromCivil(2026, 3, 13, 1, 0), "いちじ"},
      {"<h:nn>", DateTime::FromCivil(2026, 3, 13, 7, 5), "しちじ ごふん"},
      {"<h:nn>", DateTime::FromCivil(2026, 3, 13, 12, 0), "じゅうにじ"},
      {"<h:nn>", DateTime::FromCivil(2026, 3, 13, 15, 30), "じゅうごじ さんじゅっぷん"},
      {"<h:nn>", DateTime::FromCivil(2026, 3, 13, 23, 59), "にじゅうさんじ ごじゅうきゅうふん"},
      {"<ampm h時n分>", DateTime::FromCivil(2026, 3, 13, 0, 0), "ごぜん じゅうにじ"},
      {"<ampm h時n分>", DateTime::FromCivil(2026, 3, 13, 1, 0), "ごぜん いちじ"},
      {"<ampm h時n分>", DateTime::FromCivil(2026, 3, 13, 7, 5), "ごぜん しちじ ごふん"},
      {"<ampm h時n分>", DateTime::FromCivil(2026, 3, 13, 12, 0), "ごご じゅうにじ"},
      {"<ampm h時n分>", DateTime::FromCivil(2026, 3, 13, 15, 30), "ごご さんじ さんじゅっぷん"},
      {"<ampm h時n分>", DateTime::FromCivil(2026, 3, 13, 23, 59),
       "ごご じゅういちじ ごじゅうきゅうふん"},
      {"<ttttt>", DateTime::FromCivil(2026, 3, 13, 4, 9, 4), "よじ きゅうふん よんびょう"},
  };
  for (const auto& c : kCases) {
    ExpectHeardAs(listener, WordsOf(c.tmpl, c.moment, rs), c.native, c.tmpl);
  }
}

// The default sentence, time first, at a few moments.
TEST(ListeningInJapanese, TheDefaultSentence) {
  Listener listener;
  const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale("ja_JP.UTF-8");
  RequireSetup(listener, rs);
  const std::string tmpl(spoken::JapaneseDefaultTemplate());
  const struct {
    DateTime moment;
    const char* native;
  } kCases[] = {
      {DateTime::FromCivil(2026, 12, 14, 15, 5),
       "ただいま ごご さんじ ごふん です。 にせんにじゅうろくねん じゅうにがつ じゅうよっか "
       "げつようび。"},
      {DateTime::FromCivil(2026, 6, 20, 8, 1),
       "ただいま ごぜん はちじ いっぷん です。 にせんにじゅうろくねん ろくがつ はつか どようび。"},
  };
  for (const auto& c : kCases) {
    ExpectHeardAs(listener, WordsOf(tmpl, c.moment, rs), c.native, "default");
  }
  // The phonemes themselves, once: "じゅうよっか" with its double k, "ごご".
  const std::string heard = listener.Hear(WordsOf(tmpl, kCases[0].moment, rs));
  EXPECT_NE(heard.find("jˈo̞kkä"), std::string::npos) << heard;
  EXPECT_NE(heard.find("ɡˈo̞ɡo̞"), std::string::npos) << heard;
}

// Counts of days 1, 2, 5, 21, 22 and -1, and of other units, with the counter
// after them.
TEST(ListeningInJapanese, CountsWithTheirCounters) {
  Listener listener;
  const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale("ja_JP.UTF-8");
  RequireSetup(listener, rs);
  const struct {
    const char* tmpl;
    int days;
    const char* native;
  } kCases[] = {
      {"あと<d>日", 1, "あと いちにち"},        {"あと<d>日", 2, "あと ふつか"},
      {"あと<d>日", 5, "あと いつか"},          {"あと<d>日", 21, "あと にじゅういちにち"},
      {"あと<d>日", 22, "あと にじゅうににち"}, {"あと<d>日", -1, "あと マイナスいちにち"},
      {"<w>週間", 7, "いっしゅうかん"},         {"<h>時間", 1, "にじゅうよじかん"},
      {"<m>か月", 183, "ろっかげつ"},
  };
  const DateTime from = DateTime::FromCivil(2026, 6, 13, 12, 0);
  for (const auto& c : kCases) {
    spoken::Sentence s;
    s.settings = &rs;
    const DateTime to = DateTime::FromDays(
        std::chrono::sys_days(std::chrono::year{2026} / 6 / 13) + std::chrono::days(c.days), 43200);
    s.text = modQuenvik::ExpandDifferenceTags(c.tmpl, from, to, rs, &s.counts);
    spoken::AgreeCounts(s, "ja");
    ExpectHeardAs(listener, spoken::Words(s, "ja"), c.native,
                  std::string(c.tmpl) + " " + std::to_string(c.days));
  }
}

}  // namespace
}  // namespace quenvik::engines
