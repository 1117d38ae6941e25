#include "engines/text_engine.h"

#include "engines/standard_output.h"

namespace quenvik::engines {
namespace {

class TextEngine final : public VoiceEngine {
 public:
  std::vector<std::string> ListVoices() override { return {}; }
  void SelectVoice(std::size_t) override { throw EngineError("text output has no voices"); }
  std::string Language() const override { return {}; }
  void Speak(const std::string& text) override {
    if (!WriteLine(Stream::kOutput, text)) throw EngineError("standard output cannot be written");
  }
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeTextEngine() { return std::make_unique<TextEngine>(); }

}  // namespace quenvik::engines
