#include "voice/voice.h"

#include <memory>
#include <optional>

namespace quenvik::modVoices {
namespace {

std::string mVoiceName;                        // description of the preferred voice
std::unique_ptr<engines::VoiceEngine> mVoice;  // set by InitVoice, used by SayText
std::optional<std::string> mVoiceToken;        // the voice under examination in the walk

}  // namespace

void InitVoice(const engines::EngineFactory& create_voice,
               const std::string& preferred_name) noexcept {
  try {
    mVoiceName = preferred_name;
    mVoice = create_voice();
    const std::vector<std::string> voices = mVoice->ListVoices();
    for (std::size_t i = 0; i < voices.size(); ++i) {
      mVoiceToken = voices[i];
      if (*mVoiceToken == mVoiceName) {
        // The list is asked for again and the voice taken by its place in it.
        const std::vector<std::string> again = mVoice->ListVoices();
        if (i >= again.size()) return;
        mVoice->SelectVoice(i);
      }
    }
  } catch (...) {
    // A failure keeps the voice as it was.
  }
}

bool SayText(const std::string& text) noexcept {
  try {
    if (!mVoice) return false;
    mVoice->Speak(text);
    return true;
  } catch (...) {
    return false;
  }
}

void ReleaseVoice() noexcept {
  mVoice.reset();
  mVoiceToken.reset();
  mVoiceName.clear();
}

}  // namespace quenvik::modVoices
