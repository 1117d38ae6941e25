// The CLDR full date through our ICU module, loaded on the first call. The
// module is found by its place beside the program: ../lib/quenvik/ once
// installed, ../dates/ in the build folder (programs and tests alike). An
// explicit path, because a library that wraps dlopen (a sanitizer runtime)
// would hide the program's own run path.
#include <dlfcn.h>
#include <unistd.h>

#include "dates/cldr.h"

namespace quenvik::dates {
namespace {

using FullDate = int (*)(const char*, char*, int);

std::string g_failure;

FullDate LoadModule() {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) {
    g_failure = "the long-date module " QUENVIK_CLDR_MODULE
                " cannot be found: the program's place is unknown";
    return nullptr;
  }
  std::string folder(exe, static_cast<std::size_t>(n));
  folder.resize(folder.rfind('/') + 1);
  std::string tried;
  for (const char* place : {"../lib/quenvik/", "../dates/"}) {
    const std::string path = folder + place + QUENVIK_CLDR_MODULE;
    if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (void* entry = dlsym(module, "quenvik_cldr_full_date")) {
        return reinterpret_cast<FullDate>(entry);
      }
    }
    const char* why = dlerror();
    if (!tried.empty()) tried += "; ";
    tried += why != nullptr ? why : path;
  }
  g_failure = "the long-date module cannot be loaded (" + tried + ")";
  return nullptr;
}

}  // namespace

std::string CldrModuleFailure() { return g_failure; }

std::string CldrFullDatePattern(const std::string& locale) {
  static const FullDate full_date = LoadModule();
  if (full_date == nullptr) return {};
  char buffer[1024];
  const int length = full_date(locale.c_str(), buffer, sizeof buffer);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace quenvik::dates
