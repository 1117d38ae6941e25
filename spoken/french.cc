#include "spoken/french.h"

#include <array>
#include <string_view>

namespace quenvik::spoken {
namespace {

constexpr std::array<std::string_view, 17> kOnes = {
    "zéro", "un",  "deux", "trois", "quatre", "cinq",     "six",    "sept", "huit",
    "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "vingt", "trente", "quarante", "cinquante", "soixante", "septante", "", "nonante"};
constexpr std::array<std::string_view, 12> kMonths = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

std::string_view At(const auto& table, int i) { return table[static_cast<std::size_t>(i)]; }

std::string One(bool feminine) { return feminine ? "une" : "un"; }

// 1 .. 99. Seventy and ninety count on from sixty and eighty unless the
// voice says septante and nonante; eighty is "quatre-vingts" alone.
std::string BelowHundred(int n, FrenchNumbers numbers, bool feminine) {
  if (n == 1) return One(feminine);
  if (n < 17) return std::string(At(kOnes, n));
  if (n < 20) return "dix-" + std::string(At(kOnes, n - 10));
  int tens = n / 10;
  int units = n % 10;
  if (tens == 8) {
    if (units == 0) return "quatre-vingts";
    return "quatre-vingt-" + BelowHundred(units, numbers, feminine);
  }
  if ((tens == 7 || tens == 9) && !numbers.septante) {
    // soixante-dix, soixante et onze, quatre-vingt-dix, quatre-vingt-onze
    const std::string base = tens == 7 ? "soixante" : "quatre-vingt";
    if (tens == 7 && units == 1) return base + " et onze";
    return base + "-" + BelowHundred(10 + units, numbers, feminine);
  }
  const std::string base(At(kTens, tens));
  if (units == 0) return base;
  if (units == 1) return base + " et " + One(feminine);
  return base + "-" + std::string(At(kOnes, units));
}

std::string Hours(int hour, FrenchNumbers numbers) {
  return FrenchCardinal(hour, numbers, true) + (hour == 1 ? " heure" : " heures");
}

}  // namespace

std::string FrenchCardinal(int n, FrenchNumbers numbers, bool feminine) {
  if (n == 0) return std::string(At(kOnes, 0));
  std::string out;
  auto add = [&out](const std::string& words) {
    if (!out.empty()) out += ' ';
    out += words;
  };
  const int thousands = n / 1000, hundreds = n % 1000 / 100, rest = n % 100;
  if (thousands > 0)
    add(thousands == 1 ? "mille" : BelowHundred(thousands, numbers, false) + " mille");
  if (hundreds > 0) {
    add(hundreds == 1 ? std::string("cent")
                      : std::string(At(kOnes, hundreds)) + (rest == 0 ? " cents" : " cent"));
  }
  if (rest > 0) add(BelowHundred(rest, numbers, feminine));
  return out;
}

std::string FrenchTime(const TimeValue& t, FrenchNumbers numbers) {
  std::string out;
  if (t.hour == 0) {
    out = "minuit";
  } else if (t.hour == 12) {
    out = "midi";
  } else {
    out = Hours(t.marker && t.hour > 12 ? t.hour - 12 : t.hour, numbers);
  }
  if (t.minute != 0) out += " " + FrenchCardinal(t.minute, numbers, true);
  if (t.seconds_shown && t.second != 0) {
    out += " et " + FrenchCardinal(t.second, numbers, true) +
           (t.second == 1 ? " seconde" : " secondes");
  }
  if (t.marker && t.hour % 12 != 0) {
    out += t.hour < 12 ? " du matin" : t.hour < 18 ? " de l'après-midi" : " du soir";
  }
  return out;
}

std::string FrenchDate(const DateValue& d, FrenchNumbers numbers) {
  std::string out = d.day == 1 ? std::string("premier") : FrenchCardinal(d.day, numbers);
  out += " " + std::string(At(kMonths, d.month - 1));
  if (d.year_shown) out += " " + FrenchCardinal(d.year, numbers);
  return out;
}

}  // namespace quenvik::spoken
