#pragma once

#include <memory>

#include "engines/engine.h"
#include "engines/output.h"

namespace quenvik::engines {

// The Windows speech voice (SAPI 5 automation: SpVoice, ISpeechVoice) with the
// system's default voice selected; throws EngineError when the voice cannot
// be created. COM must be initialised on the calling thread for the whole
// life of the engine. A volume or rate other than the default is set as the
// voice's Volume and Rate.
std::unique_ptr<VoiceEngine> MakeSapiEngine(const SoundSettings& sound = {});

}  // namespace quenvik::engines
