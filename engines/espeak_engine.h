// libespeak-ng as voice engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engines/engine.h"

namespace quenvik::engines {

// Speaks to the sound device, or writes the audio to `wav_path` (22050 Hz,
// mono, 16-bit) when it is not empty. The voice selected at creation is the
// installed voice that lists `language` with the best priority, else the
// library's default.
std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              const std::string& wav_path);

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
