#include "spoken/voice_region.h"

#include <string>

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
    {"ar", "EG"}, {"ca", "ES"}, {"cs", "CZ"}, {"cy", "GB"}, {"da", "DK"}, {"el", "GR"},
    {"et", "EE"}, {"eu", "ES"}, {"fa", "IR"}, {"ga", "IE"}, {"gd", "GB"}, {"he", "IL"},
    {"hi", "IN"}, {"ja", "JP"}, {"ka", "GE"}, {"kk", "KZ"}, {"ko", "KR"}, {"nb", "NO"},
    {"sl", "SI"}, {"sq", "AL"}, {"sr", "RS"}, {"sv", "SE"}, {"sw", "KE"}, {"uk", "UA"},
    {"ur", "PK"}, {"vi", "VN"}, {"zh", "CN"}, {"be", "BY"}, {"ms", "MY"}, {"bn", "BD"},
    {"ta", "IN"}, {"te", "IN"}, {"mr", "IN"}, {"gu", "IN"}, {"kn", "IN"}, {"ml", "IN"},
    {"pa", "IN"}, {"ne", "NP"}, {"si", "LK"}, {"hy", "AM"}, {"lb", "LU"}, {"mi", "NZ"},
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
  if (written.empty() || written == "c" || written == "posix") written = "en";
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
  if (!found) {
    for (char c : voice) home += Upper(c);
  }
  return Installed(home + ".UTF-8");
}

}  // namespace quenvik::spoken
