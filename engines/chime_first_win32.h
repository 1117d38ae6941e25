// Windows: the chime before the sentence, played by the system and waited
// for, then the voice.
#pragma once

#include <memory>

#include "chime/chime.h"
#include "engines/engine.h"

namespace quenvik::engines {

// `engine`, with `chime` played at `volume_percent` before each text it
// speaks. A chime the system cannot play is left out; the text is spoken.
std::unique_ptr<VoiceEngine> WithChime(std::unique_ptr<VoiceEngine> engine, chime::Sound chime,
                                       int volume_percent);

}  // namespace quenvik::engines
