#include "engines/text_engine.h"

#include "engines/standard_output.h"

namespace quenvik::engines {
namespace {

class TextEngine final : public VoiceEngine {
 public:
  std::vector<std::string> ListVoices() override { return {}; }
  void SelectVoice(std::size_t) override { throw EngineError("text output has no voices"); }
  std::string Language() const override { return {}; }
  void Speak(const std::string& text) override { SpeakLine(text); }
};

class WordsEngine final : public VoiceEngine {
 public:
  explicit WordsEngine(std::unique_ptr<VoiceEngine> voice) : voice_(std::move(voice)) {}
  std::vector<std::string> ListVoices() override { return voice_->ListVoices(); }
  void SelectVoice(std::size_t index) override { voice_->SelectVoice(index); }
  std::string Language() const override { return voice_->Language(); }
  void Speak(const std::string& words) override { SpeakLine(words); }

 private:
  std::unique_ptr<VoiceEngine> voice_;
};

}  // namespace

void SpeakLine(const std::string& line) {
  if (!WriteLine(Stream::kOutput, line)) throw EngineError("standard output cannot be written");
}

std::unique_ptr<VoiceEngine> MakeWordsEngine(std::unique_ptr<VoiceEngine> voice) {
  return std::make_unique<WordsEngine>(std::move(voice));
}

std::unique_ptr<VoiceEngine> MakeTextEngine() { return std::make_unique<TextEngine>(); }

}  // namespace quenvik::engines
