/*
 * Spells whole numbers in Uzbek or Turkmen words from a per-language table, forms Uzbek ordinals
 * from those cardinals, and spells the runs of digits in a text. TurkicCardinal splits a number
 * into millions, thousands and a remainder, and Below1000 spells each group; the other two
 * functions go through it, and its empty result marks a language or range that is not covered.
 */
#include "spoken/turkic_numbers.h"

namespace quenvik::spoken {
namespace {

// Slot 0 of `units` is one and slot 0 of `tens` is ten.
struct Words {
  std::string_view language;
  std::string_view zero, minus;
  std::string_view units[9];
  std::string_view tens[9];
  std::string_view hundred, thousand, million;
  bool one_before_thousand;  // "bir ming" (Uzbek), not "müň" alone (Turkmen)
};

constexpr Words kWords[] = {
    {"uz",
     "nol",
     "minus",
     {"bir", "ikki", "uch", "to'rt", "besh", "olti", "yetti", "sakkiz", "to'qqiz"},
     {"o'n", "yigirma", "o'ttiz", "qirq", "ellik", "oltmish", "yetmish", "sakson", "to'qson"},
     "yuz",
     "ming",
     "million",
     true},
    {"tk",
     "nol",
     "minus",
     {"bir", "iki", "üç", "dört", "bäş", "alty", "ýedi", "sekiz", "dokuz"},
     {"on", "ýigrimi", "otuz", "kyrk", "elli", "altmyş", "ýetmiş", "segsen", "togsan"},
     "ýüz",
     "müň",
     "million",
     false},
};

const Words* WordsOf(std::string_view language) {
  for (const Words& w : kWords) {
    if (w.language == language) return &w;
  }
  return nullptr;
}

void Append(std::string& out, std::string_view word) {
  if (!out.empty()) out += ' ';
  out += word;
}

// 1..999: "to'qqiz yuz to'qson to'qqiz"; a hundred is "yuz" alone.
void Below1000(const Words& w, int n, std::string& out) {
  if (n >= 100) {
    // The unit word goes before the hundred only from 200: 300 gives units[2] "uch" then "yuz".
    if (n >= 200) Append(out, w.units[n / 100 - 1]);
    Append(out, w.hundred);
  }
  // For 45, 45 % 100 / 10 - 1 = 3 gives "qirq", then units[4] gives "besh".
  if (n % 100 >= 10) Append(out, w.tens[n % 100 / 10 - 1]);
  if (n % 10 != 0) Append(out, w.units[n % 10 - 1]);
}

}  // namespace

std::string TurkicCardinal(std::string_view language, long long n) {
  const Words* w = WordsOf(language);
  // The nine-digit bound keeps millions below 1000, so Below1000 can spell them.
  if (w == nullptr || n > 999999999 || n < -999999999) return {};
  if (n == 0) return std::string(w->zero);
  std::string out;
  if (n < 0) {
    out = w->minus;
    n = -n;
  }
  const int millions = static_cast<int>(n / 1000000);
  const int thousands = static_cast<int>(n / 1000 % 1000);
  if (millions > 0) {
    Below1000(*w, millions, out);
    Append(out, w->million);
  }
  if (thousands > 0) {
    // A single thousand is "müň" alone in Turkmen, but 1001 in Uzbek is "bir ming bir".
    if (thousands > 1 || w->one_before_thousand) Below1000(*w, thousands, out);
    Append(out, w->thousand);
  }
  // A zero remainder appends nothing, so 2000 ends at "ikki ming".
  Below1000(*w, static_cast<int>(n % 1000), out);
  return out;
}

std::string TurkicOrdinal(std::string_view language, long long n) {
  if (language != "uz" || n < 1) return {};
  std::string out = TurkicCardinal(language, n);
  if (out.empty()) return out;
  const char last = out.back();
  // "ikki" ends in a vowel and becomes "ikkinchi"; "uch" becomes "uchinchi".
  out += std::string_view("aeiou").find(last) != std::string_view::npos ? "nchi" : "inchi";
  return out;
}

std::string WithTurkicNumbers(std::string_view language, std::string_view text) {
  // Probing zero tells whether the language is covered; otherwise the text is returned unchanged.
  if (TurkicCardinal(language, 0).empty()) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // More than nine digits stay as digits, because TurkicCardinal would return nothing for them;
    // a leading '-' is copied as text, not spelt.
    if (end - i > 9) {
      out.append(text.substr(i, end - i));
    } else {
      long long n = 0;
      for (std::size_t k = i; k < end; ++k) n = n * 10 + (text[k] - '0');
      out += TurkicCardinal(language, n);
    }
    i = end;
  }
  return out;
}

}  // namespace quenvik::spoken
