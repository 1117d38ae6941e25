#include "start/answers.h"

namespace quenvik::modMain {
namespace {

void AppendVisible(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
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

std::string ReportLine(std::string_view reason) {
  std::string line = "quenvik: ";
  AppendVisible(line, reason);
  return line;
}

std::optional<std::size_t> UnnamedVoice(const std::vector<std::string>& descriptions,
                                        std::optional<std::size_t> engine_default) {
  for (std::size_t i = descriptions.size(); i > 0; --i) {
    if (descriptions[i - 1].empty()) return i - 1;
  }
  return engine_default;
}

}  // namespace quenvik::modMain
