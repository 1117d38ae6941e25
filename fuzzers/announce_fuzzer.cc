// The whole announcement of one argument text: command, quoted arguments,
// expansion, and exactly one sentence spoken, by voices of each language
// whose words or built-in sentences differ, and of languages whose words
// come from the CLDR data (in the names of their own locales).
#include <memory>
#include <string>

#include "announce/announce.h"
#include "fuzzers/fuzz_input.h"
#include "tests/support/recording_engine.h"
#include "voice/voice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  static const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  static const auto recording = std::make_shared<testing::Recording>();
  static modVoices::Voice voice = [] {
    modVoices::Voice v;
    v.InitVoice(testing::RecordingFactory(recording), "");
    return v;
  }();
  const dates::FixedClock clock(fuzzing::TakeValue(data, size));
  // Spanish, Russian and Arabic: counts agree through the CLDR unit names.
  for (const char* language : {"", "en-gb", "de", "fr-be", "es", "ru", "pl", "ko", "ar", "cs"}) {
    recording->language = language;
    std::string text(fuzzing::Text(data, size));
    recording->spoken.clear();
    if (modQuenvik::Announce(text, clock, us, voice) == modQuenvik::Outcome::kNothingSpoken)
      __builtin_trap();
    if (recording->spoken.size() != 1) __builtin_trap();
  }
  return 0;
}
