// A listener for the listening tests: the phonemes one voice says, by
// description, through the shared engine.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/phonemizer.h"

namespace quenvik::engines {

// The phonemes a voice says, through the shared engine.
class Listener {
 public:
  Listener() {
    const Phonemizer phonemizer = SharedPhonemizer();
    heard_ = &phonemizer.heard;
    engine_ = &phonemizer.engine;
  }
  // Selects the voice by its description; false when it is not installed.
  bool Select(const std::string& voice) {
    const std::vector<std::string> voices = engine_->ListVoices();
    const auto it = std::find(voices.begin(), voices.end(), voice);
    if (it == voices.end()) return false;
    engine_->SelectVoice(static_cast<std::size_t>(it - voices.begin()));
    return true;
  }
  std::string Language() const { return engine_->Language(); }
  std::string Hear(const std::string& words) {
    heard_->clear();
    engine_->Speak(words);
    return *heard_;
  }

 private:
  std::string* heard_;
  VoiceEngine* engine_;
};

// The words of phonemes without stress marks.
inline std::vector<std::string> PhonemeWords(std::string_view ipa) {
  std::string plain;
  for (std::size_t i = 0; i < ipa.size(); ++i) {
    // ˈ U+02C8 and ˌ U+02CC
    if (ipa.substr(i, 2) == "\u02c8" || ipa.substr(i, 2) == "\u02cc") {
      ++i;
      continue;
    }
    plain += ipa[i];
  }
  std::vector<std::string> words;
  std::istringstream in(plain);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace quenvik::engines
