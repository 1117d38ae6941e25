/*
 * Parses a command line received whole: ArgumentText drops the program's name and the blanks after
 * it, and OptionOf compares what remains with the three options.
 */
#include "start/command_line.h"

namespace quenvik::modMain {

std::string_view ArgumentText(std::string_view command_line) {
  std::size_t i = 0;
  if (!command_line.empty() && command_line[0] == '"') {
    const std::size_t close = command_line.find('"', 1);
    // With no closing quote the whole line counts as the name, so the argument text comes out
    // empty.
    i = close == std::string_view::npos ? command_line.size() : close + 1;
  } else {
    i = command_line.find_first_of(" \t");
    if (i == std::string_view::npos) i = command_line.size();
  }
  i = command_line.find_first_not_of(" \t", i);
  return i == std::string_view::npos ? std::string_view() : command_line.substr(i);
}

Option OptionOf(std::string_view argument_text) {
  // For empty or all-blank text this gives npos, so word is empty and the result is kNone.
  const std::size_t end = argument_text.find_last_not_of(" \t");
  const std::string_view word =
      argument_text.substr(0, end == std::string_view::npos ? 0 : end + 1);
  if (word == "--help") return Option::kHelp;
  if (word == "--version") return Option::kVersion;
  if (word == "--voices") return Option::kVoices;
  return Option::kNone;
}

}  // namespace quenvik::modMain
