#include "engines/espeak_respell.h"

#include <span>

namespace quenvik::engines {
namespace {

// One respelling. A `from` that begins with '*' matches inside a word too, not
// only at its start; one that ends in '*' matches only where the word goes on
// (at least one more letter), which then follows `to` unchanged.
struct Respelling {
  std::string_view from;
  std::string_view to;
};

// A number of thousands written as one word with what follows is stressed on
// "-tausend-" ([tsvˈaɪtaʊzˌɛntfynf]); said as two numbers, "tausend" is
// unstressed, as a German speaker says it. The ordinals of six are read
// "sechs-tehr".
constexpr Respelling kGerman[] = {
    {"*tausend*", "tausend "}, {"sechste", "sexte"},   {"sechster", "sexter"},
    {"sechsten", "sexten"},    {"sechstes", "sextes"}, {"sechstem", "sextem"},
};

// "vingt" keeps its t before a vowel ([vɛ̃t œʁ]), which the voice drops before
// "heures"; it drops it in "quatre-vingt-onze" and the other numbers of the
// eighties and nineties ("quatre-vingt-deux" [katʁəvɛ̃dø]), where the voice
// keeps it. A plural does not bind to "et" ("heures et" [œʁ e], not [œʁz e]).
constexpr Respelling kFrench[] = {
    {"vingt heures", "vinte heures"},  {"quatre-vingt-onze", "quatre-vingts onze"},
    {"quatre-vingt-*", "quatre-vin-"}, {"heures et", "heure et"},
    {"minutes et", "minute et"},       {"secondes et", "seconde et"},
    {"semaines et", "semaine et"},     {"jours et", "jour et"},
};

// "AM" is read as the word "am" ([æm]) unless a point follows: the letters
// with their points are [eɪ ɛm] wherever they stand.
constexpr Respelling kEnglish[] = {
    {"AM.", "A.M."},
    {"AM", "A.M."},
};

bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80 || c == '-';
}

// The respelling that matches at `i`, and how many bytes of
// `words` it replaces; nullptr when none does.
const Respelling* Match(std::string_view words, std::size_t i, std::span<const Respelling> table,
                        std::size_t& length) {
  const bool word_start = i == 0 || !IsWordByte(words[i - 1]);
  for (const Respelling& r : table) {
    std::string_view from = r.from;
    const bool inside = from.starts_with('*');
    if (inside) from.remove_prefix(1);
    const bool goes_on = from.ends_with('*');
    if (goes_on) from.remove_suffix(1);
    if (!word_start && !inside) continue;
    if (words.compare(i, from.size(), from) != 0) continue;
    const std::size_t end = i + from.size();
    const bool word_goes_on = end < words.size() && IsWordByte(words[end]);
    if (goes_on ? !word_goes_on || words[end] == '-' : word_goes_on) continue;
    length = from.size();
    return &r;
  }
  return nullptr;
}

}  // namespace

std::string RespellForEspeak(std::string_view words, std::string_view language) {
  std::span<const Respelling> table;
  const std::string_view base = language.substr(0, language.find('-'));
  if (base == "de") table = kGerman;
  if (base == "fr") table = kFrench;
  if (base == "en") table = kEnglish;
  if (table.empty()) return std::string(words);
  std::string out;
  out.reserve(words.size() + 16);
  for (std::size_t i = 0; i < words.size();) {
    std::size_t length = 0;
    const Respelling* r = Match(words, i, table, length);
    if (r == nullptr) {
      out += words[i++];
      continue;
    }
    out += r->to;
    i += length;
  }
  return out;
}

}  // namespace quenvik::engines
