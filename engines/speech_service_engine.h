// The voice of a run that speaks through the desktop's speech service
// (speech-dispatcher): the service's synthesizer speaks the words.
#pragma once

#include <memory>
#include <string>

#include "engines/engine.h"
#include "engines/output.h"

namespace quenvik::engines {

// The language is that of the voice the espeak-ng voice walk chooses for
// `language` (or QUENVIK_VOICE selects); the service is given the words
// (times and dates in words) in that language, at the volume and rate of
// `sound` when the variables gave them, else at the user's own. Connects at
// once; throws EngineError when there is no speech-dispatcher.
std::unique_ptr<VoiceEngine> MakeSpeechServiceEngine(const std::string& language,
                                                     const SoundSettings& sound);

}  // namespace quenvik::engines
