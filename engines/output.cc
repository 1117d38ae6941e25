#include "engines/output.h"

#include <string_view>

namespace quenvik::engines {

Output ParseOutput(const char* value) {
  const std::string_view v = value == nullptr ? "" : value;
  if (v.empty() || v == "device") return {OutputKind::kDevice, {}};
  if (v == "text") return {OutputKind::kText, {}};
  if (v == "words") return {OutputKind::kWords, {}};
  if (v == "ipa") return {OutputKind::kIpa, {}};
  if (v.starts_with("wav:") && v.size() > 4) return {OutputKind::kWav, std::string(v.substr(4))};
  return {OutputKind::kInvalid, std::string(v)};
}

}  // namespace quenvik::engines
