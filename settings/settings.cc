/*
 * Turns the values of every setting into what one run does. ReadValues lays the settings files
 * over one another and then the environment over them, keeping where each value was set. Decide
 * chooses the output and checks quiet hours for outputs that are heard. For sound outputs it also
 * reads volume, rate and chime, naming the place each bad value was set. DecideFromSettings joins
 * the two for this process, with the reading lines first.
 */
#include "settings/settings.h"

#include <optional>
#include <string_view>

#include "chime/chime.h"
#include "schedule/quiet_hours.h"
#include "settings/sources.h"

namespace quenvik::settings {
namespace {

// Outputs of sound: loudness, speed and chime apply to them.
bool IsSound(engines::OutputKind kind) {
  return kind == engines::OutputKind::kDevice || kind == engines::OutputKind::kWav ||
         kind == engines::OutputKind::kSpeechDispatcher;
}

// Outputs that are heard at once: quiet hours silence them.
bool IsHeard(engines::OutputKind kind) {
  return kind == engines::OutputKind::kDevice || kind == engines::OutputKind::kSpeechDispatcher;
}

// `line` about `value`, with the place it was set when that was a file.
std::string About(const std::string& line, const Value& value) {
  if (value.origin.empty()) return line;
  return line + " (set in " + value.origin + ")";
}

}  // namespace

Values ReadValues(const std::vector<std::string>& files, std::vector<std::string>& lines) {
  Values values;
  for (const std::string& file : files) {
    std::string why;
    const std::optional<std::string> text = ReadSettingsFile(file, why);
    // A missing file leaves `why` empty and adds no line.
    if (!why.empty()) lines.push_back(why);
    if (text) ParseSettingsText(*text, file, values, lines);
  }
  // The environment comes after the files so that it replaces them; a variable that is set but
  // empty still replaces a file's value.
  for (std::size_t i = 0; i < kNames; ++i) {
    if (const std::optional<std::string> set = EnvironmentValue(kNameTexts[i])) {
      // A voice is named exactly: some descriptions end in a blank.
      const bool exact = static_cast<Name>(i) == Name::kVoice;
      // The empty origin marks the environment, so About adds no place to its lines.
      values.by_name[i] = {exact ? *set : std::string(Trimmed(*set)), {}};
    }
  }
  return values;
}

RunSettings Decide(const Values& values, const dates::Clock& clock) {
  RunSettings run;
  const Value& output = values[Name::kOutput];
  run.output = engines::ParseOutput(OutputValue(output.text).c_str());
  if (run.output.kind == engines::OutputKind::kInvalid || !Offered(run.output.kind)) {
    // The path keeps the value as written, not as OutputValue rewrote it.
    run.output = {engines::OutputKind::kInvalid, output.text};
  }
  // WAV output is sound but is not heard at once, so quiet hours do not stop it.
  if (IsHeard(run.output.kind)) {
    std::string warning;
    run.quiet = schedule::IsQuietNow(values[Name::kQuiet].text.c_str(), clock, warning);
    if (!warning.empty()) run.lines.push_back(About(warning, values[Name::kQuiet]));
    // Returning here leaves sound, voice and template at their defaults.
    if (run.quiet) return run;
  }
  if (IsSound(run.output.kind)) {
    std::vector<std::string> warnings;
    run.sound = engines::ParseSoundSettings(values[Name::kVolume].text.c_str(),
                                            values[Name::kRate].text.c_str(), warnings);
    // Each line starts with the name of the setting it is about.
    for (const std::string& line : warnings) {
      // A rate warning points at the rate's origin; every other warning is put down to volume.
      run.lines.push_back(
          About(line, line.starts_with(kNameTexts[static_cast<std::size_t>(Name::kRate)])
                          ? values[Name::kRate]
                          : values[Name::kVolume]));
    }
    const Value& chime = values[Name::kChime];
    try {
      run.sound.chime = chime::ChimeSound(chime.text.c_str());
    } catch (const chime::ChimeError& e) {
      // The sound keeps whatever chime ParseSoundSettings gave it, and the error becomes a line.
      run.lines.push_back(About(e.what(), chime));
    }
  }
  // Voice and template are set for every output, even a text or invalid one.
  run.voice = values[Name::kVoice].text;
  run.default_template = values[Name::kTemplate].text;
  return run;
}

RunSettings DecideFromSettings(const dates::Clock& clock) {
  std::vector<std::string> lines;
  const Values values = ReadValues(SettingsFiles(), lines);
  RunSettings run = Decide(values, clock);
  // Lines about reading the files come before the lines about the values.
  run.lines.insert(run.lines.begin(), lines.begin(), lines.end());
  return run;
}

}  // namespace quenvik::settings
