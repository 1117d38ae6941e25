// The one speech voice of a run: created and chosen once, then used to speak
// one text. Every failure is swallowed; a missing engine never stops the run.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engines/engine.h"
#include "spoken/words.h"

namespace quenvik::modVoices {

class Voice {
 public:
  // Creates the voice through `create_voice` and walks the installed voices:
  // each one whose description equals `preferred_name` exactly
  // (case-sensitive) is selected, so the last match wins. An empty name
  // selects none (a voice without a description does not take the place of
  // the system's default voice). A failure ends the walk quietly and keeps
  // whatever was selected before it.
  void InitVoice(const engines::EngineFactory& create_voice,
                 const std::string& preferred_name) noexcept;

  // Speaks the sentence and returns when it has been spoken: the engine is
  // given the words for the selected voice's language (spoken::Words). A
  // sentence `written_in` another language ("en") than the voice's is given
  // in that language's words, for a voice of that language to speak.
  // Returns false, quietly, when there is no voice or speaking failed.
  bool SayText(const spoken::Sentence& sentence, std::string_view written_in = {}) noexcept;

  // A sentence without tags, read in United States English.
  bool SayText(const std::string& text) noexcept;

  // The language the selected voice speaks ("en-us", "de", ...); empty when
  // there is no voice or the engine does not know.
  std::string Language() const noexcept;

  // What the last swallowed failure said, for a caller that explains an
  // ending; empty when nothing failed.
  const std::string& LastFailure() const noexcept { return mFailure; }

  // Whether the walk selected a voice by its description.
  bool PreferredSelected() const noexcept { return mSelected; }
  // Whether there is a voice to speak with.
  bool HasVoice() const noexcept { return mVoice != nullptr; }

 private:
  void Remember(const std::exception_ptr& failure) noexcept;

  std::string mVoiceName;                        // description of the preferred voice
  std::unique_ptr<engines::VoiceEngine> mVoice;  // set by InitVoice, used by SayText
  std::optional<std::string> mVoiceToken;        // the voice under examination in the walk
  std::string mFailure;
  bool mSelected = false;
};

}  // namespace quenvik::modVoices
