#include "announce/announce.h"

#include <gtest/gtest.h>
#include <locale.h>

#include "dates/failure.h"
#include "tests/support/recording_engine.h"
#include "voice/voice.h"

namespace quenvik::modQuenvik {
namespace {

using dates::DateTime;
using testing::Recording;

static_assert(noexcept(Announce(std::declval<std::string&>(), std::declval<const dates::Clock&>(),
                                std::declval<const dates::RegionalSettings&>(),
                                std::declval<modVoices::Voice&>())));

const DateTime kNow = DateTime::FromCivil(2003, 1, 20, 15, 5, 0);  // a Monday
const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
constexpr const char* kDefault = "It's 3:05 pm on Monday, 1/20/2003.";
constexpr const char* kQuotedDefault = "\"It's 3:05 pm on Monday, 1/20/2003.\"";
constexpr const char* kFailure = "The date and time cannot be spoken.";

class AnnounceTest : public ::testing::Test {
 protected:
  void SetUp() override { voice_.InitVoice(testing::RecordingFactory(r_), ""); }

  // Announces `text` and returns the one sentence spoken.
  std::string Say(std::string text, Outcome* outcome = nullptr) {
    r_->spoken.clear();
    const dates::FixedClock clock(kNow);
    const Outcome o = Announce(text, clock, kUs, voice_);
    if (outcome != nullptr) *outcome = o;
    EXPECT_EQ(r_->spoken.size(), 1u) << "exactly one sentence per run";
    return r_->spoken.empty() ? "" : r_->spoken.back();
  }

  std::shared_ptr<Recording> r_ = std::make_shared<Recording>();
  modVoices::Voice voice_;
};

TEST_F(AnnounceTest, Commands) {
  const struct {
    const char* text;
    std::string sentence;
  } kCases[] = {
      {"", kDefault},
      {"n", kDefault},
      {"no", kDefault},
      {"\xc3\xa9\xc3\xa9", kDefault},  // two characters, four bytes
      {"now", kQuotedDefault},
      {"now \"\"", kQuotedDefault},
      {"nowadays", kQuotedDefault},
      {"now \"<h:mm>\"", "15:05"},
      // A quote written twice is one quote of the argument: literal text in a
      // tag, plain text outside one.
      {"now \"It is <h:mm am/pm> \"\"sharp\"\"\"", "It is 3:05 pm \"sharp\""},
      {"now \"<h\"\" h \"\"nn>\"", "15 h 05"},
      {"cus \"<d> \"\"\" \"1/22/2003\"", "22 \""},
      {"now \"a \"\"b\"", "a \"b"},
      {"now \"a \"\"b", kQuotedDefault},  // never closed: no template
      {"now\"<dddd>\"", "Monday"},
      {"now \"no tags at all\"", "no tags at all"},
      {"now \"<>\"", "1/20/2003 3:05:00 PM"},  // the empty pattern: the general date
      {"unt \"<d> days\" \"1/25/2003\"", "5 days"},
      {"unt \"<d>\" \"1/15/2003\"", "-5"},
      {"sin \"<d>\" \"1/15/2003\"", "5"},
      {"sin \"<yyyy> <m> <h>\" \"1/20/2003 3:00 PM\"", "0 0 0"},
      {"until \"<ww> weeks\" \"12/25/2003\"", "48 weeks"},
      {"unt \"\" \"1/25/2003\"", ""},
      {"unt \"no tags\" \"1/1/2004\"", "no tags"},
      {"cus \"<dddd>\" \"1/20/2003\"", "Monday"},
      {"custom \"<mmmm d>\" \"Jan 6\"", "January 6"},  // no year: the current one
      {"cus \"\" \"1/20/2003\"", ""},
      {"cus \"<d>\" \"1/20/2003\" \"7/4/1999\" \"", "20"},  // only the first two count
      {"abo", "Quenvik, Version 2.0.0. Written by the Quenvik project. You may pass it on freely."},
      {"about \"<x>\" \"nonsense\"",
       "Quenvik, Version 2.0.0. Written by the Quenvik project. You may pass it on freely."},
  };
  for (const auto& c : kCases) {
    Outcome outcome{};
    EXPECT_EQ(Say(c.text, &outcome), c.sentence) << c.text;
    EXPECT_EQ(outcome, Outcome::kSpoken) << c.text;
  }
}

TEST_F(AnnounceTest, FailureSentence) {
  for (const char* text : {
           "Now",
           " now",
           "xyz",
           "\xc3\xa9\xc3\xa9\xc3\xa9",     // codes are exact
           "cus \"<dddd>\"",               // no date text
           "cus \"<dddd>\" \"\"",          // empty date text
           "unt \"no tags\" \"garbage\"",  // converted even without tags
           "sin \"<d>\" \"2/30/2003\"",
           "unt \"<x>\" \"1/1/2004\"",  // unknown interval
           "unt \"<>\" \"1/1/2004\"",   // empty interval
           "unt \"<d> <yy>\" \"1/1/2004\"",
           "now \"<d;m;y;q;w>\"",  // a rejected pattern: nothing of the sentence is spoken
           "cus \"<d>\" \"7/4/1999",
       }) {
    Outcome outcome{};
    EXPECT_EQ(Say(text, &outcome), kFailure) << text;
    EXPECT_EQ(outcome, Outcome::kFailureSpoken) << text;
  }
}

TEST_F(AnnounceTest, TagScanning) {
  const struct {
    const char* tmpl;
    const char* sentence;
  } kCases[] = {
      {"a <h b", "a <h b"},  // no ">" after the "<": unchanged from there
      {"<h> and <h", "15 and <h"},
      {"a > <h> >", "a > 15 >"},                     // a lone ">" passes
      {"<d<h>!", "20<15!"},                          // the second "<" is part of the content
      {"<\\<h>>", "15"},                             // a replacement that completes a tag
      {"x<\\<\\<h>>>", "x151/20/2003 3:05:00 pm>"},  // "<15" is a text pattern
      {"<d>\xc3\xa9<m>",
       "20\xc3\xa9"
       "1"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ExpandFormatTags(c.tmpl, kNow, kUs), c.sentence) << c.tmpl;
  }
  EXPECT_EQ(
      ExpandDifferenceTags("<d> days, <h> hours <<d", kNow, DateTime::FromCivil(2003, 1, 22), kUs),
      "2 days, 33 hours <<d");
}

TEST_F(AnnounceTest, UntilAndSinceSignsFollowTheDate) {
  for (const char* code : {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"}) {
    const std::string tmpl = std::string("<") + code + ">";
    for (const char* date : {"1/20/2003 3:06 PM", "1/21/2003", "7/4/2050", "1/1/9999"}) {
      EXPECT_GE(std::stoll(Say("unt \"" + tmpl + "\" \"" + date + "\"")), 0) << code << date;
      EXPECT_LE(std::stoll(Say("sin \"" + tmpl + "\" \"" + date + "\"")), 0) << code << date;
    }
    for (const char* date : {"1/20/2003 3:04 PM", "1/19/2003", "7/4/1776", "1/1/100"}) {
      EXPECT_LE(std::stoll(Say("unt \"" + tmpl + "\" \"" + date + "\"")), 0) << code << date;
      EXPECT_GE(std::stoll(Say("sin \"" + tmpl + "\" \"" + date + "\"")), 0) << code << date;
    }
    EXPECT_EQ(Say("unt \"" + tmpl + "\" \"1/20/2003 3:05 PM\""), "0");
  }
}

// Weeks counted by `ww` start on the region's first day: a Sunday in the
// United States, a Monday in Germany, France and Britain.
TEST(WeekCounts, StartOnTheRegionsFirstDay) {
  dates::RegionalSettings monday_first = kUs;
  monday_first.first_day_of_week = 2;
  dates::RegionalSettings unset = kUs;
  unset.first_day_of_week = 0;  // no week data: Sunday, as the runtime counts
  const struct {
    DateTime first, second;
    int sunday_weeks, monday_weeks;
  } kCases[] = {
      // Saturday 12 to Sunday 13 December 2026, Sunday to Monday 14
      {DateTime::FromCivil(2026, 12, 12, 23, 59), DateTime::FromCivil(2026, 12, 13), 1, 0},
      {DateTime::FromCivil(2026, 12, 13, 23, 59), DateTime::FromCivil(2026, 12, 14), 0, 1},
      // a whole week from a Sunday, and from a Monday
      {DateTime::FromCivil(2026, 12, 13), DateTime::FromCivil(2026, 12, 19, 23), 0, 1},
      {DateTime::FromCivil(2026, 12, 14), DateTime::FromCivil(2026, 12, 20, 23), 1, 0},
      {DateTime::FromCivil(2026, 12, 13), DateTime::FromCivil(2026, 12, 20), 1, 1},
      {DateTime::FromCivil(2026, 12, 14), DateTime::FromCivil(2026, 12, 21), 1, 1},
      // across the year: Sunday 27 December 2026 to Monday 4 January 2027
      {DateTime::FromCivil(2026, 12, 27), DateTime::FromCivil(2027, 1, 4), 1, 2},
  };
  for (const auto& c : kCases) {
    const auto count = [&](const dates::RegionalSettings& rs, const DateTime& a,
                           const DateTime& b) {
      return std::stoi(ExpandDifferenceTags("<ww>", a, b, rs));
    };
    EXPECT_EQ(count(kUs, c.first, c.second), c.sunday_weeks) << dates::ToIsoString(c.first);
    EXPECT_EQ(count(unset, c.first, c.second), c.sunday_weeks) << dates::ToIsoString(c.first);
    EXPECT_EQ(count(monday_first, c.first, c.second), c.monday_weeks)
        << dates::ToIsoString(c.first);
    EXPECT_EQ(count(monday_first, c.second, c.first), -c.monday_weeks)
        << dates::ToIsoString(c.first);
  }
}

TEST_F(AnnounceTest, LongTemplates) {
  std::string tmpl, expected;
  for (int i = 0; i < 10000; ++i) {
    tmpl += "at <h:nn> ";
    expected += "at 15:05 ";
  }
  EXPECT_TRUE(Say("now \"" + tmpl + "\"") == expected);
  // Each round renders a text that opens the next tag, which the next ">"
  // closes: the work grows with the square of the length, so it is cut off
  // with the failure sentence.
  std::string nested = "now \"<";
  for (int i = 0; i < 20000; ++i) nested += "c<";
  nested += std::string(20000, '>') + "\"";
  EXPECT_EQ(Say(nested), kFailure);
}

// Whole runs in a locale: its regional settings, the language of its voice,
// a fixed moment.
struct LocaleRun {
  const char* locale;
  const char* language;
  DateTime moment;
  const char* text;
  const char* words;
};

TEST_F(AnnounceTest, WordsOfWholeRuns) {
  const LocaleRun kRuns[] = {
      {"en_GB.UTF-8", "en", DateTime::FromCivil(2003, 2, 1, 9, 30), "",
       "It's nine thirty AM on Saturday, the first of February, two thousand and three."},
      {"en_US.UTF-8", "en-us", DateTime::FromCivil(2003, 2, 1, 1, 0), "now \"It's <h:mm>.\"",
       "It's one o'clock."},
      {"en_US.UTF-8", "en-us", DateTime::FromCivil(2003, 2, 1, 15, 0, 20), "now \"<h:mm:ss>\"",
       "fifteen hundred hours and twenty seconds"},
      {"de_DE.UTF-8", "de", DateTime::FromCivil(2003, 1, 20, 9, 30), "",
       "Es ist neun Uhr dreißig am Montag, dem zwanzigsten Januar zweitausenddrei."},
      {"de_DE.UTF-8", "de", kNow, "cus \"Am <d. mmmm> hat sie Geburtstag.\" \"2003-01-20\"",
       "Am zwanzigsten Januar hat sie Geburtstag."},
      {"de_DE.UTF-8", "de", kNow, "now \"Es ist 15:05 Uhr.\"", "Es ist fünfzehn Uhr fünf."},
      {"fr_FR.UTF-8", "fr", DateTime::FromCivil(2003, 1, 20, 21, 0), "now \"Il est <h> heures.\"",
       "Il est vingt et une heures."},
      {"fr_FR.UTF-8", "fr", kNow, "now \"Il est 15h05.\"", "Il est quinze heures cinq."},
      {"fr_FR.UTF-8", "fr-be", kNow, "cus \"<d mmmm yyyy>\" \"1990-07-01\"",
       "premier juillet mille neuf cent nonante"},
      {"fr_FR.UTF-8", "fr", DateTime::FromCivil(2003, 1, 20, 9, 30), "",
       "Il est neuf heures trente, le lundi vingt janvier deux mille trois."},
  };
  for (const LocaleRun& run : kRuns) {
    r_->language = run.language;
    r_->spoken.clear();
    std::string text = run.text;
    EXPECT_EQ(Announce(text, dates::FixedClock(run.moment),
                       dates::RegionalSettings::FromLocale(run.locale), voice_),
              Outcome::kSpoken)
        << run.locale << " " << run.text;
    ASSERT_EQ(r_->spoken.size(), 1u);
    EXPECT_EQ(r_->spoken[0], run.words) << run.locale << " " << run.text;
  }
}

// German and French voices hear the built-in texts in their language; every
// other voice hears them in English.
TEST_F(AnnounceTest, BuiltInSentencesInTheVoicesLanguage) {
  const struct {
    const char* language;
    const BuiltInTexts* texts;
  } kCases[] = {
      {"de", &kGermanTexts},   {"de-at", &kGermanTexts},  {"DE-CH", &kGermanTexts},
      {"fr", &kFrenchTexts},   {"fr-be", &kFrenchTexts},  {"fr-ch", &kFrenchTexts},
      {"", &kEnglishTexts},    {"en", &kEnglishTexts},    {"en-us", &kEnglishTexts},
      {"pt", &kEnglishTexts},  {"d", &kEnglishTexts},     {"fra", &kEnglishTexts},
      {"deu", &kEnglishTexts}, {"fr_FR", &kEnglishTexts}, {"-de", &kEnglishTexts},
  };
  for (const auto& c : kCases) EXPECT_EQ(&BuiltInTextsFor(c.language), c.texts) << c.language;

  // A voice of another language, and one whose language is unknown: the
  // first has the English sentences said by an English voice, in English words.
  for (const char* language : {"", "pt"}) {
    r_->language = language;
    const std::string in = *language == '\0' ? "" : "en";
    EXPECT_EQ(Say("abo"),
              "Quenvik, Version 2.0.0. Written by the Quenvik project. You may pass "
              "it on freely.");
    EXPECT_EQ(r_->spoken_in.back(), in);
    EXPECT_EQ(Say("xyz"), kFailure);
    EXPECT_EQ(r_->spoken_in.back(), in);
    if (in.empty()) {
      EXPECT_EQ(Say(""), kDefault);
      EXPECT_EQ(r_->spoken_in.back(), in);
    }
    // A template of the user's own is the voice's.
    EXPECT_EQ(Say("now \"<h:mm>\""), "15:05");
    EXPECT_EQ(r_->spoken_in.back(), "");
  }
  // One language per sentence: the default sentence of a voice of another
  // language than the region's is the voice's, names and words, said by it.
  const struct {
    const char* language;
    const char* locale;  // that must be installed
    const char* words;
  } kOwnLanguage[] = {
      {"pt", "pt_PT.UTF-8", "São quinze e cinco, segunda, vinte de janeiro de dois mil e três"},
      {"es", "es_ES.UTF-8", "Son las quince y cinco, lunes, veinte de enero de dos mil tres"},
      {"de", "de_DE.UTF-8",
       "Es ist fünfzehn Uhr fünf am Montag, dem zwanzigsten Januar zweitausenddrei."},
  };
  for (const auto& c : kOwnLanguage) {
    locale_t loc = newlocale(LC_TIME_MASK, c.locale, static_cast<locale_t>(nullptr));
    ASSERT_NE(loc, static_cast<locale_t>(nullptr))
        << c.locale << " is not installed: install locales-all (scripts/deps.sh)";
    freelocale(loc);
    r_->language = c.language;
    EXPECT_EQ(Say(""), c.words) << c.language;
    EXPECT_EQ(r_->spoken_in.back(), "") << c.language;
  }
  r_->language = "de";
  EXPECT_EQ(Say("abo"),
            "Quenvik, Version 2.0.0. Geschrieben vom Quenvik-Projekt. Sie dürfen es frei "
            "weitergeben.");
  EXPECT_EQ(Say("xyz"), "Datum und Uhrzeit können nicht angesagt werden.");
  EXPECT_EQ(Say("cus \"<d>\""), "Datum und Uhrzeit können nicht angesagt werden.");
  r_->language = "fr-be";
  EXPECT_EQ(Say("about"),
            "Quenvik, version 2.0.0. Écrit par le projet Quenvik. Vous pouvez le transmettre "
            "librement.");
  EXPECT_EQ(Say("Now"), "La date et l'heure ne peuvent pas être annoncées.");
}

// The default templates as the text output prints them, with and without
// their quote characters.
TEST_F(AnnounceTest, DefaultTemplatesInGermanAndFrench) {
  const DateTime moment = DateTime::FromCivil(2003, 1, 20, 9, 30);
  const dates::RegionalSettings de = dates::RegionalSettings::FromLocale("de_DE.UTF-8");
  const dates::RegionalSettings fr = dates::RegionalSettings::FromLocale("fr_FR.UTF-8");
  EXPECT_EQ(ExpandFormatTags(std::string(kGermanTexts.default_template), moment, de),
            "Es ist 9:30 Uhr am Montag, dem 20. Januar 2003.");
  EXPECT_EQ(ExpandFormatTags(std::string(kFrenchTexts.default_template), moment, fr),
            "Il est 9 h 30, le lundi 20 janvier 2003.");
  // "now" and a short text both take the language's template; "now" with its
  // quotes, which the French template's own quotes do not confuse.
  r_->language = "fr";
  for (const char* text : {"", "no", "now", "now \"\""}) {
    r_->spoken.clear();
    std::string t = text;
    EXPECT_EQ(Announce(t, dates::FixedClock(moment), fr, voice_), Outcome::kSpoken) << text;
    ASSERT_EQ(r_->spoken.size(), 1u);
    const std::string words = "Il est neuf heures trente, le lundi vingt janvier deux mille trois.";
    EXPECT_EQ(r_->spoken[0], std::string(text).starts_with("now") ? "\"" + words + "\"" : words)
        << text;
  }
}

TEST_F(AnnounceTest, NothingSpokenWithoutAVoice) {
  r_->fail_create = true;
  modVoices::Voice silent;
  silent.InitVoice(testing::RecordingFactory(r_), "");
  std::string text = "now";
  EXPECT_EQ(Announce(text, dates::FixedClock(kNow), kUs, silent), Outcome::kNothingSpoken);
}

}  // namespace
}  // namespace quenvik::modQuenvik
