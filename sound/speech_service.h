// The desktop's speech service (speech-dispatcher): the sentence is spoken
// by the synthesizer, at the rate and volume, that the user chose there,
// queued with the user's other speech rather than over it.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quenvik::sound {

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Speaks `text` in `language` ("en-us", "de"; empty: the service's own)
  // and returns once it has been spoken. Throws SoundError.
  virtual void Say(const std::string& text, const std::string& language) = 0;
};

// What the run sets; unset leaves the user's own setting.
struct SpeechSettings {
  std::optional<int> volume;  // percent of full volume, 0 to 100
  std::optional<int> rate;    // percent of the normal speed, 25 to 400
};

// Connects to the user's speech-dispatcher (starting it, as the library does,
// when it is not running), at once. From this call until the service is
// gone, one Watchdog limits everything to 5 seconds plus the time the
// sentence takes (guessed from its length). Past it the message is
// withdrawn, so that it is not spoken late, and the run fails with
// "speech-dispatcher stopped responding" (while connecting or handing over
// the sentence) or "... did not speak the sentence in time" (waiting for its
// end), or ends with status 2 and that line where a call cannot be stopped.
// Throws SoundError when there is no speech-dispatcher.
std::unique_ptr<SpeechService> MakeSpeechDispatcher(const std::string& client_name,
                                                    const SpeechSettings& settings);

// Volume and rate in speech-dispatcher's terms, -100 to 100 (0 the normal):
// 0 and 100 percent of volume are -100 and 100; 25, 100 and 400 percent of
// speed are -100, 0 and 100, in straight lines between.
int ServiceVolume(int percent);
int ServiceRate(int percent);

}  // namespace quenvik::sound
