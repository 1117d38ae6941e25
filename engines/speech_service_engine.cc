/*
 * Wraps an inner voice engine around the desktop speech service. Voice listing, selection and
 * language pass to the inner engine, which never speaks. Speak plays the optional chime once, then
 * hands the words to the service in the inner engine's current language. The factory builds the
 * inner engine in words mode and passes on only the volume and rate that were given. The service's
 * SoundError comes out as EngineError.
 */
#include "engines/speech_service_engine.h"

#include <optional>
#include <utility>

#include "chime/chime.h"
#include "engines/espeak_engine.h"
#include "sound/audio_sink.h"
#include "sound/speech_service.h"
#include "sound/told_line.h"

namespace quenvik::engines {
namespace {

class SpeechServiceEngine final : public VoiceEngine {
 public:
  SpeechServiceEngine(std::unique_ptr<VoiceEngine> voice,
                      std::unique_ptr<sound::SpeechService> service,
                      std::optional<chime::Sound> chime, int volume)
      : voice_(std::move(voice)),
        service_(std::move(service)),
        chime_(std::move(chime)),
        volume_(volume) {}

  std::vector<std::string> ListVoices() override { return voice_->ListVoices(); }
  void SelectVoice(std::size_t index) override { voice_->SelectVoice(index); }
  std::string Language() const override { return voice_->Language(); }

  void Speak(const std::string& words) override {
    PlayChime();
    try {
      // The language is read from the inner engine on every call, so a SelectVoice made earlier
      // changes what the service is told.
      service_->Say(WithoutControls(words), voice_->Language());
    } catch (const sound::SoundError& e) {
      // Only SoundError is converted here; other exceptions from the service pass through
      // unchanged.
      throw EngineError(e.what());
    }
  }

 private:
  // speech-dispatcher plays no sound of ours: the chime goes through the
  // sound server (or device) as with device output, before the sentence is
  // queued. One that cannot be played is said, and the sentence goes on.
  void PlayChime() {
    if (!chime_) return;
    // The chime is moved out and the optional emptied before playing, so it sounds at most once
    // per engine, on the first Speak, even if playing fails.
    const chime::Sound chime = std::move(*chime_);
    chime_.reset();
    try {
      const chime::Sound converted = chime::Converted(chime, chime.sample_rate, volume_);
      auto sink = sound::MakeDeviceSink("Quenvik");
      sink->Start(converted.sample_rate);
      sink->Write(converted.samples);
      sink->Finish();
    } catch (const std::exception& e) {
      // Any std::exception, including sink failures, is reported as a line and swallowed, so the
      // sentence is still sent.
      sound::TellLine(std::string("the chime was not played: ") + e.what());
    }
  }

  std::unique_ptr<VoiceEngine> voice_;  // chooses the language; says nothing
  std::unique_ptr<sound::SpeechService> service_;
  std::optional<chime::Sound> chime_;
  int volume_;
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeSpeechServiceEngine(const std::string& language,
                                                     const SoundSettings& sound) {
  try {
    auto voice = MakeEspeakTextEngine(language, EspeakText::kWords);
    sound::SpeechSettings settings;
    // Fields not set keep the SpeechSettings defaults; sound.volume still goes to the chime either
    // way.
    if (sound.volume_given) settings.volume = sound.volume;
    if (sound.rate_given) settings.rate = sound.rate;
    return std::make_unique<SpeechServiceEngine>(std::move(voice),
                                                 sound::MakeSpeechDispatcher("quenvik", settings),
                                                 sound.chime, sound.volume);
  } catch (const sound::SoundError& e) {
    throw EngineError(e.what());
  }
}

}  // namespace quenvik::engines
