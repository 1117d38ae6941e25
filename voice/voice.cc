/*
 * Wraps one speech engine so that no call lets an exception out: InitVoice creates it and selects
 * a voice, SayText speaks through it, and the failures they catch go to Remember, whose message
 * LastFailure returns.
 */
#include "voice/voice.h"

#include <stdexcept>
#include <vector>

namespace quenvik::modVoices {

void Voice::InitVoice(const engines::EngineFactory& create_voice,
                      const std::string& preferred_name) noexcept {
  try {
    mVoiceName = preferred_name;
    mVoice = create_voice();
    const std::vector<std::string> voices = mVoice->ListVoices();
    for (std::size_t i = 0; i < voices.size(); ++i) {
      mVoiceToken = voices[i];
      // The walk goes on after a match: with Anna, Mark, Mark listed and the name Mark, index 1 is
      // selected and then index 3.
      if (!mVoiceName.empty() && *mVoiceToken == mVoiceName) {
        // The list is asked for again and the voice taken by its place in it.
        const std::vector<std::string> again = mVoice->ListVoices();
        // A second list too short for the match ends the walk without selecting or recording a
        // failure.
        if (i >= again.size()) return;
        mVoice->SelectVoice(i);
        mSelected = true;
      }
    }
  } catch (...) {
    // A failure keeps the voice as it was.
    Remember(std::current_exception());
  }
}

bool Voice::SayText(const spoken::Sentence& sentence, std::string_view written_in) noexcept {
  try {
    if (!mVoice) return false;
    const std::string language = mVoice->Language();
    // An empty language on either side keeps the voice's own words.
    if (!written_in.empty() && !language.empty() && !spoken::IsLanguage(language, written_in)) {
      // A text in another language than the voice's: a voice of its own
      // language speaks it.
      const std::string text_language(written_in);
      mVoice->SpeakIn(mVoice->TakesWords() ? spoken::Words(sentence, text_language) : sentence.text,
                      text_language);
      return true;
    }
    mVoice->Speak(mVoice->TakesWords() ? spoken::Words(sentence, language) : sentence.text);
    return true;
  } catch (...) {
    Remember(std::current_exception());
    return false;
  }
}

bool Voice::SayText(const std::string& text) noexcept {
  try {
    spoken::Sentence sentence;
    sentence.text = text;
    return SayText(sentence);
  } catch (...) {
    Remember(std::current_exception());
    return false;
  }
}

void Voice::Remember(const std::exception_ptr& failure) noexcept {
  try {
    // Rethrowing recovers the message of a std::exception; any other exception, or a copy of the
    // message that fails, leaves it empty.
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    try {
      mFailure = e.what();
    } catch (...) {
      mFailure.clear();
    }
  } catch (...) {
    mFailure.clear();
  }
}

std::string Voice::Language() const noexcept {
  try {
    return mVoice ? mVoice->Language() : std::string();
  } catch (...) {
    return {};
  }
}

}  // namespace quenvik::modVoices
