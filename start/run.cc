#include "start/run.h"

#include "announce/announce.h"
#include "text/shown_text.h"
#include "voice/voice.h"

namespace quenvik::modMain {
namespace {

// Builds the line only when someone listens.
template <typename MakeLine>
void Report(const Platform& platform, const MakeLine& make_line) noexcept {
  try {
    if (platform.report) platform.report(make_line());
  } catch (...) {
    // Telling why is a courtesy; the exit status says it too.
  }
}

}  // namespace

int Main(const std::string& argument_text, const Platform& platform) noexcept {
  modVoices::Voice voice;
  voice.InitVoice(platform.create_voice, platform.preferred_voice);
  if (!platform.preferred_voice.empty() && !voice.PreferredSelected() && voice.HasVoice()) {
    // The voice list could not be read, or the named voice not selected: the
    // default voice speaks, and that is said too.
    Report(platform, [&] {
      const std::string& failure = voice.LastFailure();
      return "QUENVIK_VOICE " + text::Quoted(platform.preferred_voice) +
             (failure.empty() ? std::string(" names no installed voice")
                              : " cannot be used (" + failure + ")") +
             "; the default voice speaks (" + platform.program + " --voices lists them)";
    });
  }
  int status = kNothingSpoken;
  try {
    std::string copy = argument_text;  // Announce may overwrite its text
    switch (modQuenvik::Announce(copy, platform.clock, platform.settings, voice,
                                 platform.default_template)) {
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
  if (status == kNothingSpoken) {
    Report(platform, [&] {
      return voice.LastFailure().empty() ? std::string("nothing could be spoken")
                                         : voice.LastFailure();
    });
  }
  return status;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (i > 0) text += ' ';
    if (i == 0) {
      text += a;
      continue;
    }
    // A quote inside the argument is one of its characters: written twice.
    text += '"';
    for (char c : a) {
      text += c;
      if (c == '"') text += '"';
    }
    text += '"';
  }
  return text;
}

}  // namespace quenvik::modMain
