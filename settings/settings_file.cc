/*
 * Reads the text of a settings file line by line into Values, keeping for each value the file and
 * line that set it. Each line is trimmed; comments and blank lines are skipped, and the name must
 * be a known setting. Bad lines are counted, but only the first few are reported.
 */
#include "settings/settings_file.h"

#include "text/shown_text.h"

namespace quenvik::settings {
namespace {

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsName(std::string_view text) {
  // These are names of the shape of environment variable names, so they may not start with a
  // digit.
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
  for (char c : text) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}

}  // namespace

std::optional<Name> NameOf(std::string_view text) {
  for (std::size_t i = 0; i < kNames; ++i) {
    // The match is exact, and so case-sensitive.
    if (kNameTexts[i] == text) return static_cast<Name>(i);
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  // Because '\r' is a blank here, a CR LF line loses its CR when trimmed.
  constexpr std::string_view kBlanks = " \t\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  ab \r", first is 2 and the last non-blank is at 3, so the length is 2 and the result is
  // "ab".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void ParseSettingsText(std::string_view text, std::string_view file, Values& values,
                       std::vector<std::string>& lines) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::size_t number = 0;
  std::size_t bad = 0;
  const auto complain = [&](const std::string& what) {
    // Every bad line is counted, though only the first kMostLinesPerFile are written.
    if (++bad <= kMostLinesPerFile) {
      lines.push_back(std::string(file) + ":" + std::to_string(number) + ": " + what);
    }
  };
  while (!text.empty()) {
    // Comments and blank lines are counted too, so the number matches the line in the file.
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // A last line with no newline uses up the rest of the text.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view name =
        Trimmed(line.substr(0, equals == std::string_view::npos ? line.size() : equals));
    // A NUL would cut the value short once it is handed on as a C string.
    if (equals == std::string_view::npos || !IsName(name) ||
        line.find('\0') != std::string_view::npos) {
      complain("not a line of the form NAME=value: " + text::Quoted(line) + "; left out");
      continue;
    }
    const std::optional<Name> known = NameOf(name);
    if (!known) {
      complain(std::string(name) + " is no setting of quenvik; left out");
      continue;
    }
    std::string_view value = Trimmed(line.substr(equals + 1));
    // Only matching quotes are dropped, so "a' stays as it is; "" gives an empty value, which
    // means the default.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    // A later line with the same name overwrites this one, origin included.
    values[*known] = {std::string(value), std::string(file) + ":" + std::to_string(number)};
  }
  // With 8 bad lines, 5 are written and then "3 more lines left out".
  if (bad > kMostLinesPerFile) {
    lines.push_back(std::string(file) + ": " + std::to_string(bad - kMostLinesPerFile) +
                    " more lines left out");
  }
}

}  // namespace quenvik::settings
