// The run's settings by name, and the text of a settings file: lines of
// NAME=value with the names of the environment variables, and # comments.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenvik::settings {

enum class Name { kOutput, kVoice, kVolume, kRate, kQuiet, kChime, kTemplate };
inline constexpr std::size_t kNames = 7;

// "QUENVIK_OUTPUT" and so on, in the order of Name.
inline constexpr std::array<std::string_view, kNames> kNameTexts = {
    "QUENVIK_OUTPUT", "QUENVIK_VOICE", "QUENVIK_VOLUME",  "QUENVIK_RATE",
    "QUENVIK_QUIET",  "QUENVIK_CHIME", "QUENVIK_TEMPLATE"};

std::optional<Name> NameOf(std::string_view text);

// One setting's value, without the blanks around it, and where it was set:
// "" for the environment, else "FILE:LINE".
struct Value {
  std::string text;
  std::string origin;
};

// Every setting; one not set anywhere has an empty text. An empty text means
// the setting's default wherever it comes from.
struct Values {
  std::array<Value, kNames> by_name;
  Value& operator[](Name name) { return by_name[static_cast<std::size_t>(name)]; }
  const Value& operator[](Name name) const { return by_name[static_cast<std::size_t>(name)]; }
};

// The largest settings file that is read.
inline constexpr std::size_t kLargestFile = 64 * 1024;
// The most lines about one file's bad lines; one more line counts the rest.
inline constexpr std::size_t kMostLinesPerFile = 5;

// Blanks (spaces, tabs, carriage returns) off both ends.
std::string_view Trimmed(std::string_view text);

// Sets into `values` what the file `file` (its name, for the lines) holding
// `text` sets; a later line with the same name wins. Lines:
//   # a comment              (also after blanks; a blank line is nothing)
//   QUENVIK_QUIET = 22-7     (blanks around the name and value are dropped)
//   QUENVIK_TEMPLATE="It's <h:mm>"   (one pair of quotes, " or ', around the
//                                     whole value is dropped)
// A UTF-8 byte order mark at the start is skipped, and CR LF ends a line as LF
// does. A line that is no NAME=value, or holds a NUL, and one whose name is
// no setting, are left out with a line each in `lines`, at most
// kMostLinesPerFile of them and then one that counts the rest.
void ParseSettingsText(std::string_view text, std::string_view file, Values& values,
                       std::vector<std::string>& lines);

}  // namespace quenvik::settings
