#include "engines/text_engine.h"

#include <cstdio>

namespace quenvik::engines {
namespace {

class TextEngine final : public VoiceEngine {
 public:
  std::vector<std::string> ListVoices() override { return {}; }
  void SelectVoice(std::size_t) override { throw EngineError("text output has no voices"); }
  std::string Language() const override { return {}; }
  void Speak(const std::string& text) override {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fputc('\n', stdout) == EOF || std::fflush(stdout) != 0) {
      throw EngineError("standard output cannot be written");
    }
  }
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeTextEngine() { return std::make_unique<TextEngine>(); }

}  // namespace quenvik::engines
