#include "spoken/basque.h"

#include <array>

namespace quenvik::spoken {
namespace {

constexpr std::array<std::string_view, 20> kUnder20 = {
    "zero",    "bat",      "bi",        "hiru",      "lau",        "bost",     "sei",
    "zazpi",   "zortzi",   "bederatzi", "hamar",     "hamaika",    "hamabi",   "hamahiru",
    "hamalau", "hamabost", "hamasei",   "hamazazpi", "hemezortzi", "hemeretzi"};
constexpr std::array<std::string_view, 5> kTwenties = {"", "hogei", "berrogei", "hirurogei",
                                                       "laurogei"};
constexpr std::array<std::string_view, 10> kHundreds = {
    "",         "ehun",    "berrehun",  "hirurehun",  "laurehun",
    "bostehun", "seiehun", "zazpiehun", "zortziehun", "bederatziehun"};

// 0..99: a number of twenties and what is left ("berrogeita hamar" is 50).
std::string Under100(int n) {
  if (n < 20) return std::string(kUnder20[static_cast<std::size_t>(n)]);
  std::string out(kTwenties[static_cast<std::size_t>(n / 20)]);
  if (n % 20 != 0) (out += "ta ") += kUnder20[static_cast<std::size_t>(n % 20)];
  return out;
}

// 0..999; "eta" joins the hundreds to what follows them.
std::string Under1000(int n) {
  if (n < 100) return Under100(n);
  std::string out(kHundreds[static_cast<std::size_t>(n / 100)]);
  if (n % 100 != 0) (out += " eta ") += Under100(n % 100);
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// The suffix right after a number: the vowel it takes after a consonant
// ('e' or 'a') and how many bytes of `after` the number's words replace.
// Written "(e)ko" and "(a)" by the CLDR data, "2026.eko" and "13a" by
// glibc (a point before a suffix is a blank to the voice: "2026 eko"), and
// "2026ko" as one writes it after a vowel. None: vowel 0.
struct Suffix {
  char vowel = 0;
  std::size_t length = 0;
};
Suffix SuffixAfter(std::string_view after) {
  const auto ends = [&](std::size_t at) { return at >= after.size() || !IsLetter(after[at]); };
  if (after.starts_with("(e)") || after.starts_with("(a)")) return {after[1], 3};
  for (std::string_view joint : {".", " ", ""}) {
    if (after.starts_with(joint) && after.substr(joint.size()).starts_with("eko") &&
        ends(joint.size() + 3)) {
      return {'e', joint.size() + 1};
    }
  }
  if (after.starts_with("ko") && ends(2)) return {'e', 0};
  if (after.starts_with("a") && ends(1)) return {'a', 1};
  return {};
}

// The noun of time a blank apart after a count ("1 egun"), as the CLDR
// data write them; empty if another word follows.
std::string_view TimeNounAfter(std::string_view after) {
  if (!after.starts_with(' ')) return {};
  for (std::string_view noun :
       {"segundo", "minutu", "ordu", "egun", "aste", "hilabete", "urte", "hiruhileko"}) {
    if (after.substr(1).starts_with(noun) &&
        (after.size() == 1 + noun.size() || !IsLetter(after[1 + noun.size()]))) {
      return noun;
    }
  }
  return {};
}

}  // namespace

std::string BasqueNumber(int n) {
  if (n < 0 || n > 9999) return {};
  if (n < 1000) return Under1000(n);
  std::string out = n / 1000 == 1 ? std::string("mila") : Under100(n / 1000) + " mila";
  const int rest = n % 1000;
  if (rest == 0) return out;
  // "eta" goes before the last part only: "bi mila eta hogeita sei", "bi
  // mila eta ehun", but "mila bederatziehun eta ...".
  return out + (rest < 100 || rest % 100 == 0 ? " eta " : " ") + Under1000(rest);
}

std::string BasqueHour(int hour) {
  if (hour < 0 || hour > 23) return {};
  if (hour == 0) return "gaueko hamabiak";
  if (hour == 1) return "ordu bata";
  if (hour == 2) return "ordu biak";
  std::string out = BasqueNumber(hour);
  // "hiru" and "lau" take an "r" ("hirurak", "hamalaurak"), as "hamar"
  // doubles its own; a final "a" takes the plural alone ("hamaikak").
  if (out.ends_with("hiru") || out.ends_with("lau") || out.ends_with('r')) {
    out += "rak";
  } else if (out.ends_with('a')) {
    out += 'k';
  } else {
    out += "ak";
  }
  return out;
}

std::string BasqueForTheVoice(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    const bool word_starts = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(';
    for (std::string_view minus : {"-", "\u2212"}) {
      if (word_starts && text.substr(i).starts_with(minus) && i + minus.size() < text.size() &&
          IsDigit(text[i + minus.size()])) {
        out += "minus ";
        i += minus.size();
        break;
      }
    }
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::size_t digits = end - i;
    const bool alone = i == 0 || !IsDigit(text[i - 1]);
    const Suffix suffix = digits == 0 ? Suffix() : SuffixAfter(text.substr(end));
    // A count of a noun of time in words, as the voice runs the words of
    // its digits into one ("21 egun": "hogeita bat egun"); one after its
    // noun ("egun bat"). `word_starts` holds after a sign too.
    if (digits >= 1 && digits <= 4 && suffix.vowel == 0 && word_starts) {
      const std::string_view noun = TimeNounAfter(text.substr(end));
      if (!noun.empty()) {
        int n = 0;
        for (std::size_t k = i; k < end; ++k) n = n * 10 + (text[k] - '0');
        if (n == 1) {
          (out += noun) += " bat";
        } else {
          (out += BasqueNumber(n)) += ' ';
          out += noun;
        }
        i = end + 1 + noun.size();
        continue;
      }
    }
    if (digits == 0 || digits > 4 || !alone || suffix.vowel == 0) {
      if (digits == 0) {
        out += text[i++];
      } else {
        out.append(text.substr(i, digits));
        i = end;
      }
      continue;
    }
    int n = 0;
    for (std::size_t k = i; k < end; ++k) n = n * 10 + (text[k] - '0');
    std::string words = BasqueNumber(n);
    const char vowel = suffix.vowel;
    const char last = words.back();
    // After a vowel the suffix's own vowel goes ("seiko", "mila"); after
    // "r" the "r" is doubled ("hamarreko", "hamarra"), after any other
    // consonant the vowel is said ("bateko", "bata").
    if (last == 'r') {
      (words += 'r') += vowel;
    } else if (!IsVowel(last) || (vowel == 'a' && last != 'a')) {
      words += vowel;
    }
    out += words;
    i = end + suffix.length;
  }
  return out;
}

}  // namespace quenvik::spoken
