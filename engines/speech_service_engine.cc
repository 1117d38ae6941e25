#include "engines/speech_service_engine.h"

#include <utility>

#include "engines/espeak_engine.h"
#include "sound/audio_sink.h"
#include "sound/speech_service.h"

namespace quenvik::engines {
namespace {

class SpeechServiceEngine final : public VoiceEngine {
 public:
  SpeechServiceEngine(std::unique_ptr<VoiceEngine> voice,
                      std::unique_ptr<sound::SpeechService> service)
      : voice_(std::move(voice)), service_(std::move(service)) {}

  std::vector<std::string> ListVoices() override { return voice_->ListVoices(); }
  void SelectVoice(std::size_t index) override { voice_->SelectVoice(index); }
  std::string Language() const override { return voice_->Language(); }

  void Speak(const std::string& words) override {
    try {
      service_->Say(WithoutControls(words), voice_->Language());
    } catch (const sound::SoundError& e) {
      throw EngineError(e.what());
    }
  }

 private:
  std::unique_ptr<VoiceEngine> voice_;  // chooses the language; says nothing
  std::unique_ptr<sound::SpeechService> service_;
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeSpeechServiceEngine(const std::string& language,
                                                     const SoundSettings& sound) {
  auto voice = MakeEspeakTextEngine(language, EspeakText::kWords);
  sound::SpeechSettings settings;
  if (sound.volume_given) settings.volume = sound.volume;
  if (sound.rate_given) settings.rate = sound.rate;
  try {
    return std::make_unique<SpeechServiceEngine>(std::move(voice),
                                                 sound::MakeSpeechDispatcher("quenvik", settings));
  } catch (const sound::SoundError& e) {
    throw EngineError(e.what());
  }
}

}  // namespace quenvik::engines
