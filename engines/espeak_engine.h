// libespeak-ng as voice engine.
#pragma once

#include <memory>
#include <string>

#include "engines/engine.h"

namespace quenvik::engines {

// Speaks to the sound device, or writes the audio to `wav_path` (22050 Hz,
// mono, 16-bit) when it is not empty. The voice selected at creation is the
// installed voice that lists `language` with the best priority, else the
// library's default.
std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              const std::string& wav_path);

}  // namespace quenvik::engines
