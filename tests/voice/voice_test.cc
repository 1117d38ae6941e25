#include "voice/voice.h"

#include <gtest/gtest.h>

#include "tests/support/recording_engine.h"

namespace quenvik::modVoices {
namespace {

using testing::Recording;
using testing::RecordingFactory;

static_assert(noexcept(InitVoice(std::declval<const engines::EngineFactory&>(),
                                 std::declval<const std::string&>())));
static_assert(noexcept(SayText(std::declval<const std::string&>())));

class Voice : public ::testing::Test {
 protected:
  void TearDown() override { ReleaseVoice(); }
  std::shared_ptr<Recording> r_ = std::make_shared<Recording>();
};

TEST_F(Voice, SelectionByDescription) {
  const struct {
    std::vector<std::string> voices;
    std::string preferred;
    std::vector<std::size_t> selected;
  } kCases[] = {
      {{}, "", {}},                                // no voices: the default stays
      {{"Alto", "Bass"}, "", {}},                  // empty name, no empty description
      {{"Alto", "", "Bass"}, "", {1}},             // an empty description matches it
      {{"Alto", "Bass", "Alto"}, "Alto", {0, 2}},  // every match is taken: the last wins
      {{"Alto", "Bass"}, "alto", {}},              // exact case
      {{"Alto", "Bass"}, "Alt", {}},               // whole description
  };
  for (const auto& c : kCases) {
    r_ = std::make_shared<Recording>();
    r_->voices = c.voices;
    InitVoice(RecordingFactory(r_), c.preferred);
    EXPECT_EQ(r_->selected, c.selected) << c.preferred;
    EXPECT_TRUE(SayText("x"));
    ReleaseVoice();
  }
}

TEST_F(Voice, AFailureInTheWalkKeepsTheSelectionSoFar) {
  r_->voices = {"A", "B", "A"};
  r_->fail_on_list_call = 3;  // the second match asks for the list again and fails
  InitVoice(RecordingFactory(r_), "A");
  EXPECT_EQ(r_->selected, std::vector<std::size_t>{0});
  EXPECT_TRUE(SayText("still speaks"));
  EXPECT_EQ(r_->spoken, std::vector<std::string>{"still speaks"});
}

TEST_F(Voice, AFailedSelectionEndsTheWalk) {
  r_->voices = {"A", "A"};
  r_->fail_select = true;
  InitVoice(RecordingFactory(r_), "A");
  EXPECT_TRUE(r_->selected.empty());
  EXPECT_EQ(r_->list_calls, 2);
}

TEST_F(Voice, NoVoiceMeansSilence) {
  r_->fail_create = true;
  InitVoice(RecordingFactory(r_), "");
  EXPECT_FALSE(SayText("nobody hears this"));
  EXPECT_TRUE(r_->spoken.empty());
}

TEST_F(Voice, SpeakingFailuresAreSwallowedAndEmptyTextIsSpoken) {
  InitVoice(RecordingFactory(r_), "");
  EXPECT_TRUE(SayText(""));
  EXPECT_EQ(r_->spoken, std::vector<std::string>{""});
  r_->fail_speak = true;
  EXPECT_FALSE(SayText("lost"));
}

}  // namespace
}  // namespace quenvik::modVoices
