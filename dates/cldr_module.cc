// A module of its own, loaded by cldr_posix.cc on first use: the one place
// that links ICU, so that runs that need no CLDR data never load it.
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// "sr_RS.UTF-8@latin" -> "sr_Latn_RS"; "de_DE.UTF-8" -> "de_DE"; "pt-br" ->
// "pt_br" (ICU takes the region in either case).
std::string IcuLocale(const char* name) {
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

// Whether ICU answered for `wanted` with data of its language: a language ICU
// does not know falls back to the process's default locale or to the root
// locale, whose data are not the region's own. (Another language can be
// right: ICU holds nb_NO's data under "no".)
// With `strict`, only the language itself or its other name counts.
bool Known(const std::string& wanted, const char* actual, bool strict = false) {
  if (actual == nullptr || std::strcmp(actual, "root") == 0) return false;
  char wanted_language[16] = "", actual_language[16] = "", default_language[16] = "";
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(wanted.c_str(), wanted_language, sizeof wanted_language, &status);
  uloc_getLanguage(uloc_getDefault(), default_language, sizeof default_language, &status);
  uloc_getLanguage(actual, actual_language, sizeof actual_language, &status);
  if (U_FAILURE(status) || *actual_language == '\0') return false;
  if (std::strcmp(wanted_language, actual_language) == 0) return true;
  if (strict) {
    const std::string pair = std::string(wanted_language) + "-" + actual_language;
    return pair == "nb-no" || pair == "no-nb";
  }
  return std::strcmp(default_language, actual_language) != 0;
}

// `text` as UTF-8 with a final NUL in `out`; its length, or 0 where it does
// not fit.
int ToUtf8(const UChar* text, int32_t length, char* out, int capacity) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t written = 0;
  u_strToUTF8(out, capacity, &written, text, length, &status);
  if (U_FAILURE(status) || written <= 0 || written >= capacity) return 0;
  out[written] = '\0';
  return written;
}

// The pattern of the date and time styles of `locale`, as quenvik_cldr_*
// below return it.
int Pattern(const char* locale, UDateFormatStyle time, UDateFormatStyle date, char* out,
            int capacity, bool strict = false) {
  if (locale == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format = udat_open(time, date, name.c_str(), nullptr, 0, nullptr, 0, &status);
  if (U_FAILURE(status) || format == nullptr) return 0;
  const bool known = Known(name, udat_getLocaleByType(format, ULOC_ACTUAL_LOCALE, &status), strict);
  UChar pattern[256];
  const int32_t length = udat_toPattern(format, false, pattern, 256, &status);
  udat_close(format);
  if (!known || U_FAILURE(status) || length <= 0 || length >= 256) return 0;
  return ToUtf8(pattern, length, out, capacity);
}

}  // namespace

// Writes the full-date pattern of `locale` as UTF-8 with a final NUL into
// `out`; returns its length, or 0 where ICU has no data for the locale's
// language or the pattern does not fit.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_full_date(const char* locale,
                                                                             char* out,
                                                                             int capacity) {
  return Pattern(locale, UDAT_NONE, UDAT_FULL, out, capacity);
}

// The same for the long date, without the weekday ("d 'de' MMMM 'de' y"); as
// for the two below, only the language's own data count, not another
// language's that ICU falls back to (Haitian Creole to French).
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_long_date(const char* locale,
                                                                             char* out,
                                                                             int capacity) {
  return Pattern(locale, UDAT_NONE, UDAT_LONG, out, capacity, true);
}

// The same for the full date and the short time joined by the locale's own
// date-time pattern ("EEEE, d 'de' MMMM 'de' y, H:mm").
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_date_time(const char* locale,
                                                                             char* out,
                                                                             int capacity) {
  return Pattern(locale, UDAT_SHORT, UDAT_FULL, out, capacity, true);
}

// Writes `number` in words by the rule set `rule_set` ("%spellout-ordinal")
// of the spell-out rules of `locale`; returns the length, or 0 where ICU has
// no rules of that language or no such rule set.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_spell_out(const char* locale,
                                                                             const char* rule_set,
                                                                             int number, char* out,
                                                                             int capacity) {
  if (locale == nullptr || rule_set == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  // Reading a language's rules costs more than all the numbers of a run: the
  // rules of the last locale are kept (the program has one thread).
  static std::string kept_name;
  static UNumberFormat* kept = nullptr;
  static bool kept_known = false;
  UErrorCode status = U_ZERO_ERROR;
  if (kept == nullptr || kept_name != name) {
    if (kept != nullptr) unum_close(kept);
    kept = unum_open(UNUM_SPELLOUT, nullptr, 0, name.c_str(), nullptr, &status);
    if (U_FAILURE(status)) {
      if (kept != nullptr) unum_close(kept);
      kept = nullptr;
    }
    if (kept == nullptr) return 0;
    kept_name = name;
    kept_known = Known(name, unum_getLocaleByType(kept, ULOC_ACTUAL_LOCALE, &status), true);
    if (U_FAILURE(status)) kept_known = false;
    status = U_ZERO_ERROR;
  }
  UNumberFormat* format = kept;
  int length = 0;
  if (kept_known) {
    UChar set[64];
    int32_t set_length = 0;
    u_strFromUTF8(set, 64, &set_length, rule_set, -1, &status);
    if (U_SUCCESS(status) && set_length < 64) {
      unum_setTextAttribute(format, UNUM_DEFAULT_RULESET, set, set_length, &status);
    }
    UChar words[256];
    int32_t words_length = unum_format(format, number, words, 256, nullptr, &status);
    if (U_SUCCESS(status) && words_length > 0 && words_length < 256) {
      // Some rules put soft hyphens between the parts of a long word.
      words_length = static_cast<int32_t>(std::remove(words, words + words_length, 0x00AD) - words);
      length = ToUtf8(words, words_length, out, capacity);
    }
  }
  return length;
}
