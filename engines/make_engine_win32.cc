#include "engines/chime_first_win32.h"
#include "engines/output.h"
#include "engines/sapi_engine.h"
#include "engines/text_engine.h"

namespace quenvik::engines {

// Windows speaks through SAPI; the voice's language comes from the voice
// itself, so the language is not needed here.
EngineFactory MakeEngineFactory(const Output& output, const std::string&,
                                const SoundSettings& sound) {
  switch (output.kind) {
    case OutputKind::kDevice:
      return [sound]() -> std::unique_ptr<VoiceEngine> {
        if (!sound.chime) return MakeSapiEngine(sound);
        return WithChime(MakeSapiEngine(sound), *sound.chime, sound.volume);
      };
    case OutputKind::kText:
      // The sentence as written, in the language of the voice that would
      // speak it; without a voice, in the built-in language.
      return []() -> std::unique_ptr<VoiceEngine> {
        try {
          return MakeSentenceEngine(MakeSapiEngine());
        } catch (const EngineError&) {
          return MakeTextEngine();
        }
      };
    case OutputKind::kWords:
      return [] { return MakeWordsEngine(MakeSapiEngine()); };
    case OutputKind::kIpa:
      return []() -> std::unique_ptr<VoiceEngine> {
        throw EngineError(
            "QUENVIK_OUTPUT=ipa needs the espeak-ng voice; this build speaks through SAPI");
      };
    case OutputKind::kWav:  // not offered by this build
    case OutputKind::kSpeechDispatcher:
    case OutputKind::kInvalid:
      break;
  }
  const std::string value = output.kind == OutputKind::kWav                ? "wav:" + output.path
                            : output.kind == OutputKind::kSpeechDispatcher ? "speech-dispatcher"
                                                                           : output.path;
  return [value]() -> std::unique_ptr<VoiceEngine> {
    throw EngineError("unknown QUENVIK_OUTPUT value \"" + value +
                      "\" (accepted: device, text, words)");
  };
}

}  // namespace quenvik::engines
