// How each language says the numbers of its dates and times: the one table
// that picks ICU's spell-out rule sets (and our own ordinals where ICU has
// none) and the words around them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quenvik::spoken {

// A rule set is ICU's ("%spellout-cardinal"), one of our ordinals where ICU
// has none ("&genitive", "&genitive-feminine": spoken/ordinal_words.h;
// "&date-day", "&date-year", and for Ukrainian years before their noun
// "&nominative", "&locative", "&clock", "&year-before-noun":
// spoken/date_ordinals.h), a
// word said as it stands (only for `first_day`: "întâi"), or null: digits,
// which the voice reads as numbers.
struct NumberRules {
  std::string_view language = {};
  const char* day = nullptr;             // day of the month
  const char* first_day = nullptr;       // day 1, where it differs ("primo"); null: `day`
  const char* year = nullptr;            // year of a date
  const char* year_from_2000 = nullptr;  // from 2000 on, where it differs; null: `year`
  // With `year` "&cardinal" (thousands and hundreds of our own), the ICU
  // rule set of the last two digits.
  const char* year_rest = nullptr;
  // Years 1100..1999 said in hundreds with this word and the day's rule
  // set: "उन्नीस सौ निन्यानवे", not "one thousand nine hundred ...".
  std::string_view hundreds = {};
  std::string_view year_after = {};  // said after the year of a date ("года")
  // A year of four digits said by `year` also without a day or month
  // ("<yyyy>年"), where the voice reads its digits as a plain number.
  bool year_alone = false;
  // Said before the day and the year of a long date, whose joint before the
  // year goes ("ngày 13 tháng 6 năm 2026" for "13 tháng 6, 2026").
  std::string_view day_before = {}, year_before = {};
  // A month's number in its name ("tháng 6"), said in words by this rule set.
  const char* month_number = nullptr;
  // The month after its day as ICU writes it with a day, where the region's
  // names are the nominative ("13. júna", not "13. jún").
  bool cldr_month_after_day = false;
  std::string_view month_after_day = {};  // added to a month name after its day ("ta": "kesäkuuta")
  const char* hour = nullptr;             // on the 24-hour clock
  const char* hour12 = nullptr;           // hours 1..12 on either clock, where they differ
  const char* minute = nullptr;
  const char* second = nullptr;         // where it differs from `minute`
  std::string_view one = {};            // the number one as a day, an hour or minutes ("één")
  std::string_view two_hours = {};      // the hour 2, where it differs ("两")
  std::string_view time = "{h} {m}";    // hour {h} and minutes {m}
  std::string_view whole_hour = "{h}";  // minutes 0
  std::string_view one_hour = {};       // minutes 0 at hour 1, where it differs
  std::string_view midnight = {};       // 0:00, where it differs
  std::string_view zero = {};           // said before minutes 1..9, where it is
  // Seconds after the time, by the plural category of their number in the
  // language ({s}: the number): one, few and many where the language has
  // them, else other. Empty: seconds are not said.
  std::string_view second_one = {}, second_few = {}, second_many = {}, second_other = {};
  // Which of the hour, minutes and seconds ("h", "m", "s") are said with
  // their noun, in the plural form their number asks for in the unit data
  // ("septynios valandos penkios minutės").
  std::string_view clock_nouns = {};
  // Times stay the digits the voice reads ("7 05"), where its own reading is
  // the one natives say.
  bool clock_in_digits = false;
  // The whole time of day where the language counts its hours its own way
  // (from six in the morning: spoken/swahili_time.h), given the hour 0..23,
  // the minutes and the words of the numbers 1..59; seconds are not said.
  std::string (*own_clock)(int hour, int minute,
                           const std::function<std::string(int)>& words) = nullptr;
};

// The rules of a language ("es"), or null where its numbers stay digits.
const NumberRules* RulesOf(std::string_view base_language);

// Words a voice of `base_language` misreads, and what it is given instead,
// where the language has any: the words of `text` respelled.
std::string RespelledFor(std::string_view base_language, std::string text);

}  // namespace quenvik::spoken
