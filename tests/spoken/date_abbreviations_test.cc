#include "spoken/date_abbreviations.h"

#include <gtest/gtest.h>

#include "dates/regional.h"
#include "spoken/words.h"

namespace quenvik::spoken {
namespace {

TEST(DateAbbreviations, SaidInFullAfterAYearOrDay) {
  const struct {
    const char* language;
    const char* text;
    const char* said;
  } kCases[] = {
      // Windows' long dates (the blank before "г." is a no-break space)
      {"ru-ru", "15:05, понедельник, 14 декабря 2026\u00a0г.",
       "15:05, понедельник, 14 декабря 2026\u00a0года"},
      {"be", "панядзелак, 14 снежня 2026 г.", "панядзелак, 14 снежня 2026 года"},
      {"bg", "14 декември 2026 г., понеделник", "14 декември 2026 година, понеделник"},
      {"uk", "понеділок, 14 грудня 2026 р.", "понеділок, 14 грудня 2026 року"},
      {"kk", "2026 ж. 14 желтоқсан, дүйсенбі", "2026 жылғы 14 желтоқсан, дүйсенбі"},
      {"ky", "2026-ж., 14-декабрь, дүйшөмбү", "2026-жыл, 14-декабрь, дүйшөмбү"},
      {"hy-am", "2026 թ. դեկտեմբեր 14, երկուշաբթի", "2026 թվականի դեկտեմբեր 14, երկուշաբթի"},
      {"lt", "2026 m. gruodžio 14 d., pirmadienis", "2026 metų gruodžio 14 diena, pirmadienis"},
      {"lv", "2026. g. 14. decembris", "2026. gada 14. decembris"},
      {"sr", "14. децембар 2026. г.", "14. децембар 2026. године"},
      // after the word it stands for: a date in words ends with it
      {"ru", "двадцать шестого года г., года г.", "двадцать шестого года, года"},
      {"ru", "годаг.", "года"},
      {"uk", "шостого року р.", "шостого року"},
      {"bg", "шеста година г.", "шеста година"},
      {"ru", "погода г.", "погода г."},
      {"ru", "года гг.", "года гг."},
      // a numeric date, and the narrow no-break space
      {"ru", "14.12.2026\u202fг.", "14.12.2026\u202fгода"},
      // not after a year: a day, five digits, a word, a longer word, another
      // language's abbreviation, a hyphen outside Kyrgyz
      {"ru", "14 г.", "14 г."},
      {"ru", "20260 г.", "20260 г."},
      {"ru", "A2026 г.", "A2026 г."},
      {"ru", "2026 гг.", "2026 гг."},
      {"ru", "2026 годах", "2026 годах"},
      {"ru", "2026 р.", "2026 р."},
      {"ru", "2026-г.", "2026-г."},
      {"lt", "2026 d.", "2026 d."},
      {"lt", "14 m.", "14 m."},
      // languages with none, and no language
      {"de", "2026 г.", "2026 г."},
      {"", "2026 г.", "2026 г."},
      {"ru", "", ""},
      {"ru", "2026 г", "2026 г"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WithDateAbbreviationsSaid(c.text, c.language), c.said)
        << c.language << ": " << c.text;
  }
}

// Typed right after a day said in words: the abbreviation of a day at its
// start, whole and after a blank, in full.
TEST(DateAbbreviations, SaidInFullAfterADayInWords) {
  const struct {
    const char* language;
    const char* typed;
    const char* said;
  } kCases[] = {
      {"lt", " d.", " diena"},
      {"lt-lt", " d., pirmadienis", " diena, pirmadienis"},
      {"lt", " dienos", " dienos"},
      {"lt", " d", " d"},
      {"lt", "d.", "d."},
      {"lt", " m.", " m."},
      {"lt", "", ""},
      {"ru", " d.", " d."},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WithDayAbbreviationSaid(c.typed, c.language), c.said) << c.language << c.typed;
  }
}

// The words a voice is given: Windows' long date for a Russian voice in an
// American region (the sentence as it stands), and a date typed in a Russian
// one.
TEST(DateAbbreviations, InTheWordsOfAVoice) {
  dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  Sentence windows{"15:05, понедельник, 14 декабря 2026 г.", {}, &us};
  EXPECT_EQ(Words(windows, "ru-ru"), "15:05, понедельник, 14 декабря 2026 года");
  EXPECT_EQ(Words(windows, "en-us").find("года"), std::string::npos);
  dates::RegionalSettings ru = us;
  ru.cldr_locale = "ru_RU.UTF-8";
  Sentence typed{"Сегодня 14 декабря 2026 г.", {}, &ru};
  // The year before its noun is an ordinal, as natives say it.
  EXPECT_NE(Words(typed, "ru").find("две тысячи двадцать шестого года"), std::string::npos)
      << Words(typed, "ru");
}

}  // namespace
}  // namespace quenvik::spoken
