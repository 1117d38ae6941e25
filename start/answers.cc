/*
 * Formats the lines shown to a person: one line per voice for --voices, with control bytes
 * replaced, and a failure reason escaped after "quenvik: ".
 */
#include "start/answers.h"

#include "text/shown_text.h"

namespace quenvik::modMain {
namespace {

void AppendVisible(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // A tab inside a name would otherwise add a field; bytes from 0x80 up pass unchanged.
    out += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
}

}  // namespace

std::string VoiceLine(std::string_view description, std::string_view language, bool is_default) {
  std::string line;
  AppendVisible(line, description);
  line += '\t';
  AppendVisible(line, language);
  if (is_default) line += "\tdefault";
  return line;
}

std::string ReportLine(std::string_view reason) { return "quenvik: " + text::EscapedLine(reason); }

}  // namespace quenvik::modMain
