/*
 * Chooses the regional settings for a voice whose language differs from the one the region writes.
 * VoiceRegion compares the base languages and returns nothing when they match. English voices get
 * United States or British settings, depending on the region's date order. Other voices try a
 * locale in the voice tag's own region first, then one in the language's home region. Failing
 * both, it copies the region's settings and swaps in 64 CLDR names. Installed counts a locale as
 * missing when its settings come back with no CLDR locale.
 */
#include "spoken/voice_region.h"

#include <string>
#include <vector>

#include "dates/cldr.h"
#include "spoken/cldr_language.h"

namespace quenvik::spoken {
namespace {

// The region a language is at home in, where it is not the language's own
// code in capitals (es_ES, de_DE).
struct Home {
  std::string_view language;
  std::string_view region;
};
constexpr Home kHomes[] = {
    {"ar", "EG"}, {"ca", "ES"},  {"cs", "CZ"}, {"cy", "GB"}, {"da", "DK"}, {"el", "GR"},
    {"et", "EE"}, {"eu", "ES"},  {"fa", "IR"}, {"ga", "IE"}, {"gd", "GB"}, {"he", "IL"},
    {"hi", "IN"}, {"ja", "JP"},  {"ka", "GE"}, {"kk", "KZ"}, {"ko", "KR"}, {"nb", "NO"},
    {"sl", "SI"}, {"sq", "AL"},  {"sr", "RS"}, {"sv", "SE"}, {"sw", "KE"}, {"uk", "UA"},
    {"ur", "PK"}, {"vi", "VN"},  {"zh", "CN"}, {"be", "BY"}, {"ms", "MY"}, {"bn", "BD"},
    {"ta", "IN"}, {"te", "IN"},  {"mr", "IN"}, {"gu", "IN"}, {"kn", "IN"}, {"ml", "IN"},
    {"pa", "IN"}, {"ne", "NP"},  {"si", "LK"}, {"hy", "AM"}, {"lb", "LU"}, {"mi", "NZ"},
    {"qu", "PE"}, {"haw", "US"}, {"gn", "PY"}, {"om", "ET"}, {"am", "ET"}, {"tn", "ZA"},
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The settings of `locale`, where it is installed.
std::optional<dates::RegionalSettings> Installed(const std::string& locale) {
  dates::RegionalSettings s = dates::RegionalSettings::FromLocale(locale);
  if (s.cldr_locale.empty()) return std::nullopt;  // not installed: United States English
  return s;
}

}  // namespace

std::optional<dates::RegionalSettings> VoiceRegion(const dates::RegionalSettings& region,
                                                   std::string_view voice_language) {
  const std::string voice = BaseLanguage(voice_language);
  std::string written = BaseLanguage(region.cldr_locale);
  // A region with no language, or with C or POSIX, counts as English, so an English voice under
  // C.UTF-8 keeps the region's settings.
  if (written.empty() || written == "c" || written == "posix") written = "en";
  // Tags that are not two or three letters long, the same language, or nb against no (both
  // Norwegian) leave the region's settings in place.
  if (voice.size() < 2 || voice.size() > 3 || voice == written ||
      ReadsNotItsRegionsScript(voice_language) || (voice == "nb" && written == "no") ||
      (voice == "no" && written == "nb")) {
    return std::nullopt;
  }
  if (voice == "en") {
    if (region.order == dates::DateOrder::kMonthDayYear)
      return dates::RegionalSettings::UsEnglish();
    return Installed("en_GB.UTF-8");
  }
  // The voice's own region ("pt-br", "es-419" is Latin America: Mexico).
  std::string own;
  const std::size_t dash = voice_language.find_first_of("-_");
  if (dash != std::string_view::npos) {
    std::string_view sub = voice_language.substr(dash + 1);
    // Only the first subtag counts, and only a two-letter one makes a locale: "pt-br" gives
    // "pt_BR", while a four-letter script subtag gives none.
    sub = sub.substr(0, sub.find_first_of("-_"));
    if (sub == "419") sub = "mx";
    if (sub.size() == 2) {
      own = voice + "_";
      for (char c : sub) own += Upper(c);
    }
  }
  if (!own.empty()) {
    if (auto s = Installed(own + ".UTF-8")) return s;
  }
  std::string home = voice + "_";
  bool found = false;
  for (const Home& h : kHomes) {
    if (h.language == voice) {
      home += h.region;
      found = true;
    }
  }
  // A language missing from kHomes is at home under its own code in capitals: "de" gives "de_DE".
  if (!found) {
    for (char c : voice) home += Upper(c);
  }
  if (auto s = Installed(home + ".UTF-8")) return s;
  // No locale of the language: its names from the CLDR data, in the region's
  // order, clock and numbers.
  const std::vector<std::string> names = dates::CldrNames(own.empty() ? home : own);
  // The names come in this order: 12 months, 12 standalone months, 12 abbreviations, 12 standalone
  // abbreviations, 7 weekdays, 7 weekday abbreviations, then AM and PM, for 64 in all. Any other
  // count means no names.
  if (names.size() != 64) return std::nullopt;
  dates::RegionalSettings s = region;
  for (std::size_t m = 0; m < 12; ++m) {
    s.month_names[m] = names[m];
    // A standalone form that equals its format form is stored empty.
    s.standalone_month_names[m] = names[12 + m] == names[m] ? std::string() : names[12 + m];
    s.month_abbreviations[m] = names[24 + m];
    s.standalone_month_abbreviations[m] =
        names[36 + m] == names[24 + m] ? std::string() : names[36 + m];
  }
  for (std::size_t d = 0; d < 7; ++d) {
    s.day_names[d] = names[48 + d];
    s.day_abbreviations[d] = names[55 + d];
  }
  s.am = names[62];
  s.pm = names[63];
  s.cldr_locale = own.empty() ? home : own;
  s.long_date.clear();  // the language's, when first needed
  return s;
}

}  // namespace quenvik::spoken
