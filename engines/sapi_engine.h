#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engines/engine.h"
#include "engines/output.h"

namespace quenvik::engines {

// The Windows speech voice (SAPI 5 automation: SpVoice, ISpeechVoice) with the
// system's default voice selected; throws EngineError when the voice cannot
// be created. COM must be initialised on the calling thread for the whole
// life of the engine. A volume or rate that was given is set as the voice's
// Volume and Rate; the others stay as the system's speech settings have them.
// A text in another language than the selected voice's (SpeakIn) is said by
// an installed voice of that language, Windows' default first, where there
// is one.
std::unique_ptr<VoiceEngine> MakeSapiEngine(const SoundSettings& sound = {});

// One installed voice as `Quenvik.exe --voices` shows it.
struct SapiVoice {
  std::string description;  // what QUENVIK_VOICE takes
  std::string language;     // "en-us"; empty when the voice does not say
  bool is_default = false;  // the voice a new SpVoice speaks with
};

// The voices MakeSapiEngine's voice offers, in SAPI's order, without those
// whose description cannot be read; throws EngineError when there is no
// voice or no list. COM as for MakeSapiEngine.
std::vector<SapiVoice> ListSapiVoices();

}  // namespace quenvik::engines
