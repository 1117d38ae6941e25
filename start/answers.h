// The lines the program writes for a person to read, alike on every
// platform.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenvik::modMain {

// One line of `--voices`: the description as QUENVIK_VOICE takes it, a tab,
// the language, and a tab and "default" on the voice that speaks when none
// is named. Control characters show as '?', so each voice stays one line of
// tab-separated fields.
//   ("Zira", "en-us", true)  ->  "Zira\ten-us\tdefault"
std::string VoiceLine(std::string_view description, std::string_view language, bool is_default);

// The line that says why nothing could be spoken (or that QUENVIK_VOICE
// names no voice): "quenvik: " and the reason, with control characters,
// bytes that are not UTF-8 and bidirectional controls as escapes (\x1b,
// \u202e).
std::string ReportLine(std::string_view reason);

}  // namespace quenvik::modMain
