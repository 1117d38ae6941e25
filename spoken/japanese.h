// Japanese for a voice that reads kana and no kanji: the built-in sentence,
// and times, dates and counts said from their values in hiragana, with the
// readings that Japanese gives a number before each counter ("ついたち",
// "よじ", "いっぷん", "さんびゃく").
#pragma once

#include <string>
#include <string_view>

#include "spoken/words.h"

namespace quenvik::spoken {

// The default sentence, time first as a clock is asked for it: written
// "ただいま午後 3時5分です。2026年12月14日月曜日。", said "ただいま ごご さんじ
// ごふん です。 にせんにじゅうろくねん じゅうにがつ じゅうよっか げつようび。".
std::string_view JapaneseDefaultTemplate();

// What a number counts: a place in the calendar or on the clock ("じゅうよっか"
// is the 14th), or an amount of a unit of time ("いちにち" is one day).
enum class JapaneseCounter {
  kNone,        // a bare number: "にせんにじゅうろく"
  kDayOfMonth,  // ついたち, ふつか, ... はつか, さんじゅういちにち
  kMonth,       // いちがつ .. じゅうにがつ (しがつ, しちがつ, くがつ)
  kYear,        // にせんにじゅうろくねん (よねん)
  kOClock,      // れいじ, よじ, しちじ, くじ
  kMinute,      // いっぷん, さんぷん, じゅっぷん
  kSecond,      // びょう
  kDays,        // いちにち, ふつか, ... (a count of days)
  kMonths,      // いっかげつ, ろっかげつ, じゅっかげつ
  kYears,       // いちねん, よねん
  kHours,       // いちじかん, よじかん, くじかん
  kMinutes,     // as kMinute
  kSeconds,     // as kSecond
  kWeeks,       // いっしゅうかん, はっしゅうかん
};

// `number` with its counter, in hiragana; below zero with "マイナス" first.
// A calendar counter given a number outside its range (month 13, day 32)
// says the number with the counter's plain reading.
std::string JapaneseCounted(long long number, JapaneseCounter counter);

// The weekday, Sunday first (0..6): "にちようび" .. "どようび".
std::string_view JapaneseWeekday(int sunday_first);

// The words for the Japanese voice: every time, date, weekday, AM/PM marker
// and count that a tag wrote is said in kana from its value, whatever the
// region wrote it in, with the counter written after it in the tag or right
// after the tag ("年", "月", "日", "時", "分", "秒", "日間", "か月", "週間", or in
// kana) said with the number; AM/PM ("ごぜん", "ごご") before the hour; zero
// seconds after minutes, and zero minutes after an hour, are not said. A
// whole number typed with a counter right after it ("12月25日", "3時間") is
// said the same way; the rest of the text stays as it was written.
std::string JapaneseWords(const Sentence& sentence);

}  // namespace quenvik::spoken
