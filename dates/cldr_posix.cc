// The CLDR data through our ICU module, loaded on the first call. The module
// is found by its place beside the program: ../lib/quenvik/ once installed,
// ../dates/ in the build folder (programs and tests alike). An explicit path,
// because a library that wraps dlopen (a sanitizer runtime) would hide the
// program's own run path.
#include <dlfcn.h>
#include <unistd.h>

#include <map>
#include <utility>

#include "dates/cldr.h"

namespace quenvik::dates {
namespace {

using Pattern = int (*)(const char*, char*, int);
using SpellOut = int (*)(const char*, const char*, int, char*, int);
using Plural = int (*)(const char*, int, char*, int);
using Names = int (*)(const char*, char*, int);

std::string g_failure;

struct Module {
  Pattern full_date = nullptr;
  Pattern long_date = nullptr;
  Pattern date_time = nullptr;
  SpellOut spell_out = nullptr;
  Plural plural = nullptr;
  Names names = nullptr;
  SpellOut unit_forms = nullptr;
};

Module LoadModule() {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) {
    g_failure = "the long-date module " QUENVIK_CLDR_MODULE
                " cannot be found: the program's place is unknown";
    return {};
  }
  std::string folder(exe, static_cast<std::size_t>(n));
  folder.resize(folder.rfind('/') + 1);
  // ICU's libraries bind every symbol at loading, several thousand of them:
  // looked up first among the module's own libraries, each is found in a few
  // steps instead of after every library of the program (sound, speech and
  // theirs), which halves the cost of loading. Not under a sanitizer, whose
  // runtime must stay the first to answer for malloc and refuses such a
  // library.
  const bool sanitizer = dlsym(RTLD_DEFAULT, "__sanitizer_print_stack_trace") != nullptr;
  const int flags = RTLD_NOW | RTLD_LOCAL | (sanitizer ? 0 : RTLD_DEEPBIND);
  std::string tried;
  for (const char* place : {"../lib/quenvik/", "../dates/"}) {
    const std::string path = folder + place + QUENVIK_CLDR_MODULE;
    if (void* module = dlopen(path.c_str(), flags)) {
      if (void* entry = dlsym(module, "quenvik_cldr_full_date")) {
        return {reinterpret_cast<Pattern>(entry),
                reinterpret_cast<Pattern>(dlsym(module, "quenvik_cldr_long_date")),
                reinterpret_cast<Pattern>(dlsym(module, "quenvik_cldr_date_time")),
                reinterpret_cast<SpellOut>(dlsym(module, "quenvik_cldr_spell_out")),
                reinterpret_cast<Plural>(dlsym(module, "quenvik_cldr_plural")),
                reinterpret_cast<Names>(dlsym(module, "quenvik_cldr_names")),
                reinterpret_cast<SpellOut>(dlsym(module, "quenvik_cldr_unit_forms"))};
      }
    }
    const char* why = dlerror();
    if (!tried.empty()) tried += "; ";
    tried += why != nullptr ? why : path;
  }
  g_failure = "the long-date module cannot be loaded (" + tried + ")";
  return {};
}

const Module& Loaded() {
  static const Module module = LoadModule();
  return module;
}

std::string Answer(char* buffer, int length) {
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

std::string CldrModuleFailure() { return g_failure; }

std::string CldrFullDatePattern(const std::string& locale) {
  if (Loaded().full_date == nullptr) return {};
  char buffer[1024];
  return Answer(buffer, Loaded().full_date(locale.c_str(), buffer, sizeof buffer));
}

std::string CldrLongDatePattern(const std::string& locale) {
  if (Loaded().long_date == nullptr) return {};
  char buffer[1024];
  return Answer(buffer, Loaded().long_date(locale.c_str(), buffer, sizeof buffer));
}

std::string CldrDateTimePattern(const std::string& locale) {
  if (Loaded().date_time == nullptr) return {};
  char buffer[1024];
  return Answer(buffer, Loaded().date_time(locale.c_str(), buffer, sizeof buffer));
}

bool CldrSpellsOut(const std::string&) { return true; }

std::string CldrSpellOut(const std::string& locale, const std::string& rule_sets, int number) {
  if (Loaded().spell_out == nullptr) return {};
  char buffer[1024];
  return Answer(
      buffer, Loaded().spell_out(locale.c_str(), rule_sets.c_str(), number, buffer, sizeof buffer));
}

std::string CldrPluralCategory(const std::string& locale, int number) {
  if (Loaded().plural == nullptr) return {};
  char buffer[16];
  return Answer(buffer, Loaded().plural(locale.c_str(), number, buffer, sizeof buffer));
}

std::vector<std::string> CldrNames(const std::string& locale) {
  // Read once per locale and run (the program has one thread): the month
  // names below are among them.
  static std::map<std::string, std::vector<std::string>> known;
  if (const auto found = known.find(locale); found != known.end()) return found->second;
  std::vector<std::string> names;
  if (Loaded().names != nullptr) {
    std::string buffer(8192, '\0');
    const int length =
        Loaded().names(locale.c_str(), buffer.data(), static_cast<int>(buffer.size()));
    std::size_t at = 0;
    for (std::size_t end;
         length > 0 && (end = buffer.find('\n', at)) < static_cast<std::size_t>(length);
         at = end + 1) {
      names.push_back(buffer.substr(at, end - at));
    }
  }
  return known.emplace(locale, std::move(names)).first->second;
}

std::vector<std::string> CldrMonthNames(const std::string& locale) {
  // The months written with a day, and their abbreviations.
  const std::vector<std::string> names = CldrNames(locale);
  if (names.size() < 36) return {};
  std::vector<std::string> months(names.begin(), names.begin() + 12);
  months.insert(months.end(), names.begin() + 24, names.begin() + 36);
  return months;
}

std::string CldrUnitForms(const std::string& locale, const std::string& unit, int number) {
  if (Loaded().unit_forms == nullptr) return {};
  char buffer[4096];
  return Answer(buffer,
                Loaded().unit_forms(locale.c_str(), unit.c_str(), number, buffer, sizeof buffer));
}

}  // namespace quenvik::dates
