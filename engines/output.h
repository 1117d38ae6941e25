// Where speech goes, as the QUENVIK_OUTPUT variable names it, and the engine
// factory for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chime/chime.h"
#include "engines/engine.h"

namespace quenvik::engines {

enum class OutputKind { kDevice, kWav, kSpeechDispatcher, kText, kWords, kIpa, kInvalid };

struct Output {
  OutputKind kind = OutputKind::kDevice;
  std::string path;  // for kWav; for kInvalid, the value as given
};

// Unset, empty or "device": the sound device; "wav:PATH": a WAV file;
// "speech-dispatcher": the desktop's speech service;
// "text": the sentence as one line on standard output; "words": the words the
// voice is given, one line; "ipa": what the voice says, in phonetic letters;
// anything else: kInvalid.
Output ParseOutput(const char* value);

// Loudness and speed of the voice, in percent of full volume and of the
// voice's normal speed.
struct SoundSettings {
  int volume = 100;  // QUENVIK_VOLUME, 0 to 100
  int rate = 100;    // QUENVIK_RATE, 25 to 400
  // Whether a value was given (a bad one too, whose default is then used):
  // an engine whose voice has settings of its own (SAPI, the speech
  // service) changes only these.
  bool volume_given = false;
  bool rate_given = false;
  // QUENVIK_CHIME: played before the sentence, at the voice's rate.
  std::optional<chime::Sound> chime;
};

// The settings from the variables' values (null or empty when unset). A
// whole number in range, optionally followed by a percent sign ("40%",
// "40 %"); a value that is none gives the default and adds one line to
// `warnings` saying so.
SoundSettings ParseSoundSettings(const char* volume, const char* rate,
                                 std::vector<std::string>& warnings);

// The language of the user's messages locale (LC_ALL, LC_MESSAGES, LANG; an
// empty variable counts as unset) as a voice language with its region:
// en_US -> "en-us", fr_BE -> "fr-be", de_DE -> "de-de", de -> "de"; every
// Latin American Spanish region -> "es-419"; empty for C and POSIX.
std::string VoiceLanguageFromEnvironment();

// The only place that knows which engines exist. An invalid output gives a
// factory that fails.
EngineFactory MakeEngineFactory(const Output& output, const std::string& voice_language,
                                const SoundSettings& sound = {});

}  // namespace quenvik::engines
