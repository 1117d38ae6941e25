#include "spoken/date_abbreviations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "spoken/cldr_language.h"
#include "spoken/scan.h"

namespace quenvik::spoken {
namespace {

enum class After { kYear, kDay };

struct Abbreviation {
  std::string_view language;  // base language of the voice
  After after;
  std::string_view written;  // with its point
  std::string_view said;
};

// From the long dates of the regions Windows knows (GetDateFormatEx) and
// CLDR's, and each language's grammar for the case after a date.
constexpr std::array kAbbreviations = {
    Abbreviation{"ru", After::kYear, "\u0433.", "\u0433\u043e\u0434\u0430"},  // г. года
    Abbreviation{"be", After::kYear, "\u0433.", "\u0433\u043e\u0434\u0430"},  // г. года
    Abbreviation{"bg", After::kYear, "\u0433.", "\u0433\u043e\u0434\u0438\u043d\u0430"},  // година
    Abbreviation{"mk", After::kYear, "\u0433.", "\u0433\u043e\u0434\u0438\u043d\u0430"},  // година
    Abbreviation{"sr", After::kYear, "\u0433.", "\u0433\u043e\u0434\u0438\u043d\u0435"},  // године
    Abbreviation{"uk", After::kYear, "\u0440.", "\u0440\u043e\u043a\u0443"},        // р. року
    Abbreviation{"kk", After::kYear, "\u0436.", "\u0436\u044b\u043b\u0493\u044b"},  // ж. жылғы
    Abbreviation{"ky", After::kYear, "\u0436.", "\u0436\u044b\u043b"},              // ж. жыл
    Abbreviation{"hy", After::kYear, "\u0569.",
                 "\u0569\u057e\u0561\u056f\u0561\u0576\u056b"},  // թ. թվականի
    Abbreviation{"lv", After::kYear, "g.", "gada"},
    Abbreviation{"lt", After::kYear, "m.", "met\u0173"},
    Abbreviation{"lt", After::kDay, "d.", "diena"},
};

// The length of a blank, no-break space or narrow no-break space at `i`, or
// of a hyphen where `hyphen`; 0 for anything else.
std::size_t GapAt(std::string_view s, std::size_t i, bool hyphen) {
  const std::string_view rest = s.substr(i);
  if (rest.starts_with(' ') || (hyphen && rest.starts_with('-'))) return 1;
  if (rest.starts_with("\u00a0")) return 2;
  if (rest.starts_with("\u202f")) return 3;
  return 0;
}

// `text` without each abbreviation of `a` that comes right after the word it
// stands for ("года г.": a date said in words ends with the word).
std::string WithoutRepeated(std::string text, const Abbreviation& a) {
  for (std::size_t at = text.find(a.said); at != std::string::npos; at = text.find(a.said, at)) {
    const std::size_t end = at + a.said.size();
    if (at > 0 && scan::IsWordByte(text[at - 1])) {
      at = end;
      continue;
    }
    const std::size_t word = end + GapAt(text, end, false);
    const std::size_t after = word + a.written.size();
    if (std::string_view(text).substr(word, a.written.size()) == a.written &&
        (after == text.size() || !scan::IsWordByte(text[after]))) {
      text.erase(end, after - end);
    }
    at = end;
  }
  return text;
}

}  // namespace

std::string WithDateAbbreviationsSaid(std::string_view text, std::string_view voice_language) {
  const std::string base = BaseLanguage(voice_language);
  const auto first = std::find_if(kAbbreviations.begin(), kAbbreviations.end(),
                                  [&](const Abbreviation& a) { return a.language == base; });
  if (first == kAbbreviations.end()) return std::string(text);
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t i = 0;
  while (i < text.size()) {
    if (!scan::IsDigit(text[i]) || (i > 0 && scan::IsDigit(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    // A letter before the number makes it no date's ("A4").
    const bool in_word = i > 0 && scan::IsWordByte(text[i - 1]);
    std::size_t end = i;
    while (end < text.size() && scan::IsDigit(text[end])) ++end;
    const std::size_t digits = end - i;
    out.append(text.substr(i, digits));
    i = end;
    if (in_word) continue;
    std::size_t at = end;
    if (at < text.size() && text[at] == '.') ++at;
    for (auto a = first; a != kAbbreviations.end() && a->language == base; ++a) {
      const bool fits = a->after == After::kYear ? digits == 3 || digits == 4 : digits <= 2;
      if (!fits) continue;
      const std::size_t gap = GapAt(text, at, base == "ky");
      if (gap == 0) continue;
      const std::size_t word = at + gap;
      if (text.substr(word, a->written.size()) != a->written) continue;
      const std::size_t after = word + a->written.size();
      if (after < text.size() && scan::IsWordByte(text[after])) continue;
      out.append(text.substr(end, word - end));
      out.append(a->said);
      i = after;
      break;
    }
  }
  for (auto a = first; a != kAbbreviations.end() && a->language == base; ++a) {
    out = WithoutRepeated(std::move(out), *a);
  }
  return out;
}

std::string WithDayAbbreviationSaid(std::string_view typed, std::string_view voice_language) {
  const std::string base = BaseLanguage(voice_language);
  const std::size_t gap = GapAt(typed, 0, false);
  if (gap == 0) return std::string(typed);
  const std::string_view rest = typed.substr(gap);
  for (const Abbreviation& a : kAbbreviations) {
    if (a.language != base || a.after != After::kDay || !rest.starts_with(a.written)) continue;
    if (rest.size() > a.written.size() && scan::IsWordByte(rest[a.written.size()])) continue;
    std::string out(typed.substr(0, gap));
    out += a.said;
    out += rest.substr(a.written.size());
    return out;
  }
  return std::string(typed);
}

}  // namespace quenvik::spoken
