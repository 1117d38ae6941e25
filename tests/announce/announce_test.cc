#include "announce/announce.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(ExpandDifferenceTags("<d> days, <h> hours <<d", kNow, DateTime::FromCivil(2003, 1, 22)),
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

// A British English voice at 09:30 on Saturday 1 February 2003: the default
// template writes the month first, yet the voice hears the date the British way.
TEST_F(AnnounceTest, DayFirstRegionHearsTheDateFromItsValue) {
  dates::RegionalSettings gb = kUs;
  gb.order = dates::DateOrder::kDayMonthYear;
  gb.short_date = "dd/mm/yyyy";
  r_->language = "en";
  std::string text;
  EXPECT_EQ(Announce(text, dates::FixedClock(DateTime::FromCivil(2003, 2, 1, 9, 30)), gb, voice_),
            Outcome::kSpoken);
  ASSERT_EQ(r_->spoken.size(), 1u);
  EXPECT_EQ(r_->spoken[0],
            "It's nine thirty A M on Saturday, the first of February, two thousand and three.");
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
