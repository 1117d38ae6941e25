#include "spoken/date_ordinals.h"

#include <algorithm>
#include <vector>

#include "spoken/scan.h"

namespace quenvik::spoken {
namespace {

// Slovenian cardinals, which ICU's rules write in another language from 20
// on ("dvaset ena"): tens after their unit in one word ("šestindvajset").
constexpr std::string_view kSlUnits[] = {"",    "ena",  "dva",   "tri",  "štiri",
                                         "pet", "šest", "sedem", "osem", "devet"};
constexpr std::string_view kSlTeens[] = {"deset",      "enajst",    "dvanajst",  "trinajst",
                                         "štirinajst", "petnajst",  "šestnajst", "sedemnajst",
                                         "osemnajst",  "devetnajst"};
constexpr std::string_view kSlTens[] = {"",           "",          "dvajset",   "trideset",
                                        "štirideset", "petdeset",  "šestdeset", "sedemdeset",
                                        "osemdeset",  "devetdeset"};
constexpr std::string_view kSlHundreds[] = {"",       "sto",     "dvesto",   "tristo",  "štiristo",
                                            "petsto", "šeststo", "sedemsto", "osemsto", "devetsto"};

std::string SlovenianUnder100(int n) {
  if (n < 10) return std::string(kSlUnits[n]);
  if (n < 20) return std::string(kSlTeens[n - 10]);
  std::string out;
  if (n % 10 != 0) (out = kSlUnits[n % 10]) += "in";
  return out += kSlTens[n / 10];
}

std::string SlovenianCardinal(int n) {
  std::string out;
  const auto add = [&out](std::string_view words) {
    if (words.empty()) return;
    if (!out.empty()) out += ' ';
    out += words;
  };
  if (n >= 1000) add(n < 2000 ? std::string("tisoč") : SlovenianUnder100(n / 1000) + " tisoč");
  add(kSlHundreds[n / 100 % 10]);
  add(SlovenianUnder100(n % 100));
  return out;
}

// The ordinal stems of 1..10 where they are not the cardinal's: "prv-i",
// "tretj-i"; from 11 on the cardinal is the stem ("trinajst-i").
constexpr std::string_view kSlStems[] = {"prv",  "drug", "tretj", "četrt", "pet",
                                         "šest", "sedm", "osm",   "devet", "deset"};

// Macedonian ordinals 1..10; from 11 on the cardinal with "-ти"
// ("тринаесетти"), tens before a unit cardinal ("дваесет и први").
constexpr std::string_view kMkUnits[] = {"први",  "втори", "трети", "четврти", "петти",
                                         "шести", "седми", "осми",  "деветти", "десетти"};
constexpr std::string_view kMkTeens[] = {"единаесет",    "дванаесет",  "тринаесет",
                                         "четиринаесет", "петнаесет",  "шеснаесет",
                                         "седумнаесет",  "осумнаесет", "деветнаесет"};
constexpr std::string_view kMkTens[] = {"дваесет", "триесет",    "четириесет", "педесет",
                                        "шеесет",  "седумдесет", "осумдесет",  "деведесет"};

std::string MacedonianOrdinal(int n) {
  if (n < 1 || n > 99) return {};
  if (n <= 10) return std::string(kMkUnits[n - 1]);
  if (n < 20) return std::string(kMkTeens[n - 11]) + "ти";
  const std::string_view tens = kMkTens[n / 10 - 2];
  if (n % 10 == 0) return std::string(tens) + "ти";
  return std::string(tens) + " и " + std::string(kMkUnits[n % 10 - 1]);
}

// Macedonian cardinals for years: "и" before the last number word
// ("две илјади и десет", "илјада и деветстотини"), where tens and a unit
// do not already have it ("две илјади дваесет и шест"); with `ordinal`,
// that word is the feminine ordinal of "година" ("дваесет и шеста",
// "двеилјадита"). Round hundreds as ordinals are not covered.
constexpr std::string_view kMkCardinals[] = {"",    "еден", "два",   "три",  "четири",
                                             "пет", "шест", "седум", "осум", "девет"};
constexpr std::string_view kMkHundreds[] = {
    "",           "сто",       "двесте",       "триста",      "четиристотини",
    "петстотини", "шестотини", "седумстотини", "осумстотини", "деветстотини"};

// The feminine of a masculine ordinal: "први", "прва".
std::string MacedonianFeminine(std::string_view masculine) {
  constexpr std::string_view kI = "и";
  if (masculine.ends_with(kI)) masculine.remove_suffix(kI.size());
  return std::string(masculine) + "а";
}

std::string MacedonianYear(int n, bool ordinal) {
  const int thousands = n / 1000, hundreds = n / 100 % 10, rest = n % 100;
  if (ordinal && rest == 0) {
    if (hundreds != 0 || thousands > 2) return {};
    return thousands == 1 ? "илјадита" : "двеилјадита";
  }
  std::vector<std::string> words;
  if (thousands == 1) words.emplace_back("илјада");
  if (thousands > 1) {
    words.push_back((thousands == 2 ? std::string("две") : std::string(kMkCardinals[thousands])) +
                    " илјади");
  }
  if (hundreds > 0) words.emplace_back(kMkHundreds[hundreds]);
  std::string last;
  bool joined = false;  // tens and a unit, with their own "и"
  const int unit = rest % 10;
  if (rest == 0) {
    if (words.empty()) return {};
    last = words.back();
    words.pop_back();
  } else if (rest <= 10) {
    last = ordinal ? MacedonianFeminine(kMkUnits[rest - 1])
                   : std::string(rest == 10 ? "десет" : kMkCardinals[rest]);
  } else if (rest < 20) {
    last = std::string(kMkTeens[rest - 11]) + (ordinal ? "та" : "");
  } else if (unit == 0) {
    last = std::string(kMkTens[rest / 10 - 2]) + (ordinal ? "та" : "");
  } else {
    last = std::string(kMkTens[rest / 10 - 2]) + " и " +
           (ordinal ? MacedonianFeminine(kMkUnits[unit - 1]) : std::string(kMkCardinals[unit]));
    joined = true;
  }
  std::string out;
  for (const std::string& w : words) out += w + " ";
  if (!words.empty() && !joined) out += "и ";
  return out + last;
}

// Belarusian ordinals in the masculine and neuter genitive, which ICU has
// not: the ending is written as it is said, "-ага" where the stem is
// stressed ("шостага"), "-ога" where the ending is ("другога",
// "саракавога"), "-яга" after a soft stem ("трэцяга").
constexpr std::string_view kBeUnder20[] = {
    "першага",       "другога",      "трэцяга",        "чацвёртага",     "пятага",
    "шостага",       "сёмага",       "восьмага",       "дзявятага",      "дзясятага",
    "адзінаццатага", "дванаццатага", "трынаццатага",   "чатырнаццатага", "пятнаццатага",
    "шаснаццатага",  "сямнаццатага", "васямнаццатага", "дзевятнаццатага"};
constexpr std::string_view kBeTens[] = {"дваццаць",    "трыццаць",  "сорак",       "пяцьдзясят",
                                        "шэсцьдзясят", "семдзесят", "восемдзесят", "дзевяноста"};
constexpr std::string_view kBeTensOrdinal[] = {"дваццатага",      "трыццатага",     "саракавога",
                                               "пяцідзясятага",   "шасцідзясятага", "сямідзясятага",
                                               "васьмідзясятага", "дзевяностага"};
constexpr std::string_view kBeHundredsOrdinal[] = {
    "сотага",      "двухсотага", "трохсотага",   "чатырохсотага", "пяцісотага",
    "шасцісотага", "сямісотага", "васьмісотага", "дзевяцісотага"};

std::string BelarusianUnder100(int n) {
  if (n < 20) return std::string(kBeUnder20[n - 1]);
  if (n % 10 == 0) return std::string(kBeTensOrdinal[n / 10 - 2]);
  return std::string(kBeTens[n / 10 - 2]) + " " + std::string(kBeUnder20[n % 10 - 1]);
}

// A year: ICU's cardinal of the thousands and hundreds before the last
// word, without the "адна" of one thousand.
std::string BelarusianYear(int n, const std::function<std::string(int)>& cardinal) {
  const int rest = n % 100, hundreds = n / 100 % 10, thousands = n / 1000;
  std::string last;
  int before = n - rest;
  if (rest != 0) {
    last = BelarusianUnder100(rest);
  } else if (hundreds != 0) {
    last = kBeHundredsOrdinal[hundreds - 1];
    before = n - n % 1000;
  } else if (thousands <= 3) {
    constexpr std::string_view kThousands[] = {"тысячнага", "двухтысячнага", "трохтысячнага"};
    return std::string(kThousands[thousands - 1]);
  } else {
    return {};
  }
  if (before == 0) return last;
  std::string words = cardinal(before);
  if (words.empty()) return {};
  constexpr std::string_view kOne = "адна ";
  if (words.starts_with(kOne)) words.erase(0, kOne.size());
  return words + " " + last;
}

// Lithuanian ordinal stems of 1..19 and the tens ("trylikt-oji",
// "dvidešimt-ųjų"); a unit after tens keeps the tens cardinal ("dvidešimt
// pirmoji").
constexpr std::string_view kLtStems[] = {"pirm",         "antr",         "treči",      "ketvirt",
                                         "penkt",        "šešt",         "septint",    "aštunt",
                                         "devint",       "dešimt",       "vienuolikt", "dvylikt",
                                         "trylikt",      "keturiolikt",  "penkiolikt", "šešiolikt",
                                         "septyniolikt", "aštuoniolikt", "devyniolikt"};
constexpr std::string_view kLtTens[] = {"dvidešimt",       "trisdešimt",    "keturiasdešimt",
                                        "penkiasdešimt",   "šešiasdešimt",  "septyniasdešimt",
                                        "aštuoniasdešimt", "devyniasdešimt"};

std::string LithuanianUnder100(int n, std::string_view ending) {
  if (n < 20) return std::string(kLtStems[n - 1]) + std::string(ending);
  const std::string_view tens = kLtTens[n / 10 - 2];
  if (n % 10 == 0) return std::string(tens) + std::string(ending);
  return std::string(tens) + " " + std::string(kLtStems[n % 10 - 1]) + std::string(ending);
}

std::string LithuanianYear(int n, const std::function<std::string(int)>& cardinal) {
  bool known = true;  // no words at all without ICU's cardinals
  const auto words = [&](int k) {
    std::string w = cardinal(k);
    known = known && !w.empty();
    return w;
  };
  const auto before = [&](int k) { return k == 0 ? std::string() : words(k) + " "; };
  const int rest = n % 100;
  std::string out;
  if (rest != 0) {
    out = before(n - rest) + LithuanianUnder100(rest, "ųjų");  // genitive plural: "metų"
  } else if (n / 100 % 10 != 0) {
    // Round hundreds and thousands are one word: "dutūkstantųjų".
    const int hundreds = n / 100 % 10;
    out = before(n - n % 1000) + (hundreds == 1 ? std::string() : words(hundreds)) + "šimtųjų";
  } else {
    out = (n < 2000 ? std::string() : words(n / 1000)) + "tūkstantųjų";
  }
  return known ? out : std::string();
}

// Latvian ordinal stems of 1..9 ("treš-ais"); tens, teens, hundreds and
// thousands take the ending on the cardinal ("trīspadsmit-ais",
// "divtūkstoš-ā").
constexpr std::string_view kLvStems[] = {"pirm", "otr",    "treš",  "ceturt", "piekt",
                                         "sest", "septīt", "astot", "devīt"};

std::string LatvianOrdinal(int n, std::string_view ending,
                           const std::function<std::string(int)>& cardinal) {
  const int rest = n % 100;
  std::string last;
  int before = n;
  if (rest >= 11 && rest <= 19) {
    last = cardinal(rest);
    before = n - rest;
  } else if (n % 10 != 0) {
    last = kLvStems[n % 10 - 1];
    before = n - n % 10;
  } else {
    last = cardinal(n);
    before = 0;
  }
  if (last.empty()) return {};
  last += ending;
  if (before == 0) return last;
  const std::string words = cardinal(before);
  return words.empty() ? std::string() : words + " " + last;
}

constexpr std::string_view kSlGenitiveMonths[] = {"januarja",  "februarja", "marca",    "aprila",
                                                  "maja",      "junija",    "julija",   "avgusta",
                                                  "septembra", "oktobra",   "novembra", "decembra"};

// The nouns after a year that ask for it as an ordinal, and the case.
struct YearNoun {
  std::string_view language;
  std::string_view noun;
  const char* rule_set;
  bool point = false;  // written after the year ("2026. gada"), said in the ordinal
  // Where not empty, the row holds only after one of these words, blank
  // apart: the prepositions that ask for the case ("к 2026 году").
  std::string_view after_words = {};
};
constexpr YearNoun kYearNouns[] = {
    {"ru", "года", "%spellout-ordinal-masculine-genitive"},
    {"ru", "году", "%spellout-ordinal-masculine-dative", false, "к ко по К Ко По"},
    {"ru", "году", "%spellout-ordinal-masculine-locative"},
    {"ru", "годом", "%spellout-ordinal-masculine-ablative"},
    {"ru", "год", "%spellout-ordinal-masculine"},
    {"uk", "року", "&genitive"},
    {"uk", "рік", "&nominative"},
    {"uk", "році", "&locative"},
    {"lt", "metų", "&date-year"},
    {"lv", "gada", "&date-year", true},
    {"mk", "година", "&year-before-noun"},
    {"be", "года", "&date-year"},
};

}  // namespace

std::string DateOrdinalWords(std::string_view language, DatePart part, int n,
                             const std::function<std::string(int)>& cardinal) {
  const bool day = part == DatePart::kDay;
  if (part == DatePart::kYearBeforeItsNoun) {
    return language == "mk" && n >= 1 && n <= 9999 ? MacedonianYear(n, true) : std::string();
  }
  if (part == DatePart::kClock) {
    if (language != "sl" || n < 0 || n > 59) return {};
    return n == 0 ? "nič" : n == 2 ? "dve" : SlovenianUnder100(n);
  }
  if (n < 1 || n > (day ? 99 : 9999)) return {};
  if (language == "sl") {
    if (!day) return SlovenianCardinal(n);
    const std::string stem =
        n <= 10 ? std::string(kSlStems[n - 1]) : SlovenianUnder100(n);  // genitive: "-ega"
    return stem + "ega";
  }
  if (language == "mk") return day ? MacedonianOrdinal(n) : MacedonianYear(n, false);
  if (language == "be") return day ? BelarusianUnder100(n) : BelarusianYear(n, cardinal);
  if (language == "lt") return day ? LithuanianUnder100(n, "oji") : LithuanianYear(n, cardinal);
  if (language == "lv") return LatvianOrdinal(n, day ? "ais" : "ā", cardinal);
  return {};
}

std::string UkrainianOrdinalFromGenitive(std::string_view genitive, bool locative) {
  for (std::string_view ending : {std::string_view("ього"), std::string_view("ого")}) {
    if (!genitive.ends_with(ending)) continue;
    std::string out(genitive.substr(0, genitive.size() - ending.size()));
    const bool soft = ending == "ього";
    return out += locative ? (soft ? "ьому" : "ому") : (soft ? "ій" : "ий");
  }
  return {};
}

std::string_view MonthAfterDayName(std::string_view language, int month) {
  if (language != "sl" || month < 1 || month > 12) return {};
  return kSlGenitiveMonths[month - 1];
}

namespace {

// The word that ends `text`, blanks after it aside.
std::string_view LastWord(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t start = text.size();
  while (start > 0 && scan::IsWordByte(text[start - 1])) --start;
  return text.substr(start);
}

// Whether `word` is one of the blank-apart `words`.
bool OneOf(std::string_view word, std::string_view words) {
  while (!word.empty() && !words.empty()) {
    const std::size_t end = std::min(words.find(' '), words.size());
    if (words.substr(0, end) == word) return true;
    words.remove_prefix(std::min(end + 1, words.size()));
  }
  return false;
}

}  // namespace

const char* YearOrdinalBefore(std::string_view language, std::string_view before,
                              std::string_view after, bool& point) {
  point = after.starts_with('.');
  if (point) after.remove_prefix(1);
  std::size_t gap = 0;
  if (after.starts_with(' ')) {
    gap = 1;
  } else if (after.starts_with("\u00a0")) {
    gap = 2;
  }
  if (gap == 0) return nullptr;
  after.remove_prefix(gap);
  for (const YearNoun& y : kYearNouns) {
    if (y.language == language && y.point == point && after.starts_with(y.noun) &&
        (after.size() == y.noun.size() || !scan::IsWordByte(after[y.noun.size()])) &&
        (y.after_words.empty() || OneOf(LastWord(before), y.after_words))) {
      return y.rule_set;
    }
  }
  return nullptr;
}

}  // namespace quenvik::spoken
