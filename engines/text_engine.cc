/*
 * Engines that print instead of speak. TextEngine has no voices and no language. PrintingEngine
 * forwards listing, selection and language to the engine it wraps, and reports through TakesWords
 * whether it wants words or the written sentence. Both print through SpeakLine, which puts the
 * text on one line and throws EngineError when standard output fails.
 */
#include "engines/text_engine.h"

#include "engines/standard_output.h"
#include "text/shown_text.h"

namespace quenvik::engines {
namespace {

class TextEngine final : public VoiceEngine {
 public:
  std::vector<std::string> ListVoices() override { return {}; }
  // The voice list is always empty, so every index is refused.
  void SelectVoice(std::size_t) override { throw EngineError("text output has no voices"); }
  std::string Language() const override { return {}; }
  void Speak(const std::string& text) override { SpeakLine(text); }
};

// Chooses its voice through another engine, and prints what it is given.
class PrintingEngine final : public VoiceEngine {
 public:
  PrintingEngine(std::unique_ptr<VoiceEngine> voice, bool words)
      : voice_(std::move(voice)), words_(words) {}
  std::vector<std::string> ListVoices() override { return voice_->ListVoices(); }
  void SelectVoice(std::size_t index) override { voice_->SelectVoice(index); }
  std::string Language() const override { return voice_->Language(); }
  // Fixed by the factory that built it: true for MakeWordsEngine, false for MakeSentenceEngine.
  // The wrapped engine's own TakesWords is not consulted.
  bool TakesWords() const override { return words_; }
  void Speak(const std::string& text) override { SpeakLine(text); }

 private:
  std::unique_ptr<VoiceEngine> voice_;
  bool words_;
};

}  // namespace

void SpeakLine(const std::string& line) {
  if (!WriteLine(Stream::kOutput, text::OneLine(line)))
    throw EngineError("standard output cannot be written");
}

std::unique_ptr<VoiceEngine> MakeWordsEngine(std::unique_ptr<VoiceEngine> voice) {
  return std::make_unique<PrintingEngine>(std::move(voice), true);
}

std::unique_ptr<VoiceEngine> MakeSentenceEngine(std::unique_ptr<VoiceEngine> voice) {
  return std::make_unique<PrintingEngine>(std::move(voice), false);
}

std::unique_ptr<VoiceEngine> MakeTextEngine() { return std::make_unique<TextEngine>(); }

}  // namespace quenvik::engines
