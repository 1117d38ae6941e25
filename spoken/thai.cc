#include "spoken/thai.h"

#include <array>
#include <utility>

#include "dates/cldr.h"
#include "text/shown_text.h"

namespace quenvik::spoken {
namespace {

// The words of the digits, which ICU's spell-out writes and the voice has
// its own phonemes for.
constexpr std::array<std::string_view, 10> kDigitWords = {"ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่",
                                                          "ห้า",  "หก",  "เจ็ด", "แปด", "เก้า"};

// The days of the week, whose silent letters and vowels the voice garbles,
// written as it reads them closest to their sound ("วัน" is "วน").
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kDays = {{
    {"อาทิตย์", "อาทิด"},
    {"จันทร์", "จน"},
    {"อังคาร", "องคาน"},
    {"พุธ", "พุด"},
    {"พฤหัสบดี", "พรึหด สะ บอ ดิ"},
    {"ศุกร์", "สุก"},
    {"เสาร์", "สาว"},
}};

constexpr std::string_view kBreak = "\u200b";  // between the syllables ICU writes

char32_t At(std::string_view s, std::size_t i, std::size_t& length) {
  char32_t c = 0;
  length = text::StrictUtf8(s, i, c);
  if (length == 0) {
    length = 1;
    return 0xFFFD;
  }
  return c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsConsonant(char32_t c) { return c >= U'\u0e01' && c <= U'\u0e2e'; }
bool IsLeadingVowel(char32_t c) { return c >= U'\u0e40' && c <= U'\u0e44'; }
// Tone marks, the short vowel's mark (็) and the mark of a short "a" (ั).
bool IsDropped(char32_t c) { return c == U'\u0e31' || (c >= U'\u0e47' && c <= U'\u0e4b'); }
constexpr char32_t kSilent = U'\u0e4c';  // ์: the letter before it is not said

// One word (or syllable) respelt: digits' words as digits, the rest as the
// voice reads it.
std::string Syllable(std::string_view s) {
  for (std::size_t d = 0; d < kDigitWords.size(); ++d) {
    if (s == kDigitWords[d]) return std::string(1, static_cast<char>('0' + d));
  }
  // A weekday is said with "วัน" before it, written or not; with "ที่"
  // after it, as the region writes it: "เสาร์ที่ 13".
  const std::string_view day_word = "วัน";
  const std::string_view name = s.starts_with(day_word) ? s.substr(day_word.size()) : s;
  for (const auto& [day, said] : kDays) {
    if (name.starts_with(day)) {
      std::string out = "วน " + std::string(said);
      if (name.size() > day.size()) (out += ' ') += Syllable(name.substr(day.size()));
      return out;
    }
  }
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 0;
    const char32_t c = At(s, i, n);
    std::size_t m = 0;
    const char32_t next = i + n < s.size() ? At(s, i + n, m) : 0;
    if (IsDropped(c)) {
      i += n;
    } else if (c == U'\u0e35') {
      out += "\u0e34";  // ี: read as no vowel, ิ as "i"
      i += n;
    } else if (next == kSilent) {
      i += n + m;
    } else if (IsLeadingVowel(c) && IsConsonant(next)) {
      out.append(s.substr(i + n, m));  // the consonant first
      out.append(s.substr(i, n));
      i += n + m;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace

std::string ThaiForTheVoice(std::string_view text, const std::string& locale) {
  // Numbers in digits first in ICU's words ("26" "ยี่สิบหก"), but for parts
  // of a longer number ("7.5", "12:30", "1-2") and numbers of more than six
  // digits, which are read digit by digit.
  std::string spelt;
  spelt.reserve(text.size() * 2);
  const auto digit = [&](std::size_t i) { return i < text.size() && IsDigit(text[i]); };
  const auto joins = [&](std::size_t at, std::size_t digit_at) {
    return at < text.size() && std::string_view(".,:/-").find(text[at]) != std::string_view::npos &&
           digit(digit_at);
  };
  for (std::size_t i = 0; i < text.size();) {
    if (!digit(i)) {
      spelt += text[i++];
      continue;
    }
    std::size_t end = i;
    while (digit(end)) ++end;
    const bool part = (i > 0 && joins(i - 1, i - 2)) || joins(end, end + 1);
    std::string words;
    if (!part && end - i <= 6) {
      int n = 0;
      for (std::size_t k = i; k < end; ++k) n = n * 10 + (text[k] - '0');
      // A sign before the number, not a dash after a word: "ลบห้า".
      const bool sign = i > 0 && text[i - 1] == '-' && (i == 1 || text[i - 2] == ' ');
      words = dates::CldrSpellOut(locale, "%spellout-cardinal", sign ? -n : n);
      if (sign && !words.empty()) spelt.pop_back();
    }
    if (words.empty()) {
      spelt.append(text.substr(i, end - i));
    } else {
      ((spelt += kBreak) += words) += kBreak;  // apart from the letters around it
    }
    i = end;
  }
  // Each run of Thai letters on its own, and each syllable ICU writes apart:
  // the voice reads "สิบ 3", not "สิบสาม".
  std::string out;
  out.reserve(spelt.size() + 16);
  bool apart = false;  // a break: a blank before what comes next, but a point
  for (std::size_t i = 0; i < spelt.size();) {
    if (spelt.compare(i, kBreak.size(), kBreak) == 0) {
      apart = true;
      i += kBreak.size();
      continue;
    }
    const char c = spelt[i];
    if (apart && !out.empty() && out.back() != ' ' && c != ' ' &&
        std::string_view(",.;:!?)").find(c) == std::string_view::npos) {
      out += ' ';
    }
    apart = false;
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < spelt.size() && static_cast<unsigned char>(spelt[end]) >= 0x80 &&
           spelt.compare(end, kBreak.size(), kBreak) != 0) {
      ++end;
    }
    out += Syllable(std::string_view(spelt).substr(i, end - i));
    i = end;
  }
  return out;
}

}  // namespace quenvik::spoken
