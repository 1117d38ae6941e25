// The CLDR data through Windows' own ICU (icu.dll from Windows 10 1903; the
// same functions in icuuc.dll and icuin.dll from 1703 to 1809, all under
// their plain names): numbers in words, plural categories and the names of
// the units of time, for the languages the program has no tables of. ICU is
// loaded from System32 only (never from the program's folder, the current one
// or PATH), on the first call of a language that needs it: never for English,
// German and French. Without it (an older Windows) or without a function, the
// answers are empty, as for a language ICU does not know, and numbers stay
// digits that the voice reads.
// Long dates and the names of months and weekdays are Windows' own
// (LOCALE_SLONGDATE and the other items read in regional_win32.cc).
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include "dates/cldr.h"
#include "dates/icu_locale.h"
#include "text/wide_text_win32.h"

namespace quenvik::dates {
namespace {

// The few declarations of ICU's C API that are used here, written after its
// documentation. Its text units (UChar) are UTF-16, as wchar_t is on Windows.
using UErrorCode = int;  // above zero a failure, below it a warning
constexpr UErrorCode kZeroError = 0;
bool Failed(UErrorCode status) { return status > kZeroError; }
constexpr int kSpellOut = 5;        // UNUM_SPELLOUT, a UNumberFormatStyle
constexpr int kDefaultRuleSet = 6;  // UNUM_DEFAULT_RULESET, a UNumberFormatTextAttribute
constexpr int kActualLocale = 0;    // ULOC_ACTUAL_LOCALE, a ULocDataLocaleType
constexpr int kStringResource = 0;  // URES_STRING, a UResType
constexpr int kTableResource = 2;   // URES_TABLE
struct NumberFormat;                // UNumberFormat
struct PluralRules;                 // UPluralRules
struct Bundle;                      // UResourceBundle

struct Icu {
  NumberFormat*(__cdecl* unum_open)(int style, const wchar_t* pattern, std::int32_t length,
                                    const char* locale, void* parse_error, UErrorCode* status);
  void(__cdecl* unum_close)(NumberFormat* format);
  void(__cdecl* unum_setTextAttribute)(NumberFormat* format, int attribute, const wchar_t* value,
                                       std::int32_t length, UErrorCode* status);
  std::int32_t(__cdecl* unum_formatInt64)(const NumberFormat* format, std::int64_t number,
                                          wchar_t* out, std::int32_t capacity, void* position,
                                          UErrorCode* status);
  const char*(__cdecl* unum_getLocaleByType)(const NumberFormat* format, int type,
                                             UErrorCode* status);
  PluralRules*(__cdecl* uplrules_open)(const char* locale, UErrorCode* status);
  void(__cdecl* uplrules_close)(PluralRules* rules);
  std::int32_t(__cdecl* uplrules_select)(const PluralRules* rules, double number, wchar_t* out,
                                         std::int32_t capacity, UErrorCode* status);
  Bundle*(__cdecl* ures_open)(const char* package, const char* locale, UErrorCode* status);
  void(__cdecl* ures_close)(Bundle* bundle);
  Bundle*(__cdecl* ures_getByKey)(const Bundle* bundle, const char* key, Bundle* fill_in,
                                  UErrorCode* status);
  Bundle*(__cdecl* ures_getByIndex)(const Bundle* bundle, std::int32_t index, Bundle* fill_in,
                                    UErrorCode* status);
  std::int32_t(__cdecl* ures_getSize)(const Bundle* bundle);
  int(__cdecl* ures_getType)(const Bundle* bundle);
  const char*(__cdecl* ures_getKey)(const Bundle* bundle);
  const wchar_t*(__cdecl* ures_getString)(const Bundle* bundle, std::int32_t* length,
                                          UErrorCode* status);
  const wchar_t*(__cdecl* ures_getStringByKey)(const Bundle* bundle, const char* key,
                                               std::int32_t* length, UErrorCode* status);
  const char*(__cdecl* ures_getLocaleByType)(const Bundle* bundle, int type, UErrorCode* status);
  std::int32_t(__cdecl* uloc_getLanguage)(const char* locale, char* out, std::int32_t capacity,
                                          UErrorCode* status);

  bool numbers = false;  // the unum_ functions are all there
  bool plurals = false;  // the uplrules_ ones
  bool bundles = false;  // the ures_ ones
};

template <typename Function>
bool Resolve(HMODULE library, const char* name, Function& function) {
  if (library == nullptr) return false;
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

Icu LoadIcu() {
  Icu icu{};
  // icu.dll, else its two halves: the common one (uloc_, ures_) and the one
  // of formats and rules (unum_, uplrules_).
  HMODULE common = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  HMODULE formats = common;
  if (common == nullptr) {
    common = LoadLibraryExW(L"icuuc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    formats = LoadLibraryExW(L"icuin.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  const bool language = Resolve(common, "uloc_getLanguage", icu.uloc_getLanguage);
  icu.numbers = Resolve(formats, "unum_open", icu.unum_open) &
                Resolve(formats, "unum_close", icu.unum_close) &
                Resolve(formats, "unum_setTextAttribute", icu.unum_setTextAttribute) &
                Resolve(formats, "unum_formatInt64", icu.unum_formatInt64) &
                Resolve(formats, "unum_getLocaleByType", icu.unum_getLocaleByType) & language;
  icu.plurals = Resolve(formats, "uplrules_open", icu.uplrules_open) &
                Resolve(formats, "uplrules_close", icu.uplrules_close) &
                Resolve(formats, "uplrules_select", icu.uplrules_select);
  icu.bundles = Resolve(common, "ures_open", icu.ures_open) &
                Resolve(common, "ures_close", icu.ures_close) &
                Resolve(common, "ures_getByKey", icu.ures_getByKey) &
                Resolve(common, "ures_getByIndex", icu.ures_getByIndex) &
                Resolve(common, "ures_getSize", icu.ures_getSize) &
                Resolve(common, "ures_getType", icu.ures_getType) &
                Resolve(common, "ures_getKey", icu.ures_getKey) &
                Resolve(common, "ures_getString", icu.ures_getString) &
                Resolve(common, "ures_getStringByKey", icu.ures_getStringByKey) &
                Resolve(common, "ures_getLocaleByType", icu.ures_getLocaleByType) & language;
  return icu;  // kept loaded for the run
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "es-ES", "pt_BR.UTF-8" -> "es", "pt".
std::string LanguageOf(std::string_view locale) {
  std::string language(locale.substr(0, locale.find_first_of("-_.@")));
  std::transform(language.begin(), language.end(), language.begin(), Lower);
  return language;
}

// ICU for `locale`, loaded on the first call that needs it; none for the
// languages of the program's own tables and for names that are no locale.
const Icu* IcuFor(std::string_view locale) {
  const std::string language = LanguageOf(locale);
  if (language.size() < 2 || language.size() > 3 || language == "en" || language == "de" ||
      language == "fr" ||
      !std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
    return nullptr;
  }
  static const Icu icu = LoadIcu();
  return &icu;
}

// Whether ICU answered for `wanted` with data of its own language (or of its
// other name: ICU holds nb's data under "no"), not with those of the
// process's default locale or the root locale that it falls back to.
bool Known(const Icu& icu, const std::string& wanted, const char* actual) {
  if (actual == nullptr || std::strcmp(actual, "root") == 0) return false;
  char wanted_language[16] = "", actual_language[16] = "";
  UErrorCode status = kZeroError;
  icu.uloc_getLanguage(wanted.c_str(), wanted_language, sizeof wanted_language, &status);
  icu.uloc_getLanguage(actual, actual_language, sizeof actual_language, &status);
  if (Failed(status) || *actual_language == '\0') return false;
  if (std::strcmp(wanted_language, actual_language) == 0) return true;
  const std::string pair = std::string(wanted_language) + "-" + actual_language;
  return pair == "nb-no" || pair == "no-nb";
}

// ICU's text of `length` units as UTF-8; empty for a text that is not there.
std::string Utf8(const wchar_t* units, std::int32_t length) {
  if (units == nullptr || length <= 0) return {};
  return text::Utf8FromWide(std::wstring_view(units, static_cast<std::size_t>(length)));
}

// The bundles opened under one: each closed at the end.
class Bundles {
 public:
  explicit Bundles(const Icu& icu) : icu_(icu) {}
  Bundles(const Bundles&) = delete;
  Bundles& operator=(const Bundles&) = delete;
  ~Bundles() {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) icu_.ures_close(*it);
  }
  // The bundle, kept to be closed; none for a failure.
  Bundle* Keep(Bundle* bundle, UErrorCode status) {
    if (bundle != nullptr) open_.push_back(bundle);
    return Failed(status) ? nullptr : bundle;
  }
  Bundle* Open(const char* package, const std::string& locale) {
    UErrorCode status = kZeroError;
    return Keep(icu_.ures_open(package, locale.c_str(), &status), status);
  }
  Bundle* Key(const Bundle* parent, const char* key) {
    if (parent == nullptr) return nullptr;
    UErrorCode status = kZeroError;
    return Keep(icu_.ures_getByKey(parent, key, nullptr, &status), status);
  }
  Bundle* Index(const Bundle* parent, std::int32_t index) {
    if (parent == nullptr) return nullptr;
    UErrorCode status = kZeroError;
    return Keep(icu_.ures_getByIndex(parent, index, nullptr, &status), status);
  }
  // The string of a string resource as UTF-8; empty for any other.
  std::string String(const Bundle* bundle) {
    if (bundle == nullptr || icu_.ures_getType(bundle) != kStringResource) return {};
    UErrorCode status = kZeroError;
    std::int32_t length = 0;
    const wchar_t* units = icu_.ures_getString(bundle, &length, &status);
    return Failed(status) ? std::string() : Utf8(units, length);
  }
  std::string StringByKey(const Bundle* bundle, const char* key) {
    if (bundle == nullptr) return {};
    UErrorCode status = kZeroError;
    std::int32_t length = 0;
    const wchar_t* units = icu_.ures_getStringByKey(bundle, key, &length, &status);
    return Failed(status) ? std::string() : Utf8(units, length);
  }
  std::string_view KeyOf(const Bundle* bundle) {
    const char* key = bundle == nullptr ? nullptr : icu_.ures_getKey(bundle);
    return key == nullptr ? std::string_view() : key;
  }

 private:
  const Icu& icu_;
  std::vector<Bundle*> open_;
};

bool OneLine(std::string_view text) {
  return !text.empty() && text.find_first_of("\n\t") == std::string_view::npos;
}

// The lines of the forms in the table `table` of a unit's names, as
// quenvik_cldr_unit_forms (cldr_module.cc) writes them: the grammatical case
// ("" for the nominative), the plural category and the pattern ("{0} дня");
// "name" and the display name.
void AppendUnitForms(Bundles& b, const Icu& icu, const Bundle* table,
                     std::string_view grammatical_case, std::string& out) {
  const std::int32_t size = icu.ures_getSize(table);
  for (std::int32_t i = 0; i < size; ++i) {
    const Bundle* item = b.Index(table, i);
    const std::string_view key = b.KeyOf(item);
    if (item == nullptr || key.empty()) continue;
    if (key == "case" && grammatical_case.empty() && icu.ures_getType(item) == kTableResource) {
      const std::int32_t cases = icu.ures_getSize(item);
      for (std::int32_t c = 0; c < cases; ++c) {
        const Bundle* one_case = b.Index(item, c);
        if (one_case != nullptr && !b.KeyOf(one_case).empty() &&
            icu.ures_getType(one_case) == kTableResource) {
          AppendUnitForms(b, icu, one_case, b.KeyOf(one_case), out);
        }
      }
    } else if (key != "per" && key != "gender") {
      const std::string text = b.String(item);
      if (!OneLine(text)) continue;
      const bool name = key == "dnam";
      ((out += name ? std::string_view("name") : grammatical_case) += '\t');
      ((out += name ? std::string_view("other") : key) += '\t');
      (out += text) += '\n';
    }
  }
}

// The counted forms of the unit `field` ("day") in the relative times of
// `locale` ("om {0} dagar"), up to the word after the number, as lines of the
// case "future" or "past".
void AppendRelativeForms(Bundles& b, const Icu& icu, const std::string& locale, const char* field,
                         std::string& out) {
  const Bundle* relative =
      b.Key(b.Key(b.Key(b.Open(nullptr, locale), "fields"), field), "relativeTime");
  for (const char* way : {"future", "past"}) {
    const Bundle* patterns = b.Key(relative, way);
    const std::int32_t size = patterns == nullptr ? 0 : icu.ures_getSize(patterns);
    for (std::int32_t i = 0; i < size; ++i) {
      const Bundle* item = b.Index(patterns, i);
      const std::string pattern = b.String(item);
      const std::size_t at = pattern.find("{0} ");
      if (b.KeyOf(item).empty() || !OneLine(pattern) || at == std::string::npos) continue;
      std::size_t end = at + 4;
      while (end < pattern.size() && pattern[end] != ' ') ++end;
      if (end == at + 4) continue;
      ((((out += way) += '\t') += b.KeyOf(item)) += '\t');
      (out += pattern.substr(0, end)) += '\n';
    }
  }
}

std::string PluralCategory(const Icu& icu, const std::string& locale, double number) {
  if (!icu.plurals) return {};
  UErrorCode status = kZeroError;
  PluralRules* rules = icu.uplrules_open(locale.c_str(), &status);
  if (rules == nullptr) return {};
  wchar_t keyword[16];
  const std::int32_t length = icu.uplrules_select(rules, number, keyword, 16, &status);
  icu.uplrules_close(rules);
  if (Failed(status) || length <= 0 || length >= 16) return {};
  return Utf8(keyword, length);
}

}  // namespace

std::string CldrFullDatePattern(const std::string&) { return {}; }
std::string CldrLongDatePattern(const std::string&) { return {}; }
std::string CldrDateTimePattern(const std::string&) { return {}; }
std::vector<std::string> CldrMonthNames(const std::string&) { return {}; }
// Windows' own names serve every language Windows knows (see WithNamesOf in
// regional_win32.cc).
std::vector<std::string> CldrNames(const std::string&) { return {}; }

std::string CldrSpellOut(const std::string& locale, const std::string& rule_sets, int number) {
  const Icu* icu = IcuFor(locale);
  if (icu == nullptr || !icu->numbers) return {};
  // The first rule set is the one asked for; the others only say what the
  // next calls will ask for.
  const std::string_view sets = rule_sets;
  const std::size_t first = sets.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::wstring rule_set =
      text::WideFromUtf8(sets.substr(first, sets.find(' ', first) - first));
  // One spell-out format per locale, kept for the run (it has one thread),
  // through a pointer that stays, so that nothing is freed at exit; none
  // where ICU has no rules of the locale's own language.
  static auto* kept = new std::map<std::string, NumberFormat*>;
  const std::string name = IcuLocale(locale);
  auto it = kept->find(name);
  if (it == kept->end()) {
    UErrorCode status = kZeroError;
    NumberFormat* format = icu->unum_open(kSpellOut, nullptr, 0, name.c_str(), nullptr, &status);
    if (format != nullptr &&
        (Failed(status) ||
         !Known(*icu, name, icu->unum_getLocaleByType(format, kActualLocale, &status)))) {
      icu->unum_close(format);
      format = nullptr;
    }
    it = kept->emplace(name, format).first;
  }
  if (it->second == nullptr) return {};
  UErrorCode status = kZeroError;
  icu->unum_setTextAttribute(it->second, kDefaultRuleSet, rule_set.c_str(),
                             static_cast<std::int32_t>(rule_set.size()), &status);
  if (Failed(status)) return {};  // no such rule set
  wchar_t words[256];
  std::int32_t length = icu->unum_formatInt64(it->second, number, words, 256, nullptr, &status);
  if (Failed(status) || length <= 0 || length >= 256) return {};
  // Some rules put soft hyphens between the parts of a long word.
  length = static_cast<std::int32_t>(std::remove(words, words + length, L'\u00AD') - words);
  return Utf8(words, length);
}

std::string CldrPluralCategory(const std::string& locale, int number) {
  const Icu* icu = IcuFor(locale);
  return icu == nullptr ? std::string() : PluralCategory(*icu, IcuLocale(locale), number);
}

std::string CldrUnitForms(const std::string& locale, const std::string& unit, int number) {
  const Icu* icu = IcuFor(locale);
  if (icu == nullptr || !icu->bundles || !icu->plurals) return {};
  const std::string name = IcuLocale(locale);
  Bundles b(*icu);
  const Bundle* bundle = b.Open("ICUDATA-unit", name);
  UErrorCode status = kZeroError;
  if (bundle == nullptr ||
      !Known(*icu, name, icu->ures_getLocaleByType(bundle, kActualLocale, &status))) {
    return {};
  }
  const Bundle* duration = b.Key(b.Key(bundle, "units"), "duration");
  const Bundle* forms = b.Key(duration, unit.c_str());
  if (forms == nullptr) return {};
  const std::string category = PluralCategory(*icu, name, std::fabs(static_cast<double>(number)));
  if (category.empty()) return {};
  std::string text = b.StringByKey(forms, "gender");
  if (!OneLine(text)) text.clear();
  ((text += '\n') += category) += '\n';
  AppendUnitForms(b, *icu, forms, "", text);
  AppendRelativeForms(b, *icu, name, unit.c_str(), text);
  // The gender of the word for the unit when it counts a person's time
  // ("dag", where the unit's own name is "dygn"), only where that unit has no
  // names of its own.
  const Bundle* person = b.Key(duration, (unit + "-person").c_str());
  const std::string person_gender = b.StringByKey(person, "gender");
  if (person != nullptr && b.StringByKey(person, "other").empty() && OneLine(person_gender)) {
    ((text += "person\t\t") += person_gender) += '\n';
  }
  return text.size() < 4096 ? text : std::string();
}

}  // namespace quenvik::dates
