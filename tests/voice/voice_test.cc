/*
 * Tests Voice against an engine from RecordingFactory. The shared Recording both scripts that
 * engine (its voices, its language and its failure switches) and logs what the engine selected and
 * spoke. Each test calls InitVoice and then SayText, and checks the Recording together with
 * Voice's accessors. Table-driven cases build a new Recording and a local Voice for each row
 * instead of reusing the fixture's voice_.
 */
#include "voice/voice.h"

#include <gtest/gtest.h>

#include "tests/support/recording_engine.h"

namespace quenvik::modVoices {
namespace {

using testing::Recording;
using testing::RecordingFactory;

// These compile-time checks require the three calls to be noexcept, so engine failures must come
// back as results (false and LastFailure) rather than as exceptions.
static_assert(noexcept(std::declval<Voice&>().InitVoice(
    std::declval<const engines::EngineFactory&>(), std::declval<const std::string&>())));
static_assert(noexcept(std::declval<Voice&>().SayText(std::declval<const std::string&>())));
static_assert(noexcept(std::declval<Voice&>().SayText(std::declval<const spoken::Sentence&>())));

class VoiceTest : public ::testing::Test {
 protected:
  // r_ is shared with the engine that RecordingFactory builds, so setting its fields before
  // InitVoice decides how that engine behaves.
  std::shared_ptr<Recording> r_ = std::make_shared<Recording>();
  Voice voice_;
};

TEST_F(VoiceTest, SelectionByDescription) {
  const struct {
    std::vector<std::string> voices;
    std::string preferred;
    std::vector<std::size_t> selected;
  } kCases[] = {
      {{}, "", {}},                                // no voices: the default stays
      {{"Alto", "Bass"}, "", {}},                  // empty name, no empty description
      {{"Alto", "", "Bass"}, "", {}},              // nor an empty description: the default stays
      {{"Alto", "Bass", "Alto"}, "Alto", {0, 2}},  // every match is taken: the last wins
      {{"Alto", "Bass"}, "alto", {}},              // exact case
      {{"Alto", "Bass"}, "Alt", {}},               // whole description
  };
  for (const auto& c : kCases) {
    // A new Recording for each row keeps the selections and speech of earlier rows out of the
    // comparison.
    r_ = std::make_shared<Recording>();
    r_->voices = c.voices;
    Voice voice;
    voice.InitVoice(RecordingFactory(r_), c.preferred);
    EXPECT_EQ(r_->selected, c.selected) << c.preferred;
    EXPECT_EQ(voice.PreferredSelected(), !c.selected.empty()) << c.preferred;
    // Whether or not a voice was selected, speaking still succeeds.
    EXPECT_TRUE(voice.SayText("x"));
  }
}

TEST_F(VoiceTest, AFailureInTheWalkKeepsTheSelectionSoFar) {
  r_->voices = {"A", "B", "A"};
  r_->fail_on_list_call = 3;  // the second match asks for the list again and fails
  voice_.InitVoice(RecordingFactory(r_), "A");
  // Only index 0 was selected before the failing list call, and that selection is kept.
  EXPECT_EQ(r_->selected, std::vector<std::size_t>{0});
  EXPECT_TRUE(voice_.SayText("still speaks"));
  EXPECT_EQ(r_->spoken, std::vector<std::string>{"still speaks"});
}

TEST_F(VoiceTest, AFailedSelectionEndsTheWalk) {
  r_->voices = {"A", "A"};
  r_->fail_select = true;
  voice_.InitVoice(RecordingFactory(r_), "A");
  EXPECT_TRUE(r_->selected.empty());
  // The walk stops at the failed select, so the second "A" is never selected.
  EXPECT_EQ(r_->list_calls, 2);
}

TEST_F(VoiceTest, NoVoiceMeansSilence) {
  r_->fail_create = true;
  voice_.InitVoice(RecordingFactory(r_), "");
  EXPECT_FALSE(voice_.SayText("nobody hears this"));
  EXPECT_EQ(voice_.LastFailure(), "create");
  EXPECT_EQ(voice_.Language(), "");
  EXPECT_TRUE(r_->spoken.empty());
}

TEST_F(VoiceTest, SpeakingFailuresAreSwallowedAndEmptyTextIsSpoken) {
  voice_.InitVoice(RecordingFactory(r_), "");
  EXPECT_TRUE(voice_.SayText(""));
  EXPECT_EQ(r_->spoken, std::vector<std::string>{""});
  r_->fail_speak = true;
  EXPECT_FALSE(voice_.SayText("lost"));
  EXPECT_EQ(voice_.LastFailure(), "speak");
}

TEST_F(VoiceTest, TheEngineIsGivenTheWordsForItsLanguage) {
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  spoken::Sentence sentence;
  sentence.text = "Es ist 15:05 Uhr.";
  // Offset 7 and length 5 cover "15:05" in the text; this span is the part reworded for each
  // engine language.
  sentence.tags = {{7, 5, dates::DateTime::FromCivil(2003, 1, 20, 15, 5), "h:mm"}};
  // The sentence holds only a pointer, so us must outlive each SayText call below.
  sentence.settings = &us;
  const struct {
    const char* language;
    const char* words;
  } kCases[] = {
      {"de", "Es ist fünfzehn Uhr fünf."},
      {"en-us", "Es ist fifteen oh five Uhr."},
      {"", "Es ist 15:05 Uhr."},  // the text output: the sentence unchanged
  };
  for (const auto& c : kCases) {
    r_ = std::make_shared<Recording>();
    r_->language = c.language;
    Voice voice;
    voice.InitVoice(RecordingFactory(r_), "");
    EXPECT_TRUE(voice.SayText(sentence));
    EXPECT_EQ(r_->spoken, std::vector<std::string>{c.words}) << c.language;
  }
}

}  // namespace
}  // namespace quenvik::modVoices
