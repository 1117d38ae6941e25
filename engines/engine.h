// What the program needs of a speech engine: a voice with a default selected,
// the installed voices described in a fixed order, selecting one by its place
// in that list, and speaking a text synchronously.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenvik::engines {

class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class VoiceEngine {
 public:
  virtual ~VoiceEngine() = default;
  // Descriptions (display names) of the installed voices, in a fixed order.
  virtual std::vector<std::string> ListVoices() = 0;
  // Later speaking uses the voice at `index` of ListVoices().
  virtual void SelectVoice(std::size_t index) = 0;
  // Returns once the text has been spoken.
  virtual void Speak(const std::string& text) = 0;
  // The same for a text in `language` ("en"), which is not the selected
  // voice's: a voice of that language speaks it where the engine has one.
  // The voice selected stays selected.
  virtual void SpeakIn(const std::string& text, const std::string& language) {
    static_cast<void>(language);
    Speak(text);
  }
  // The language of the selected voice as a lower-case tag ("en-us", "de");
  // empty when the engine does not know.
  virtual std::string Language() const = 0;
  // Whether Speak takes the words for the voice's language (times and dates
  // in words) rather than the sentence as it was written.
  virtual bool TakesWords() const { return true; }
};

// Creates a voice with the default selected; throws EngineError when none can
// be created.
using EngineFactory = std::function<std::unique_ptr<VoiceEngine>()>;

}  // namespace quenvik::engines
