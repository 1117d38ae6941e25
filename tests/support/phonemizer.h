// The phonemes espeak-ng says, through the engine with phonetic output, for
// the listening tests. libespeak-ng 1.51 hangs when it is stopped a second
// time in one process, so one engine serves every test of a program and is
// never stopped.
#pragma once

#include <string>

#include "engines/espeak_engine.h"

namespace quenvik::engines {

struct Phonemizer {
  VoiceEngine& engine;
  std::string& heard;  // the phonemes of the last text spoken
};

inline Phonemizer SharedPhonemizer() {
  static std::string* heard = new std::string;
  static VoiceEngine* engine =
      MakeEspeakTextEngine("", EspeakText::kIpa, [](const std::string& line) {
        *heard = line;
      }).release();
  return {*engine, *heard};
}

}  // namespace quenvik::engines
