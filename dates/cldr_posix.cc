// The CLDR full date through our ICU module, loaded on the first call. The
// module sits beside the program: its run path names the module's folder
// (the build folder, or ../lib/quenvik when installed).
#include <dlfcn.h>

#include "dates/cldr.h"

namespace quenvik::dates {

std::string CldrFullDatePattern(const std::string& locale) {
  using FullDate = int (*)(const char*, char*, int);
  static const FullDate full_date = []() -> FullDate {
    void* module = dlopen(QUENVIK_CLDR_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<FullDate>(dlsym(module, "quenvik_cldr_full_date"));
  }();
  if (full_date == nullptr) return {};
  char buffer[1024];
  const int length = full_date(locale.c_str(), buffer, sizeof buffer);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace quenvik::dates
