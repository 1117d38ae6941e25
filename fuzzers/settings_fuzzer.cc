// A settings file of any bytes, and every value it sets read as quiet hours,
// volume and rate.
#include <string>
#include <vector>

#include "engines/output.h"
#include "fuzzers/fuzz_input.h"
#include "schedule/quiet_hours.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  settings::Values values;
  std::vector<std::string> lines;
  settings::ParseSettingsText(fuzzing::Text(data, size), "f", values, lines);
  // At most the lines allowed and one that counts the rest.
  if (lines.size() > settings::kMostLinesPerFile + 1) __builtin_trap();
  for (const settings::Value& value : values.by_name) {
    // A value is part of one line.
    if (value.text.find('\n') != std::string::npos) __builtin_trap();
    if (!value.origin.empty() && !value.origin.starts_with("f:")) __builtin_trap();
    std::string warning;
    for (const schedule::QuietHours& window :
         schedule::ParseQuietHours(value.text.c_str(), warning)) {
      if (window.start < 0 || window.start >= 1440 || window.end < 0 || window.end >= 1440 ||
          window.start == window.end) {
        __builtin_trap();
      }
    }
    std::vector<std::string> warnings;
    const engines::SoundSettings sound =
        engines::ParseSoundSettings(value.text.c_str(), value.text.c_str(), warnings);
    if (sound.volume < 0 || sound.volume > 100 || sound.rate < 25 || sound.rate > 400) {
      __builtin_trap();
    }
  }
  return 0;
}
