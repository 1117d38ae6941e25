// libespeak-ng as voice engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engines/engine.h"
#include "engines/output.h"
#include "sound/audio_sink.h"

namespace quenvik::engines {

// Speaks into `sink` (22050 Hz, mono, 16-bit) at the volume and rate of
// `sound`. The voice selected at creation is the installed voice that lists
// `language` with the best priority, else the library's default.
std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              std::unique_ptr<sound::AudioSink> sink,
                                              const SoundSettings& sound);
// The same to the sound device, or to the WAV file `wav_path` when it is not
// empty, at full volume and normal rate.
std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              const std::string& wav_path);

// `text` with every control character (C0, DEL, C1, and bytes 0x80-0x9F that
// are not part of a UTF-8 character) as a blank: espeak-ng reads U+0001 as
// the start of a command (speed, pitch, volume), and a sentence stays words.
std::string WithoutControls(std::string_view text);

// What a text engine prints, one line a sentence, instead of speaking it.
enum class EspeakText {
  kWords,  // the words as the engine is given them
  kIpa,    // what the voice will say, in the International Phonetic Alphabet
};

// Chooses its voice as MakeEspeakEngine does, opens no sound device, and
// prints through `write` (standard output when empty).
std::unique_ptr<VoiceEngine> MakeEspeakTextEngine(
    const std::string& language, EspeakText what,
    std::function<void(const std::string&)> write = {});

// One installed voice as `quenvik --voices` shows it.
struct VoiceEntry {
  std::string description;  // what QUENVIK_VOICE takes
  std::string language;     // its own language
  bool chosen = false;      // the voice a run picks for `language` by itself
};

// The installed voices in the library's order, the one MakeEspeakEngine would
// select for `language` marked. Throws EngineError when there is no voice data.
std::vector<VoiceEntry> ListEspeakVoices(const std::string& language);

}  // namespace quenvik::engines
