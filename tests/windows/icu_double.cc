// A stand-in for Windows' icu.dll, for tests under Wine (which has none): the
// few C functions of ICU that the program calls, with tiny fixed tables of
// Spanish and Russian. Spell-out of 1, 2, 5, 21 and -1; plural rules (Spanish
// one/other, Russian one/few/many); the names of the units day and hour, and
// Russian's relative future of day. Any other language has no data: its
// formats and bundles answer with the root locale, as ICU's fallback does.
// When QUENVIK_ICU_LOG names a file, each load of the library writes a line
// "loaded PATH" to it, so that a test sees which copy was loaded, if any.
// Copied as icuuc.dll or icuin.dll, it plays that half of ICU (as Windows 10
// had it before icu.dll): the other half's functions fail.
// QUENVIK_ICU_DOUBLE makes it misbehave: "failing" (every call fails),
// "hostile" (words longer than any buffer; Spanish names of a day with line
// breaks, tabs and an unpaired surrogate in them).
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

using UErrorCode = int;
constexpr UErrorCode kIllegalArgument = 1;  // U_ILLEGAL_ARGUMENT_ERROR
constexpr UErrorCode kMissingResource = 2;  // U_MISSING_RESOURCE_ERROR
constexpr UErrorCode kBufferOverflow = 15;  // U_BUFFER_OVERFLOW_ERROR
bool Failed(const UErrorCode* status) { return status == nullptr || *status > 0; }

// The misbehaviour QUENVIK_ICU_DOUBLE asks for.
enum class Mode { kNormal, kFailing, kHostile };
Mode ModeOf() {
  wchar_t value[16];
  const DWORD n = GetEnvironmentVariableW(L"QUENVIK_ICU_DOUBLE", value, 16);
  if (n == 0 || n >= 16) return Mode::kNormal;
  if (std::wcscmp(value, L"failing") == 0) return Mode::kFailing;
  if (std::wcscmp(value, L"hostile") == 0) return Mode::kHostile;
  return Mode::kNormal;
}
// Whether the call fails for "failing": sets the status.
bool FailsNow(UErrorCode* status) {
  static const Mode mode = ModeOf();
  if (mode != Mode::kFailing || Failed(status)) return Failed(status);
  *status = kIllegalArgument;
  return true;
}
// The half of ICU this copy plays, by its file name: none (all of it) for any
// name but icuuc.dll (uloc_, ures_) and icuin.dll (unum_, uplrules_).
enum class Half { kAll, kCommon, kFormats };
Half half = Half::kAll;
void LearnHalf(HMODULE module) {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  const wchar_t* name = std::wcsrchr(path, L'\\');
  name = name == nullptr ? path : name + 1;
  if (_wcsicmp(name, L"icuuc.dll") == 0) half = Half::kCommon;
  if (_wcsicmp(name, L"icuin.dll") == 0) half = Half::kFormats;
}
// Whether a function of `wanted` fails in this copy: sets the status.
bool NotInThisHalf(Half wanted, UErrorCode* status) {
  if (half == Half::kAll || half == wanted) return false;
  if (status != nullptr && !Failed(status)) *status = kIllegalArgument;
  return true;
}
bool Hostile() {
  static const Mode mode = ModeOf();
  return mode == Mode::kHostile;
}

std::string LanguageOf(const char* locale) {
  std::string language;
  for (const char* c = locale; c != nullptr && *c != '\0' && std::strchr("-_.@", *c) == nullptr;
       ++c) {
    language += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
  }
  return language;
}

std::int32_t Copy(const wchar_t* text, wchar_t* out, std::int32_t capacity, UErrorCode* status) {
  const auto length = static_cast<std::int32_t>(std::wcslen(text));
  if (length > capacity || out == nullptr) {
    *status = kBufferOverflow;
    return length;
  }
  std::wmemcpy(out, text, static_cast<std::size_t>(length));
  if (length < capacity) out[length] = L'\0';
  return length;
}

// Numbers in words.
struct Words {
  const char* language;
  const wchar_t* rule_set;
  std::int64_t number;
  const wchar_t* words;
};
constexpr Words kWords[] = {
    {"es", L"%spellout-numbering", 1, L"uno"},
    {"es", L"%spellout-numbering", 2, L"dos"},
    {"es", L"%spellout-numbering", 5, L"cinco"},
    {"es", L"%spellout-numbering", 21, L"veintiuno"},
    {"es", L"%spellout-numbering", -1, L"menos uno"},
    {"es", L"%spellout-cardinal-masculine", 1, L"un"},
    {"es", L"%spellout-cardinal-masculine", 2, L"dos"},
    {"es", L"%spellout-cardinal-masculine", 5, L"cinco"},
    // A soft hyphen inside, as some of ICU's rules write long words.
    {"es", L"%spellout-cardinal-masculine", 21, L"veinti\u00ADún"},
    {"es", L"%spellout-cardinal-masculine", -1, L"menos un"},
    {"es", L"%spellout-cardinal-feminine", 1, L"una"},
    {"es", L"%spellout-cardinal-feminine", 2, L"dos"},
    {"es", L"%spellout-cardinal-feminine", 5, L"cinco"},
    {"es", L"%spellout-cardinal-feminine", 21, L"veintiuna"},
    {"es", L"%spellout-cardinal-feminine", -1, L"menos una"},
    {"ru", L"%spellout-numbering", 1, L"один"},
    {"ru", L"%spellout-numbering", 2, L"два"},
    {"ru", L"%spellout-numbering", 5, L"пять"},
    {"ru", L"%spellout-numbering", 21, L"двадцать один"},
    {"ru", L"%spellout-cardinal-masculine", 1, L"один"},
    {"ru", L"%spellout-cardinal-masculine", 2, L"два"},
    {"ru", L"%spellout-cardinal-masculine", 5, L"пять"},
    {"ru", L"%spellout-cardinal-masculine", 21, L"двадцать один"},
    {"ru", L"%spellout-cardinal-feminine", 1, L"одна"},
    {"ru", L"%spellout-cardinal-feminine", 2, L"две"},
};

struct NumberFormat {
  std::string language;  // empty: the root locale
  std::wstring rule_set = L"%spellout-numbering";
};

// Resources: a tree of tables and strings.
struct Node {
  const char* key;
  const wchar_t* string;  // nullptr: a table
  const Node* children;
  int count;
  const char* locale;  // of the top of a tree
};
template <std::size_t N>
constexpr Node Table(const char* key, const Node (&children)[N], const char* locale = nullptr) {
  return {key, nullptr, children, static_cast<int>(N), locale};
}
constexpr Node String(const char* key, const wchar_t* text) {
  return {key, text, nullptr, 0, nullptr};
}

constexpr Node kEsDay[] = {String("dnam", L"días"), String("gender", L"masculine"),
                           String("one", L"{0} día"), String("other", L"{0} días"),
                           String("per", L"{0} por día")};
constexpr Node kEsHour[] = {String("dnam", L"horas"), String("gender", L"feminine"),
                            String("one", L"{0} hora"), String("other", L"{0} horas")};
constexpr Node kEsDuration[] = {Table("day", kEsDay), Table("hour", kEsHour)};
constexpr Node kHostileDay[] = {String("gender", L"mascu\nline"), String("one", L"{0} d\u00EDa\n"),
                                String("other", L"{0}\td\u00EDas"), String("few", L"\xD800")};
constexpr Node kHostileDuration[] = {Table("day", kHostileDay)};
constexpr Node kHostileUnits[] = {Table("duration", kHostileDuration)};
constexpr Node kHostileUnitTop[] = {Table("units", kHostileUnits)};
constexpr Node kEsUnits[] = {Table("duration", kEsDuration)};
constexpr Node kEsUnitTop[] = {Table("units", kEsUnits)};
constexpr Node kRuDay[] = {String("dnam", L"дн."),      String("gender", L"masculine"),
                           String("one", L"{0} день"),  String("few", L"{0} дня"),
                           String("many", L"{0} дней"), String("other", L"{0} дня")};
constexpr Node kRuDuration[] = {Table("day", kRuDay)};
constexpr Node kRuUnits[] = {Table("duration", kRuDuration)};
constexpr Node kRuUnitTop[] = {Table("units", kRuUnits)};
constexpr Node kRuFuture[] = {String("one", L"через {0} день"), String("few", L"через {0} дня"),
                              String("many", L"через {0} дней"), String("other", L"через {0} дня")};
constexpr Node kRuRelative[] = {Table("future", kRuFuture)};
constexpr Node kRuFieldDay[] = {Table("relativeTime", kRuRelative)};
constexpr Node kRuFields[] = {Table("day", kRuFieldDay)};
constexpr Node kRuTop[] = {Table("fields", kRuFields)};
constexpr Node kNothing[] = {String("version", L"0")};
constexpr Node kTrees[] = {
    Table("hostile", kHostileUnitTop, "es"), Table("unit", kEsUnitTop, "es"),
    Table("unit", kRuUnitTop, "ru"),         Table("", kRuTop, "ru"),
    Table("unit", kNothing, "root"),         Table("", kNothing, "root"),
};

void WriteLoadLine(HMODULE module) {
  wchar_t log[MAX_PATH], path[MAX_PATH];
  if (GetEnvironmentVariableW(L"QUENVIK_ICU_LOG", log, MAX_PATH) == 0 ||
      GetModuleFileNameW(module, path, MAX_PATH) == 0) {
    return;
  }
  if (FILE* file = _wfopen(log, L"a")) {
    std::fwprintf(file, L"loaded %ls\n", path);
    std::fclose(file);
  }
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    LearnHalf(module);
    WriteLoadLine(module);
  }
  return TRUE;
}

std::int32_t uloc_getLanguage(const char* locale, char* out, std::int32_t capacity,
                              UErrorCode* status) {
  if (Failed(status) || NotInThisHalf(Half::kCommon, status)) return 0;
  const std::string language = LanguageOf(locale);
  const auto length = static_cast<std::int32_t>(language.size());
  if (out == nullptr || length >= capacity) {
    *status = kBufferOverflow;
    return length;
  }
  std::memcpy(out, language.c_str(), language.size() + 1);
  return length;
}

NumberFormat* unum_open(int style, const wchar_t*, std::int32_t, const char* locale, void*,
                        UErrorCode* status) {
  if (NotInThisHalf(Half::kFormats, status) || FailsNow(status)) return nullptr;
  if (style != 5) {  // UNUM_SPELLOUT only
    *status = kIllegalArgument;
    return nullptr;
  }
  const std::string language = LanguageOf(locale);
  auto* format = new NumberFormat;
  if (language == "es" || language == "ru") format->language = language;
  return format;
}

void unum_close(NumberFormat* format) { delete format; }

const char* unum_getLocaleByType(const NumberFormat* format, int, UErrorCode* status) {
  if (Failed(status) || format == nullptr) return nullptr;
  return format->language.empty() ? "root" : format->language.c_str();
}

void unum_setTextAttribute(NumberFormat* format, int attribute, const wchar_t* value,
                           std::int32_t length, UErrorCode* status) {
  if (Failed(status)) return;
  const std::wstring rule_set(value, length < 0 ? std::wcslen(value) : std::size_t(length));
  for (const Words& w : kWords) {
    if (attribute == 6 && format->language == w.language && rule_set == w.rule_set) {
      format->rule_set = rule_set;
      return;
    }
  }
  *status = kIllegalArgument;
}

std::int32_t unum_formatInt64(const NumberFormat* format, std::int64_t number, wchar_t* out,
                              std::int32_t capacity, void*, UErrorCode* status) {
  if (FailsNow(status)) return 0;
  if (Hostile()) {
    static const std::wstring kLong(1000, L'a');
    return Copy(kLong.c_str(), out, capacity, status);
  }
  for (const Words& w : kWords) {
    if (format->language == w.language && format->rule_set == w.rule_set && number == w.number) {
      return Copy(w.words, out, capacity, status);
    }
  }
  *status = kIllegalArgument;  // not in the table
  return 0;
}

struct PluralRules {
  char language;  // 'e', 'r' or 0 (the root's: other)
};

PluralRules* uplrules_open(const char* locale, UErrorCode* status) {
  if (NotInThisHalf(Half::kFormats, status) || FailsNow(status)) return nullptr;
  const std::string language = LanguageOf(locale);
  return new PluralRules{language == "es" ? 'e' : language == "ru" ? 'r' : '\0'};
}

void uplrules_close(PluralRules* rules) { delete rules; }

std::int32_t uplrules_select(const PluralRules* rules, double number, wchar_t* out,
                             std::int32_t capacity, UErrorCode* status) {
  if (FailsNow(status)) return 0;
  const wchar_t* keyword = L"other";
  if (rules->language == 'e' && number == 1) keyword = L"one";
  if (rules->language == 'r' && number >= 0 && number < 1e15) {
    const auto n = static_cast<long long>(number);
    if (n % 10 == 1 && n % 100 != 11) {
      keyword = L"one";
    } else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) {
      keyword = L"few";
    } else {
      keyword = L"many";
    }
  }
  return Copy(keyword, out, capacity, status);
}

// A bundle is a node of the tables above; nothing to free.
const Node* ures_open(const char* package, const char* locale, UErrorCode* status) {
  if (NotInThisHalf(Half::kCommon, status) || FailsNow(status)) return nullptr;
  const char* tree = package == nullptr ? "" : std::strchr(package, '-');
  tree = tree == nullptr ? "" : *tree == '-' ? tree + 1 : tree;
  if (Hostile() && std::strcmp(tree, "unit") == 0) tree = "hostile";
  if (package != nullptr && std::strncmp(package, "ICUDATA", 7) != 0) {
    *status = kMissingResource;
    return nullptr;
  }
  const std::string language = LanguageOf(locale);
  for (const Node& top : kTrees) {
    if (std::strcmp(top.key, tree) == 0 &&
        (language == top.locale || std::strcmp(top.locale, "root") == 0)) {
      return &top;
    }
  }
  *status = kMissingResource;
  return nullptr;
}

void ures_close(const Node*) {}

const char* ures_getLocaleByType(const Node* bundle, int, UErrorCode* status) {
  if (Failed(status) || bundle == nullptr || bundle->locale == nullptr) return nullptr;
  return bundle->locale;
}

std::int32_t ures_getSize(const Node* bundle) { return bundle == nullptr ? 0 : bundle->count; }

int ures_getType(const Node* bundle) {
  return bundle == nullptr ? -1 : bundle->string != nullptr ? 0 : 2;
}

const char* ures_getKey(const Node* bundle) { return bundle == nullptr ? nullptr : bundle->key; }

const Node* ures_getByIndex(const Node* bundle, std::int32_t index, void*, UErrorCode* status) {
  if (Failed(status)) return nullptr;
  if (bundle == nullptr || index < 0 || index >= bundle->count) {
    *status = kMissingResource;
    return nullptr;
  }
  return &bundle->children[index];
}

const Node* ures_getByKey(const Node* bundle, const char* key, void*, UErrorCode* status) {
  if (Failed(status)) return nullptr;
  for (int i = 0; bundle != nullptr && key != nullptr && i < bundle->count; ++i) {
    if (std::strcmp(bundle->children[i].key, key) == 0) return &bundle->children[i];
  }
  *status = kMissingResource;
  return nullptr;
}

const wchar_t* ures_getString(const Node* bundle, std::int32_t* length, UErrorCode* status) {
  if (Failed(status)) return nullptr;
  if (bundle == nullptr || bundle->string == nullptr) {
    *status = kIllegalArgument;
    return nullptr;
  }
  if (length != nullptr) *length = static_cast<std::int32_t>(std::wcslen(bundle->string));
  return bundle->string;
}

const wchar_t* ures_getStringByKey(const Node* bundle, const char* key, std::int32_t* length,
                                   UErrorCode* status) {
  return ures_getString(ures_getByKey(bundle, key, nullptr, status), length, status);
}

}  // extern "C"
