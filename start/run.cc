#include "start/run.h"

#include "announce/announce.h"
#include "voice/voice.h"

namespace quenvik::modMain {

int Main(const std::string& argument_text, const Platform& platform) noexcept {
  modVoices::Voice voice;
  voice.InitVoice(platform.create_voice, platform.preferred_voice);
  int status = kNothingSpoken;
  try {
    std::string copy = argument_text;  // Announce may overwrite its text
    switch (modQuenvik::Announce(copy, platform.clock, platform.settings, voice)) {
      case modQuenvik::Outcome::kSpoken:
        status = kSpoken;
        break;
      case modQuenvik::Outcome::kFailureSpoken:
        status = kFailureSpoken;
        break;
      case modQuenvik::Outcome::kNothingSpoken:
        status = kNothingSpoken;
        break;
    }
  } catch (...) {
    // Only copying the text can fail here (out of memory): nothing is spoken.
  }
  return status;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (i > 0) text += ' ';
    if (i == 0 || a.find('"') != std::string::npos) {
      text += a;
    } else {
      text += '"';
      text += a;
      text += '"';
    }
  }
  return text;
}

}  // namespace quenvik::modMain
