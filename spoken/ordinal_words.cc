/*
 * Builds spoken number words from fixed tables for a few languages. OrdinalWords says 1..9999 as
 * an ordinal in a chosen grammatical form: the thousands and hundreds are cardinal phrases from
 * HundredsWords, and only the last part is an ordinal. DayOfMonthWords adds the Hungarian day
 * ending to an ordinal it is given. MinutesWords and SecondsWords say Arabic counts of 1..59 with
 * the noun form each number needs. Each function returns an empty string when the language, form
 * or number is not covered by its tables.
 */
#include "spoken/ordinal_words.h"

namespace quenvik::spoken {
namespace {

// The words of a language's numbers that stay cardinal before the last one:
// tens 20..90, hundreds 100..900, thousands 1000..9000.
struct Cardinals {
  std::string_view language;
  // Tens from 20 up, so the word for a tens digit d is at index d - 2.
  std::string_view tens[8];
  std::string_view hundreds[9];
  // Whole phrases with their own count word ("dvije tisuće"), indexed by the thousands digit minus
  // one.
  std::string_view thousands[9];
};

// One row per language; CardinalsOf returns the first row whose language matches.
constexpr Cardinals kCardinals[] = {
    {"uk",
     {"двадцять", "тридцять", "сорок", "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят",
      "дев'яносто"},
     {"сто", "двісті", "триста", "чотириста", "п'ятсот", "шістсот", "сімсот", "вісімсот",
      "дев'ятсот"},
     {"тисяча", "дві тисячі", "три тисячі", "чотири тисячі", "п'ять тисяч", "шість тисяч",
      "сім тисяч", "вісім тисяч", "дев'ять тисяч"}},
    {"pl",
     {"dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt",
      "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"},
     {"sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset", "osiemset",
      "dziewięćset"},
     {"tysiąc", "dwa tysiące", "trzy tysiące", "cztery tysiące", "pięć tysięcy", "sześć tysięcy",
      "siedem tysięcy", "osiem tysięcy", "dziewięć tysięcy"}},
    {"cs",
     {"dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"},
     {"sto", "dvě stě", "tři sta", "čtyři sta", "pět set", "šest set", "sedm set", "osm set",
      "devět set"},
     {"tisíc", "dva tisíce", "tři tisíce", "čtyři tisíce", "pět tisíc", "šest tisíc", "sedm tisíc",
      "osm tisíc", "devět tisíc"}},
    {"sk",
     {"dvadsať", "tridsať", "štyridsať", "päťdesiat", "šesťdesiat", "sedemdesiat", "osemdesiat",
      "deväťdesiat"},
     {"sto", "dvesto", "tristo", "štyristo", "päťsto", "šesťsto", "sedemsto", "osemsto",
      "deväťsto"},
     {"tisíc", "dvetisíc", "tritisíc", "štyritisíc", "päťtisíc", "šesťtisíc", "sedemtisíc",
      "osemtisíc", "deväťtisíc"}},
    // Estonian tens before a unit are in the genitive: "kahekümne esimene".
    {"et",
     {"kahekümne", "kolmekümne", "neljakümne", "viiekümne", "kuuekümne", "seitsmekümne",
      "kaheksakümne", "üheksakümne"},
     {"sada", "kakssada", "kolmsada", "nelisada", "viissada", "kuussada", "seitsesada",
      "kaheksasada", "üheksasada"},
     {"tuhat", "kaks tuhat", "kolm tuhat", "neli tuhat", "viis tuhat", "kuus tuhat", "seitse tuhat",
      "kaheksa tuhat", "üheksa tuhat"}},
    {"hr",
     {"dvadeset", "trideset", "četrdeset", "pedeset", "šezdeset", "sedamdeset", "osamdeset",
      "devedeset"},
     {"sto", "dvjesto", "tristo", "četiristo", "petsto", "šesto", "sedamsto", "osamsto",
      "devetsto"},
     {"tisuću", "dvije tisuće", "tri tisuće", "četiri tisuće", "pet tisuća", "šest tisuća",
      "sedam tisuća", "osam tisuća", "devet tisuća"}},
};

// The ordinals of one form: units 1..9, 10..19, tens 20..90, hundreds and
// thousands (empty where the form is not covered); `tens_ordinal`: the tens
// before a unit are ordinals too.
struct Ordinals {
  std::string_view language;
  OrdinalForm form;
  // When true, tens before a unit are ordinal as well ("dwudziestego szóstego"); when false they
  // come from Cardinals ("двадцять шостого").
  bool tens_ordinal;
  std::string_view units[9];
  // Starts at ten, so a number 10..19 is indexed by its unit digit.
  std::string_view teens[10];
  std::string_view tens[8];
  // An empty array makes round hundreds or thousands unsayable; other numbers still use the
  // cardinal hundreds and thousands.
  std::string_view hundreds[9];
  std::string_view thousands[9];
};

// Looked up by both language and form, so a language can have several rows ("hr" and "pl" each
// have two forms).
constexpr Ordinals kOrdinals[] = {
    {"uk",
     OrdinalForm::kGenitiveMasculine,
     false,
     {"першого", "другого", "третього", "четвертого", "п'ятого", "шостого", "сьомого", "восьмого",
      "дев'ятого"},
     {"десятого", "одинадцятого", "дванадцятого", "тринадцятого", "чотирнадцятого", "п'ятнадцятого",
      "шістнадцятого", "сімнадцятого", "вісімнадцятого", "дев'ятнадцятого"},
     {"двадцятого", "тридцятого", "сорокового", "п'ятдесятого", "шістдесятого", "сімдесятого",
      "вісімдесятого", "дев'яностого"},
     {"сотого", "двохсотого", "трьохсотого", "чотирьохсотого", "п'ятисотого", "шестисотого",
      "семисотого", "восьмисотого", "дев'ятисотого"},
     {"тисячного", "двохтисячного", "трьохтисячного", "чотирьохтисячного", "п'ятитисячного",
      "шеститисячного", "семитисячного", "восьмитисячного", "дев'ятитисячного"}},
    {"pl",
     OrdinalForm::kGenitiveMasculine,
     true,
     {"pierwszego", "drugiego", "trzeciego", "czwartego", "piątego", "szóstego", "siódmego",
      "ósmego", "dziewiątego"},
     {"dziesiątego", "jedenastego", "dwunastego", "trzynastego", "czternastego", "piętnastego",
      "szesnastego", "siedemnastego", "osiemnastego", "dziewiętnastego"},
     {"dwudziestego", "trzydziestego", "czterdziestego", "pięćdziesiątego", "sześćdziesiątego",
      "siedemdziesiątego", "osiemdziesiątego", "dziewięćdziesiątego"},
     {"setnego", "dwusetnego", "trzechsetnego", "czterechsetnego", "pięćsetnego", "sześćsetnego",
      "siedemsetnego", "osiemsetnego", "dziewięćsetnego"},
     {"tysięcznego", "dwutysięcznego", "trzytysięcznego", "czterotysięcznego", "pięciotysięcznego",
      "sześciotysięcznego", "siedmiotysięcznego", "ośmiotysięcznego", "dziewięciotysięcznego"}},
    {"cs",
     OrdinalForm::kGenitiveMasculine,
     true,
     {"prvního", "druhého", "třetího", "čtvrtého", "pátého", "šestého", "sedmého", "osmého",
      "devátého"},
     {"desátého", "jedenáctého", "dvanáctého", "třináctého", "čtrnáctého", "patnáctého",
      "šestnáctého", "sedmnáctého", "osmnáctého", "devatenáctého"},
     {"dvacátého", "třicátého", "čtyřicátého", "padesátého", "šedesátého", "sedmdesátého",
      "osmdesátého", "devadesátého"},
     {"stého", "dvoustého", "třístého", "čtyřstého", "pětistého", "šestistého", "sedmistého",
      "osmistého", "devítistého"},
     {"tisícího", "dvoutisícího", "třítisícího", "čtyřtisícího", "pětitisícího", "šestitisícího",
      "sedmitisícího", "osmitisícího", "devítitisícího"}},
    {"sk",
     OrdinalForm::kGenitiveMasculine,
     true,
     {"prvého", "druhého", "tretieho", "štvrtého", "piateho", "šiesteho", "siedmeho", "ôsmeho",
      "deviateho"},
     {"desiateho", "jedenásteho", "dvanásteho", "trinásteho", "štrnásteho", "pätnásteho",
      "šestnásteho", "sedemnásteho", "osemnásteho", "devätnásteho"},
     {"dvadsiateho", "tridsiateho", "štyridsiateho", "päťdesiateho", "šesťdesiateho",
      "sedemdesiateho", "osemdesiateho", "deväťdesiateho"},
     {},
     {}},
    {"et",
     OrdinalForm::kNominative,
     false,
     {"esimene", "teine", "kolmas", "neljas", "viies", "kuues", "seitsmes", "kaheksas", "üheksas"},
     {"kümnes", "üheteistkümnes", "kaheteistkümnes", "kolmeteistkümnes", "neljateistkümnes",
      "viieteistkümnes", "kuueteistkümnes", "seitsmeteistkümnes", "kaheksateistkümnes",
      "üheksateistkümnes"},
     {"kahekümnes", "kolmekümnes", "neljakümnes", "viiekümnes", "kuuekümnes", "seitsmekümnes",
      "kaheksakümnes", "üheksakümnes"},
     {},
     {}},
    {"hr",
     OrdinalForm::kGenitiveMasculine,
     false,
     {"prvog", "drugog", "trećeg", "četvrtog", "petog", "šestog", "sedmog", "osmog", "devetog"},
     {"desetog", "jedanaestog", "dvanaestog", "trinaestog", "četrnaestog", "petnaestog",
      "šesnaestog", "sedamnaestog", "osamnaestog", "devetnaestog"},
     {"dvadesetog", "tridesetog", "četrdesetog", "pedesetog", "šezdesetog", "sedamdesetog",
      "osamdesetog", "devedesetog"},
     {"stotog", "dvjestotog", "tristotog", "četiristotog", "petstotog", "šeststotog", "sedamstotog",
      "osamstotog", "devetstotog"},
     {"tisućitog", "dvijetisućitog", "tritisućitog", "četiritisućitog", "pettisućitog",
      "šesttisućitog", "sedamtisućitog", "osamtisućitog", "devettisućitog"}},
    {"hr",
     OrdinalForm::kGenitiveFeminine,
     false,
     {"prve", "druge", "treće", "četvrte", "pete", "šeste", "sedme", "osme", "devete"},
     {"desete", "jedanaeste", "dvanaeste", "trinaeste", "četrnaeste", "petnaeste", "šesnaeste",
      "sedamnaeste", "osamnaeste", "devetnaeste"},
     {"dvadesete", "tridesete", "četrdesete", "pedesete", "šezdesete", "sedamdesete", "osamdesete",
      "devedesete"},
     {"stote", "dvjestote", "tristote", "četiristote", "petstote", "šeststote", "sedamstote",
      "osamstote", "devetstote"},
     {"tisućite", "dvijetisućite", "tritisućite", "četiritisućite", "pettisućite", "šesttisućite",
      "sedamtisućite", "osamtisućite", "devettisućite"}},
    {"pl",
     OrdinalForm::kFeminine,
     true,
     {"pierwsza", "druga", "trzecia", "czwarta", "piąta", "szósta", "siódma", "ósma", "dziewiąta"},
     {"dziesiąta", "jedenasta", "dwunasta", "trzynasta", "czternasta", "piętnasta", "szesnasta",
      "siedemnasta", "osiemnasta", "dziewiętnasta"},
     {"dwudziesta", "trzydziesta", "czterdziesta", "pięćdziesiąta", "sześćdziesiąta",
      "siedemdziesiąta", "osiemdziesiąta", "dziewięćdziesiąta"},
     {},
     {}},
};

const Cardinals* CardinalsOf(std::string_view language) {
  for (const Cardinals& c : kCardinals) {
    if (c.language == language) return &c;
  }
  return nullptr;
}

// Joins words with one space and puts none before the first word.
void Append(std::string& out, std::string_view word) {
  if (!out.empty()) out += ' ';
  out += word;
}

}  // namespace

std::string OrdinalWords(std::string_view language, OrdinalForm form, int n) {
  // This range also keeps the thousands digit within 1..9, which the nine-entry tables need.
  if (n < 1 || n > 9999) return {};
  const Ordinals* ordinals = nullptr;
  for (const Ordinals& o : kOrdinals) {
    if (o.language == language && o.form == form) ordinals = &o;
  }
  const Cardinals* cardinals = CardinalsOf(language);
  // Both tables are needed, because the cardinal thousands, hundreds and tens come from Cardinals.
  if (ordinals == nullptr || cardinals == nullptr) return {};
  // For example, 2026 splits into thousands 2, hundreds 0 and rest 26.
  const int thousands = n / 1000, hundreds = n / 100 % 10, rest = n % 100;
  if (rest == 0) {
    // A round number is one ordinal word after the cardinal thousands.
    const std::string_view last =
        hundreds == 0 ? ordinals->thousands[thousands - 1] : ordinals->hundreds[hundreds - 1];
    // Round numbers whose ordinal array is empty ("sk", "et", feminine "pl") give an empty string
    // instead of a partial phrase.
    if (last.empty()) return {};
    // Only the cardinal thousands go before an ordinal hundred: for "uk" 2300 this is "дві тисячі
    // трьохсотого"; for 300, HundredsWords(0) is empty. When the hundreds digit is 0, the
    // thousands ordinal stands alone ("двохтисячного").
    std::string out = hundreds == 0 ? std::string() : HundredsWords(language, n / 1000 * 1000);
    Append(out, last);
    return out;
  }
  // The cardinal thousands and hundreds, without the last two digits; empty below 100. For "pl"
  // 2026 this is "dwa tysiące", followed by "dwudziestego szóstego".
  std::string out = HundredsWords(language, n);
  const int ten = rest / 10, unit = rest % 10;
  // rest is 1..99 here, because the case rest == 0 returned above.
  if (rest < 10) {
    Append(out, ordinals->units[unit - 1]);
  } else if (rest < 20) {
    Append(out, ordinals->teens[unit]);
  } else if (unit == 0) {
    Append(out, ordinals->tens[ten - 2]);
  } else {
    // For "uk" 26: the cardinal "двадцять", then the ordinal "шостого".
    Append(out, ordinals->tens_ordinal ? ordinals->tens[ten - 2] : cardinals->tens[ten - 2]);
    Append(out, ordinals->units[unit - 1]);
  }
  return out;
}

// Only Hungarian is covered, and it needs the ordinal already written; apart from the first of the
// month, n is not used.
std::string DayOfMonthWords(std::string_view language, int n, std::string_view ordinal) {
  if (language != "hu" || ordinal.empty()) return {};
  // The first of the month is its own word and does not depend on `ordinal`.
  if (n == 1) return "elseje";
  // The last vowel that is not "i" or "í", which go with either ending.
  bool back = false;
  // Each position is checked, and a later back or front vowel overrides an earlier one, so the
  // last such vowel decides. For "tizenharmadik" the last is "a", giving "tizenharmadika"; for
  // "ötödik" it is "ö", giving "ötödike".
  for (std::size_t i = 0; i < ordinal.size(); ++i) {
    const std::string_view rest = ordinal.substr(i);
    for (std::string_view v : {"a", "á", "o", "ó", "u", "ú"}) {
      if (rest.starts_with(v)) back = true;
    }
    for (std::string_view v : {"e", "é", "ö", "ő", "ü", "ű"}) {
      if (rest.starts_with(v)) back = false;
    }
  }
  return std::string(ordinal) + (back ? "a" : "e");
}

namespace {

// The nouns of an Arabic feminine count: with one, with two, of 3..10 and of
// 11 on.
struct FeminineNoun {
  std::string_view one, two, few, many;
};

std::string ArabicFeminineCount(int n, const FeminineNoun& noun);

}  // namespace

// Minutes 1..59 in Arabic with their noun; any other language or number gives an empty string.
std::string MinutesWords(std::string_view language, int n) {
  if (language != "ar" || n < 1 || n > 59) return {};
  // The noun forms in FeminineNoun order: with one, with two, after 3..10, and after 11 on.
  return ArabicFeminineCount(n, {"دقيقة واحدة", "دقيقتان", "دقائق", "دقيقة"});
}

std::string SecondsWords(std::string_view language, int n) {
  if (language != "ar" || n < 1 || n > 59) return {};
  return ArabicFeminineCount(n, {"ثانية واحدة", "ثانيتان", "ثوان", "ثانية"});
}

namespace {

// Joins a number 1..59 with the matching noun form. Both callers check the range, and kTens only
// reaches fifty.
std::string ArabicFeminineCount(int n, const FeminineNoun& noun) {
  // The counts of a feminine noun: the units take the masculine-looking
  // form (3..10), one and two their feminine ones.
  static constexpr std::string_view kUnits[] = {"",    "إحدى", "اثنتان", "ثلاث",  "أربع",
                                                "خمس", "ست",   "سبع",    "ثماني", "تسع"};
  static constexpr std::string_view kTens[] = {"", "عشر", "عشرون", "ثلاثون", "أربعون", "خمسون"};
  // One and two are said by the noun phrase alone, with no number word.
  if (n == 1) return std::string(noun.one);
  if (n == 2) return std::string(noun.two);
  // 3..9 take their unit word and 10 the tens word, all followed by the `few` noun.
  if (n <= 10) return std::string(n == 10 ? kTens[1] : kUnits[n]) + " " + std::string(noun.few);
  std::string words;
  if (n < 20) {
    // 11..19 are a unit word and " عشرة"; 12 has its own form, and 11 uses kUnits[1].
    words = n == 12 ? "اثنتا" : std::string(kUnits[n - 10]);
    words += " عشرة";
  } else {
    // For 20..59 a nonzero unit comes first and is joined to the tens by "و" with no space after
    // it: 25 is "خمس وعشرون".
    if (n % 10 != 0) (words = kUnits[n % 10]) += " و";
    words += kTens[n / 10];
  }
  return words + " " + std::string(noun.many);
}

}  // namespace

// Cardinal thousands and hundreds of n, leaving out its last two digits. For "cs" 1999 this gives
// "tisíc devět set"; for 2026 only the thousands, because a zero hundreds digit is skipped.
std::string HundredsWords(std::string_view language, int n) {
  const Cardinals* cardinals = CardinalsOf(language);
  // Below 100 there are no thousands or hundreds to say, and above 9999 the thousands digit would
  // run past the table.
  if (cardinals == nullptr || n < 100 || n > 9999) return {};
  std::string out;
  if (n >= 1000) Append(out, cardinals->thousands[n / 1000 - 1]);
  if (n / 100 % 10 > 0) Append(out, cardinals->hundreds[n / 100 % 10 - 1]);
  return out;
}

}  // namespace quenvik::spoken
