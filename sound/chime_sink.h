// A chime before the sentence, through the same sink as the sentence.
#pragma once

#include <memory>

#include "chime/chime.h"
#include "sound/audio_sink.h"

namespace quenvik::sound {

// `sink`, with `chime` written first, converted to the sentence's sample rate
// and to `volume_percent`. It goes where the sentence goes (the sound server,
// the device, the start of a WAV file) under the same time limits.
std::unique_ptr<AudioSink> WithChime(std::unique_ptr<AudioSink> sink, chime::Sound chime,
                                     int volume_percent);

}  // namespace quenvik::sound
