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

std::string WithBasqueSuffixesSaid(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::size_t digits = end - i;
    const bool alone = i == 0 || !IsDigit(text[i - 1]);
    const std::string_view after = text.substr(end);
    const bool suffix = after.starts_with("(e)") || after.starts_with("(a)");
    if (digits == 0 || digits > 4 || !alone || !suffix) {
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
    const char vowel = after[1];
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
    i = end + 3;
  }
  return out;
}

}  // namespace quenvik::spoken
