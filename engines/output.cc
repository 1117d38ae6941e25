#include "engines/output.h"

#include <algorithm>
#include <string_view>

#include "text/shown_text.h"

namespace quenvik::engines {

Output ParseOutput(const char* value) {
  const std::string_view v = value == nullptr ? "" : value;
  if (v.empty() || v == "device") return {OutputKind::kDevice, {}};
  if (v == "text") return {OutputKind::kText, {}};
  if (v == "words") return {OutputKind::kWords, {}};
  if (v == "ipa") return {OutputKind::kIpa, {}};
  if (v == "speech-dispatcher") return {OutputKind::kSpeechDispatcher, {}};
  if (v.starts_with("wav:") && v.size() > 4) return {OutputKind::kWav, std::string(v.substr(4))};
  return {OutputKind::kInvalid, std::string(v)};
}

namespace {

// A whole number from `lowest` to `highest`, written in plain decimal digits
// (leading zeros allowed: "0050" is 50), optionally followed by a percent
// sign; otherwise the default, and a line saying so.
int Percent(const char* name, const char* value, int lowest, int highest, int fallback, bool& given,
            std::vector<std::string>& warnings) {
  if (value == nullptr || *value == '\0') return fallback;
  given = true;
  // A percent sign after the number, with or without a blank: "40%", "40 %".
  std::string_view v = value;
  if (v.ends_with('%')) {
    v.remove_suffix(1);
    while (v.ends_with(' ') || v.ends_with('\t')) v.remove_suffix(1);
    if (v.empty()) v = value;  // no number: named whole below
  }
  const std::string_view digits = v.substr(std::min(v.find_first_not_of('0'), v.size() - 1));
  int n = 0;
  bool ok = digits.size() <= 3;
  for (char c : v) {
    ok = ok && c >= '0' && c <= '9';
    if (ok) n = n * 10 + (c - '0');
  }
  if (ok && n >= lowest && n <= highest) return n;
  warnings.push_back(std::string(name) + " " + text::Quoted(value) +
                     " is not a whole number from " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + "; " + std::to_string(fallback) + " is used");
  return fallback;
}

}  // namespace

SoundSettings ParseSoundSettings(const char* volume, const char* rate,
                                 std::vector<std::string>& warnings) {
  SoundSettings s;
  s.volume = Percent("QUENVIK_VOLUME", volume, 0, 100, s.volume, s.volume_given, warnings);
  s.rate = Percent("QUENVIK_RATE", rate, 25, 400, s.rate, s.rate_given, warnings);
  return s;
}

}  // namespace quenvik::engines
