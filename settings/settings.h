// The run's settings, read once from the settings files and the environment,
// and what they decide: where the speech goes, whether this is a quiet
// minute, loudness, speed and chime, the voice and the sentence.
#pragma once

#include <string>
#include <vector>

#include "dates/clock.h"
#include "engines/output.h"
#include "settings/settings_file.h"

namespace quenvik::settings {

// The values of every setting: each file of `files` in turn (a later one
// wins), then the environment, which wins over every file (a variable that
// is set but empty too: it asks for the default). Blanks around each value
// are dropped, except around QUENVIK_VOICE from the environment on Linux,
// which names a voice exactly (in a file, quotes keep its blanks). A file's
// bad lines, and a file that is not read and why, go to `lines`.
Values ReadValues(const std::vector<std::string>& files, std::vector<std::string>& lines);

// What a run does, as its settings decide.
struct RunSettings {
  engines::Output output;
  // The present minute is in the quiet hours and the output would be heard:
  // the run says nothing, opens nothing and ends with status 0. Nothing below
  // is decided then.
  bool quiet = false;
  engines::SoundSettings sound;  // volume, rate and chime of outputs of sound
  std::string voice;             // QUENVIK_VOICE
  std::string default_template;  // QUENVIK_TEMPLATE: said when no command is given
  // One line each about a value that is not used as given, after the lines
  // of ReadValues.
  std::vector<std::string> lines;
};

// Decides the run from `values` at the clock's present minute. An output this
// platform does not offer is kInvalid (its path the value as given). A line
// about a value set in a file names the file and line.
RunSettings Decide(const Values& values, const dates::Clock& clock);

// The run of this process: the settings files and the environment read, and
// decided.
RunSettings DecideFromSettings(const dates::Clock& clock);

}  // namespace quenvik::settings
