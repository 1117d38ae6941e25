// A module of its own, loaded by cldr_posix.cc on first use: the one place
// that links ICU, so that runs without a long date never load it.
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstring>
#include <string>

namespace {

// "sr_RS.UTF-8@latin" -> "sr_Latn_RS"; "de_DE.UTF-8" -> "de_DE".
std::string IcuLocale(const char* name) {
  std::string base(name);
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

}  // namespace

// Writes the full-date pattern of `locale` as UTF-8 with a final NUL into
// `out`; returns its length, or 0 where ICU has no data for the locale's
// language or the pattern does not fit.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_full_date(const char* locale,
                                                                             char* out,
                                                                             int capacity) {
  if (locale == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format =
      udat_open(UDAT_NONE, UDAT_FULL, name.c_str(), nullptr, 0, nullptr, 0, &status);
  if (U_FAILURE(status) || format == nullptr) return 0;
  // A language ICU does not know falls back to the process's default locale
  // or to the root locale, whose patterns are not the region's own. (Another
  // language can be right: ICU holds nb_NO's data under "no".)
  const char* actual = udat_getLocaleByType(format, ULOC_ACTUAL_LOCALE, &status);
  char wanted_language[16] = "", actual_language[16] = "", default_language[16] = "";
  UErrorCode language_status = U_ZERO_ERROR;
  uloc_getLanguage(name.c_str(), wanted_language, sizeof wanted_language, &language_status);
  uloc_getLanguage(uloc_getDefault(), default_language, sizeof default_language, &language_status);
  if (actual != nullptr) {
    uloc_getLanguage(actual, actual_language, sizeof actual_language, &language_status);
  }
  const bool known = U_SUCCESS(status) && U_SUCCESS(language_status) && actual != nullptr &&
                     std::strcmp(actual, "root") != 0 && *actual_language != '\0' &&
                     (std::strcmp(wanted_language, actual_language) == 0 ||
                      std::strcmp(default_language, actual_language) != 0);
  UChar pattern[256];
  const int32_t length = udat_toPattern(format, false, pattern, 256, &status);
  udat_close(format);
  if (!known || U_FAILURE(status) || length <= 0 || length >= 256) return 0;
  int32_t written = 0;
  u_strToUTF8(out, capacity, &written, pattern, length, &status);
  if (U_FAILURE(status) || written <= 0 || written >= capacity) return 0;
  out[written] = '\0';
  return written;
}
