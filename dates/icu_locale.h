// The name ICU gives a locale named as on Linux or Windows, shared by the
// Linux module and the Windows lookups.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quenvik::dates {

// "sr_RS.UTF-8@latin" -> "sr_Latn_RS"; "de_DE.UTF-8" -> "de_DE"; "pt-br" ->
// "pt_br" (ICU takes the region in either case).
inline std::string IcuLocale(std::string_view name) {
  std::string base(name);
  std::replace(base.begin(), base.end(), '-', '_');
  std::string modifier;
  if (const std::size_t at = base.find('@'); at != std::string::npos) {
    modifier = base.substr(at + 1);
    base.resize(at);
  }
  base.resize(std::min(base.size(), base.find('.')));
  const char* script = modifier == "latin"        ? "Latn"
                       : modifier == "cyrillic"   ? "Cyrl"
                       : modifier == "devanagari" ? "Deva"
                                                  : nullptr;
  if (script == nullptr) return base;
  const std::size_t underscore = base.find('_');
  if (underscore == std::string::npos) return base + "_" + script;
  return base.substr(0, underscore) + "_" + script + base.substr(underscore);
}

}  // namespace quenvik::dates
