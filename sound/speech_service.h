// The desktop's speech service (speech-dispatcher): the sentence is spoken
// by the synthesizer, at the rate and volume, that the user chose there,
// queued with the user's other speech rather than over it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace quenvik::sound {

class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Speaks `text` in `language` ("en-us", "de"; empty: the service's own)
  // and returns once it has been spoken, or once another program has
  // stopped it (which is said in a line). Throws SoundError.
  virtual void Say(const std::string& text, const std::string& language) = 0;
};

// What the run sets; unset leaves the user's own setting.
struct SpeechSettings {
  std::optional<int> volume;  // percent of full volume, 0 to 100
  std::optional<int> rate;    // percent of the normal speed, 25 to 400
};

// The longest a sentence waits for its turn behind other programs' speech.
inline constexpr std::chrono::seconds kQueueLimit{60};

// Connects to the user's speech-dispatcher at once, starting it as the
// library does when it is not running, except as root or outside a session
// (no runtime folder): then one that runs is used, and none is started.
// Connecting may take 5 seconds. Then Say:
// - hands the sentence over at the priority that never cuts off other
//   programs' speech, which the daemon takes only while it speaks nothing
//   else: until then, and when other speech pushes it out before it has
//   begun, it is offered again every tenth of a second;
// - withdraws it unspoken (SoundError) once it has waited kQueueLimit, or
//   once the minute it was made in has passed;
// - ends well, with a line, when other speech cuts it off once begun, or
//   another program stops it: the user chose that;
// - gives it, from the moment it begins, 5 seconds plus the time it takes
//   (guessed from its length) to end; past that the run fails ("did not
//   finish the sentence in time") but the sentence is not withdrawn;
// - fails at once when the daemon goes away ("speech-dispatcher went
//   away"), and with "stopped responding" where a call hangs;
// - withdraws the sentence (only this program's) when the run is stopped by
//   SIGTERM, SIGINT, SIGHUP or SIGQUIT (see ending_signals.h).
// Throws SoundError when there is no speech-dispatcher.
std::unique_ptr<SpeechService> MakeSpeechDispatcher(const std::string& client_name,
                                                    const SpeechSettings& settings);

// Volume and rate in speech-dispatcher's terms, -100 to 100 (0 the normal):
// 0 and 100 percent of volume are -100 and 100; 25, 100 and 400 percent of
// speed are -100, 0 and 100, in straight lines between.
int ServiceVolume(int percent);
int ServiceRate(int percent);

}  // namespace quenvik::sound
