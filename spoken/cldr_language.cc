#include "spoken/cldr_language.h"

#include "dates/cldr.h"
#include "text/text_util.h"

namespace quenvik::spoken {

std::string BaseLanguage(std::string_view voice_language) {
  std::string base;
  for (char c : voice_language.substr(0, voice_language.find_first_of("-_.@"))) {
    base += text::AsciiLower(c);
  }
  return base == "cmn" ? "zh" : base;
}

bool ReadsNotItsRegionsScript(std::string_view voice_language) {
  return BaseLanguage(voice_language) == "ja";
}

std::string WithoutAbbreviations(std::string_view p) {
  std::string out;
  out.reserve(p.size());
  for (std::size_t i = 0; i < p.size();) {
    if (p[i] != '\'') {
      out += p[i++];
      continue;
    }
    // A quoted literal ('' is a quote character): up to its closing quote.
    std::size_t end = i + 1;
    while (end < p.size() && p[end] != '\'') ++end;
    const bool closed = end < p.size();
    const std::string_view literal = p.substr(i + 1, closed ? end - i - 1 : p.size() - i - 1);
    const bool abbreviation = closed && !literal.empty() && end + 1 < p.size() && p[end + 1] == '.';
    if (!abbreviation) {
      out += p.substr(i, closed ? end + 1 - i : p.size() - i);
      i = closed ? end + 1 : p.size();
      continue;
    }
    i = end + 2;  // past the quote and the point
    if (!out.empty() && out.back() == ' ') {
      out.pop_back();
    } else if (i < p.size() && p[i] == ' ') {
      ++i;
    }
  }
  return out;
}

std::string CldrDefaultTemplate(const dates::RegionalSettings& rs,
                                std::string_view voice_language) {
  const std::string base = BaseLanguage(voice_language);
  if (base.empty() || base == "en" || base == "de" || base == "fr" ||
      ReadsNotItsRegionsScript(voice_language)) {
    return {};
  }
  if (BaseLanguage(rs.cldr_locale) != base) return {};
  const std::string cldr = dates::CldrDateTimePattern(rs.cldr_locale);
  if (cldr.empty()) return {};
  const std::string ours = dates::ConvertCldrPattern(WithoutAbbreviations(cldr)).pattern;
  if (ours.empty() || ours.find_first_of("<>") != std::string::npos) return {};
  return "<" + ours + ">";
}

}  // namespace quenvik::spoken
