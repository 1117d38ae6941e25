#include "spoken/number_rules.h"

#include "spoken/scan.h"

namespace quenvik::spoken {
namespace {

// Days, years and hours as the languages' grammars say them in a date and on
// the clock; each row is checked at the phonemes in the listening tests.
constexpr NumberRules kRules[] = {
    {.language = "ar",
     .hour = "%spellout-ordinal-feminine",
     .minute = "&minutes",
     .second = "&seconds",
     .time = "{h} و{m}",
     .whole_hour = "{h} تماما",
     .midnight = "منتصف الليل",
     .second_other = "و{s}"},
    // Days and years are ordinals in the genitive ("трынаццатага чэрвеня
    // дзве тысячы дваццаць шостага года"), which ICU has not; times the
    // voice's digits.
    {.language = "be",
     .day = "&date-day",
     .year = "&date-year",
     .year_after = "года",
     .clock_in_digits = true},
    {.language = "bg",
     .day = "%spellout-ordinal-masculine",
     .year = "%spellout-ordinal-feminine",
     .year_after = "година",
     .hour = "%spellout-cardinal-masculine",
     .minute = "%spellout-cardinal-feminine",
     .time = "{h} и {m}",
     .whole_hour = "{h} часа",
     .second_one = "и {s} секунда",
     .second_other = "и {s} секунди"},
    // Days are ordinals ("trinaesti juni"), which ICU has not; years and
    // times the digits the voice reads.
    {.language = "bs",
     .day = "&day-ordinal",
     .whole_hour = "{h} nula nula",
     .zero = "nula",
     .second_one = "i {s} sekunda",
     .second_few = "i {s} sekunde",
     .second_other = "i {s} sekundi"},
    {.language = "ca",
     .day = "%spellout-cardinal-masculine",
     .first_day = "%spellout-ordinal-masculine",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-masculine",
     .time = "{h} i {m}",
     .second_one = "i un segon",
     .second_other = "i {s} segons"},
    {.language = "cs",
     .day = "&genitive",
     .year = "&cardinal",
     .year_rest = "%spellout-cardinal-masculine",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-feminine",
     .zero = "nula",
     .second_one = "a jedna sekunda",
     .second_few = "a {s} sekundy",
     .second_many = "a {s} sekundy",
     .second_other = "a {s} sekund"},
    {.language = "da",
     .day = "%spellout-ordinal-common",
     .year = "%spellout-numbering-year",
     .year_from_2000 = "%spellout-cardinal-neuter",
     .hour = "%spellout-cardinal-neuter",
     .minute = "%spellout-cardinal-common",
     .zero = "nul",
     .second_one = "og et sekund",
     .second_other = "og {s} sekunder"},
    {.language = "el",
     .day = "%spellout-cardinal-feminine",
     .first_day = "%spellout-ordinal-feminine",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-neuter",
     .time = "{h} και {m}",
     .midnight = "μεσάνυχτα",
     .second_one = "και ένα δευτερόλεπτο",
     .second_other = "και {s} δευτερόλεπτα"},
    {.language = "es",
     .day = "%spellout-numbering",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-numbering",
     .time = "{h} y {m}",
     .whole_hour = "{h} horas",
     .one_hour = "{h} en punto",
     .second_one = "y un segundo",
     .second_other = "y {s} segundos"},
    // Basque, whose numbers ICU cannot say (spoken/basque.h): the hour in its
    // definite form, then "eta" and the minutes, on the 24-hour clock the
    // region writes ("hamabostak eta hogeita hamar"). Days and years stay
    // digits, said with their suffixes.
    {.language = "eu",
     .hour = "&basque-hour",
     .minute = "&basque",
     .time = "{h} eta {m}",
     .midnight = "gauerdia",
     .second_one = "eta segundo bat",
     .second_other = "eta {s} segundo"},
    // Days are ordinals ("kolmeteistkümnes juuni"), which ICU has not;
    // years and times the digits the voice reads.
    {.language = "et",
     .day = "&ordinal",
     .whole_hour = "{h} null null",
     .zero = "null",
     .second_one = "ja üks sekund",
     .second_other = "ja {s} sekundit"},
    // Days are ordinals ("سیزدهم ژوئن"), which ICU has not; years and times
    // the digits the voice reads.
    {.language = "fa",
     .day = "&persian-ordinal",
     .whole_hour = "{h} صفر صفر",
     .zero = "صفر",
     .second_other = "{s} ثانیه"},
    {.language = "fi",
     .day = "%spellout-ordinal",
     .year = "%spellout-numbering-year",
     .month_after_day = "ta",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .zero = "nolla",
     .second_one = "ja yksi sekunti",
     .second_other = "ja {s} sekuntia"},
    // The Hebrew voice reads no digits at all. Days are masculine ("שלושה
    // עשר ביוני"), years, hours and minutes feminine.
    {.language = "he",
     .day = "%spellout-cardinal-masculine",
     .year = "%spellout-cardinal-feminine",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-feminine",
     .second_one = "ושנייה אחת",
     .second_other = "ו{s} שניות"},
    {.language = "hi",
     .day = "%spellout-cardinal",
     .year = "%spellout-numbering-year",
     .hundreds = "सौ",
     .hour = "%spellout-cardinal",
     .hour12 = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .time = "{h} बजकर {m} मिनट",
     .whole_hour = "{h} बजे",
     .midnight = "रात के बारह बजे",
     .second_other = "{s} सेकंड"},
    {.language = "hr",
     .day = "&genitive",
     .year = "&genitive-feminine",
     .year_after = "godine",
     .hour = "%spellout-cardinal-masculine",
     .minute = "%spellout-cardinal-feminine",
     .time = "{h} i {m}",
     .second_one = "i {s} sekunda",
     .second_few = "i {s} sekunde",
     .second_other = "i {s} sekundi"},
    {.language = "hu",
     .day = "&day-of-month",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .time = "{h} óra {m} perc",
     .whole_hour = "{h} óra",
     .second_other = "{s} másodperc"},
    {.language = "id",
     .day = "%spellout-cardinal",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .time = "{h} lewat {m}",
     .midnight = "dua belas malam",
     .second_other = "{s} detik"},
    // Days are ordinals ("sautjándi júní"), which ICU has not; years and
    // times the digits the voice reads.
    {.language = "is",
     .day = "&day-ordinal",
     .whole_hour = "{h} núll núll",
     .zero = "núll",
     .second_one = "og {s} sekúnda",
     .second_other = "og {s} sekúndur"},
    {.language = "it",
     .day = "%spellout-numbering",
     .first_day = "%spellout-ordinal-masculine",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-numbering",
     .time = "{h} e {m}",
     .second_one = "e un secondo",
     .second_other = "e {s} secondi"},
    // Years and days are ordinals, marked so by the region's words: "2026
    // жылғы 13 маусым" is "екі мың жиырма алтыншы жылғы он үшінші маусым".
    // The first of a month is an ordinal ("პირველი იანვარი"), the others
    // cardinals; all but the first the digits the voice reads.
    {.language = "ka",
     .first_day = "პირველი",
     .whole_hour = "{h} ნული ნული",
     .zero = "ნული",
     .second_other = "{s} წამი"},
    {.language = "kk",
     .day = "%spellout-ordinal",
     .year = "%spellout-ordinal",
     .year_after = "жылғы",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .whole_hour = "{h} нөл нөл",
     .zero = "нөл",
     .second_other = "{s} секунд"},
    {.language = "ko",
     .day = "%spellout-cardinal-sinokorean",
     .year = "%spellout-cardinal-sinokorean",
     .year_alone = true,
     .month_number = "%spellout-cardinal-sinokorean",
     .hour = "%spellout-cardinal-sinokorean",
     .hour12 = "%spellout-cardinal-native-attributive",
     .minute = "%spellout-cardinal-sinokorean",
     .time = "{h} 시 {m} 분",
     .whole_hour = "{h} 시",
     .second_other = "{s} 초"},
    // "2026-ж., 1-январь": the hyphen marks ordinals.
    {.language = "ky",
     .day = "%spellout-ordinal",
     .year = "%spellout-ordinal",
     .year_after = "жыл",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .whole_hour = "{h} нөл нөл",
     .zero = "нөл",
     .second_other = "{s} секунд"},
    // Days are ordinals ("den dräizéngte Juni"); years and times the digits
    // the voice reads.
    {.language = "lb",
     .day = "%spellout-ordinal-masculine",
     .whole_hour = "{h} null null",
     .zero = "null",
     .second_one = "an {s} Sekonn",
     .second_other = "an {s} Sekonnen"},
    // Days are ordinals, the feminine of "diena" ("birželio tryliktoji"),
    // years ordinals in the genitive before "metų"; hours, minutes and
    // seconds with their nouns ("septynios valandos penkios minutės").
    {.language = "lt",
     .day = "&date-day",
     .year = "&date-year",
     .year_after = "metų",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-feminine",
     .midnight = "vidurnaktis",
     .second_other = "{s}",
     .clock_nouns = "hms"},
    // Days are ordinals ("trīspadsmitais jūnijs"), years ordinals in the
    // genitive before "gada"; the hour alone, minutes and seconds with their
    // nouns ("septiņi un piecas minūtes").
    {.language = "lv",
     .day = "&date-day",
     .year = "&date-year",
     .year_after = "gada",
     .hour = "%spellout-cardinal-masculine",
     .minute = "%spellout-cardinal-feminine",
     .time = "{h} un {m}",
     .midnight = "pusnakts",
     .second_other = "un {s}",
     .clock_nouns = "ms"},
    // Days are ordinals ("тринаесетти јуни"); years cardinals of our own, as
    // ICU's thousands are not Macedonian ("две илјада"); "часот"
    // after the hour, minutes and seconds with their nouns ("седум часот и
    // пет минути").
    {.language = "mk",
     .day = "&date-day",
     .year = "&date-year",
     .hour = "%spellout-cardinal-masculine",
     .minute = "%spellout-cardinal-feminine",
     .time = "{h} часот и {m}",
     .whole_hour = "{h} часот",
     .midnight = "полноќ",
     .second_other = "и {s}",
     .clock_nouns = "ms"},
    {.language = "nb",
     .day = "%spellout-ordinal-masculine",
     .year = "%spellout-numbering-year",
     .year_from_2000 = "%spellout-cardinal-neuter",
     .hour = "%spellout-cardinal-neuter",
     .minute = "%spellout-cardinal-masculine",
     .zero = "null",
     .second_one = "og ett sekund",
     .second_other = "og {s} sekunder"},
    {.language = "nl",
     .day = "%spellout-cardinal",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .one = "één",
     .time = "{h} uur {m}",
     .whole_hour = "{h} uur",
     .second_one = "en één seconde",
     .second_other = "en {s} seconden"},
    {.language = "pl",
     .day = "&genitive",
     .year = "&genitive",
     .year_after = "roku",
     .hour = "&feminine",
     .minute = "%spellout-cardinal-feminine",
     .midnight = "północ",
     .zero = "zero",
     .second_one = "i jedna sekunda",
     .second_few = "i {s} sekundy",
     .second_many = "i {s} sekund",
     .second_other = "i {s} sekundy"},
    {.language = "pt",
     .day = "%spellout-cardinal-masculine",
     .first_day = "%spellout-ordinal-masculine",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-masculine",
     .time = "{h} e {m}",
     .whole_hour = "{h} horas",
     .one_hour = "{h} hora",
     .second_one = "e um segundo",
     .second_other = "e {s} segundos"},
    {.language = "ro",
     .day = "%spellout-cardinal-masculine",
     .first_day = "întâi",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-masculine",
     .time = "{h} și {m}",
     .second_one = "și o secundă",
     .second_few = "și {s} secunde",
     .second_other = "și {s} de secunde"},
    {.language = "ru",
     .day = "%spellout-ordinal-neuter-genitive",
     .year = "%spellout-ordinal-masculine-genitive",
     .year_after = "года",
     .hour = "%spellout-cardinal-masculine",
     .minute = "%spellout-cardinal-feminine",
     .whole_hour = "{h} ноль ноль",
     .midnight = "полночь",
     .zero = "ноль",
     .second_one = "и {s} секунда",
     .second_few = "и {s} секунды",
     .second_many = "и {s} секунд",
     .second_other = "и {s} секунды"},
    // Days are ordinals in the genitive, before the month's genitive; the
    // thousands of years our own, as ICU's are not Slovak ("dve tisíc").
    {.language = "sk",
     .day = "&genitive",
     .year = "&cardinal",
     .year_rest = "%spellout-cardinal-masculine",
     .cldr_month_after_day = true,
     .hour = "%spellout-cardinal-feminine",
     .minute = "%spellout-cardinal-feminine",
     .whole_hour = "{h} nula nula",
     .midnight = "polnoc",
     .zero = "nula",
     .second_one = "a jedna sekunda",
     .second_few = "a {s} sekundy",
     .second_other = "a {s} sekúnd"},
    // Days are ordinals ("тринаести јун"); years and times the digits the
    // voice reads, as ICU's thousands are not Serbian ("две хиљада").
    // Days are ordinals in the genitive, before the month's genitive
    // ("trinajstega junija"), years cardinals of our own, as ICU's are not
    // Slovenian from 20 on; the hour feminine as "ura" ("dve"), minutes and
    // seconds with their nouns ("sedem in pet minut").
    {.language = "sl",
     .day = "&date-day",
     .year = "&date-year",
     .hour = "&clock",
     .minute = "&clock",
     .time = "{h} in {m}",
     .midnight = "polnoč",
     .second_other = "in {s}",
     .clock_nouns = "ms"},
    {.language = "sr",
     .day = "%spellout-ordinal",
     .whole_hour = "{h} нула нула",
     .midnight = "поноћ",
     .zero = "нула",
     .second_one = "и једна секунда",
     .second_few = "и {s} секунде",
     .second_other = "и {s} секунди"},
    {.language = "sv",
     .day = "%spellout-ordinal-neuter",
     .year = "%spellout-numbering-year",
     .year_from_2000 = "%spellout-cardinal-neuter",
     .hour = "%spellout-cardinal-neuter",
     .minute = "%spellout-cardinal-neuter",
     .time = "{h} och {m}",
     .midnight = "midnatt",
     .second_one = "och en sekund",
     .second_other = "och {s} sekunder"},
    // The Turkmen voice reads no digits: every number in words of our own.
    {.language = "tk",
     .day = "&turkic",
     .year = "&turkic",
     .hour = "&turkic",
     .minute = "&turkic",
     .whole_hour = "{h} nol nol",
     .zero = "nol",
     .second_other = "{s} sekunt"},
    {.language = "tr",
     .day = "%spellout-cardinal",
     .year = "%spellout-numbering-year",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .midnight = "sıfır sıfır",
     .zero = "sıfır",
     .second_other = "{s} saniye"},
    // Days are ordinals ("13-ئىيۇن"), which ICU has not; years and times the
    // digits the voice reads.
    {.language = "ug",
     .day = "&day-ordinal",
     .whole_hour = "{h} نۆل نۆل",
     .zero = "نۆل",
     .second_other = "{s} سېكۇنت"},
    {.language = "uk",
     .day = "&genitive",
     .year = "&genitive",
     .year_after = "року",
     .hour = "%spellout-cardinal-masculine",
     .minute = "%spellout-cardinal-feminine",
     .whole_hour = "{h} нуль нуль",
     .midnight = "північ",
     .zero = "нуль",
     .second_one = "і {s} секунда",
     .second_few = "і {s} секунди",
     .second_many = "і {s} секунд",
     .second_other = "і {s} секунди"},
    // The Uzbek voice reads digits one by one. "13-iyun" is an ordinal.
    {.language = "uz",
     .day = "&turkic-ordinal",
     .year = "&turkic",
     .hour = "&turkic",
     .minute = "&turkic",
     .whole_hour = "{h} nol nol",
     .midnight = "yarim tun",
     .zero = "nol",
     .second_other = "{s} soniya"},
    {.language = "vi",
     .day = "%spellout-cardinal",
     .year = "%spellout-cardinal",
     .day_before = "ngày",
     .year_before = "năm",
     .month_number = "%spellout-cardinal",
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .time = "{h} giờ {m} phút",
     .whole_hour = "{h} giờ",
     .second_other = "{s} giây"},
    // Cantonese as Chinese: years digit by digit ("二零二六年"), months and
    // days, hours and minutes in words.
    {.language = "yue",
     .day = "%spellout-cardinal",
     .year = "%spellout-numbering-year",
     .month_number = "%spellout-cardinal",  // "3月" is read with another tone
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .two_hours = "兩",
     .time = "{h}點{m}分",
     .whole_hour = "{h}點",
     .midnight = "零點",
     .zero = "零",
     .second_other = "{s}秒"},
    // Thai: the hour and its minutes as a clock announces them.
    {.language = "th",
     .day = "%spellout-cardinal",
     .year = "%spellout-cardinal",
     .year_alone = true,
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .time = "{h} นาฬิกา {m} นาที",
     .whole_hour = "{h} นาฬิกา"},
    {.language = "zh",
     .day = "%spellout-cardinal",
     .year = "%spellout-numbering-year",
     .year_alone = true,
     .hour = "%spellout-cardinal",
     .minute = "%spellout-cardinal",
     .two_hours = "两",
     .time = "{h}点{m}分",
     .whole_hour = "{h}点",
     .midnight = "零点",
     .zero = "零",
     .second_other = "{s}秒"},
};

// A voice's misreadings: `written` (a whole word, or with `inside` anywhere)
// is given as `said`.
struct Respelling {
  std::string_view language;
  std::string_view written;
  std::string_view said;
  bool inside = false;
};

constexpr Respelling kRespellings[] = {
    // "de gener" is heard with a hard g, as if "guener".
    {"ca", "de gener", "de jener"},
    // "klo" (o'clock) is read as a syllable.
    {"fi", "klo", "kello"},
    // The hour one is "الواحدة", not the first.
    {"ar", "الأولى", "الواحدة"},
    // ICU's two thousandth is written apart.
    {"bg", "две хилядна", "двехилядна"},
    // The hour one is singular: "És la una".
    {"ca", "Són les una", "És la una"},
    // Hundreds are "-cents" before tens too: "mil nou-cents noranta-nou".
    {"ca", "-cent ", "-cents ", true},
    {"es", "Son las una", "Es la una"},
    {"it", "Sono le una", "È l'una"},
    {"pt", "São uma", "É uma"},
    // One o'clock and midnight are singular: "ordu bata da".
    {"eu", "ordu bata dira", "ordu bata da"},
    {"eu", "gauerdia dira", "gauerdia da"},
    // ICU's twenty-first and thirty-first have the neuter one: "enogtyvende".
    {"da", "etog", "enog", true},
    // Two before a noun is "két": "tizenkét óra".
    {"hu", "kettő óra", "két óra", true},
    {"hu", "kettő perc", "két perc", true},
    {"hu", "kettő másodperc", "két másodperc", true},
    {"hu", "kettő nap", "két nap", true},
    {"hu", "kettő hét", "két hét", true},
    {"hu", "kettő hónap", "két hónap", true},
    {"hu", "kettő év", "két év", true},
    // The sixth and tenth months drop a sound: "yuwol", "siwol".
    {"ko", "6월", "유월"},
    {"ko", "10월", "시월"},
    {"ko", "육월", "유월"},
    {"ko", "십월", "시월"},
    // ICU's feminine one of a thousand and of an hour: "o mie", "ora unu".
    {"ro", "una mie", "o mie"},
    {"ro", "una", "unu"},
    // Round zeros run into one word: "二〇〇〇" as "二零零零".
    {"zh", "\u3007", "\u96f6", true},
    // The fourth month is "tháng tư".
    {"vi", "tháng bốn", "tháng tư"},
    {"vi", "Tháng bốn", "Tháng tư"},
    // "-tionio" is read with the sound of "-tion".
    {"sv", "tionio", "tio nio", true},
    // The final n of an ordinal goes before most consonants ("éischte
    // Januar", "dräizéngten Abrëll"): before the months of J, F, M and S.
    {"lb", "ten J", "te J", true},
    {"lb", "ten F", "te F", true},
    {"lb", "ten M", "te M", true},
    {"lb", "ten S", "te S", true},
    // The zero-width joiner of glibc's Sinhala names ("බ්‍රහස්පතින්දා",
    // "අප්‍රේල්") makes the voice say a consonant apart, as a letter.
    {"si", "\u200d", "", true},
    // The ending of an ordinal day ("13mh"), which the voice spells as
    // English letters: the number is said.
    {"gd", "0mh", "0", true},
    {"gd", "1mh", "1", true},
    {"gd", "2mh", "2", true},
    {"gd", "3mh", "3", true},
    {"gd", "4mh", "4", true},
    {"gd", "5mh", "5", true},
    {"gd", "6mh", "6", true},
    {"gd", "7mh", "7", true},
    {"gd", "8mh", "8", true},
    {"gd", "9mh", "9", true},
    // ICU's two thousandth: "эки миңинчи".
    {"ky", "миңиңчи", "миңинчи", true},
    // glibc writes Friday and Saturday with the Arabic heh, which the Urdu
    // voice spells letter by letter: "جمعه" is said as "جمعہ".
    {"ur", "\u0647", "\u06c1", true},
    // The modifier letter apostrophe is read as a word.
    {"uk", "\u02bc", "'", true},
};

// Whether the byte at `at` cannot be part of a word or number.
bool Apart(const std::string& text, std::size_t at) {
  return at >= text.size() || !(scan::IsWordByte(text[at]) || scan::IsDigit(text[at]));
}

}  // namespace

const NumberRules* RulesOf(std::string_view base_language) {
  for (const NumberRules& r : kRules) {
    if (r.language == base_language) return &r;
  }
  return nullptr;
}

std::string RespelledFor(std::string_view base_language, std::string text) {
  for (const Respelling& r : kRespellings) {
    if (r.language != base_language) continue;
    for (std::size_t at = text.find(r.written); at != std::string::npos;
         at = text.find(r.written, at)) {
      if (!r.inside && ((at > 0 && !Apart(text, at - 1)) || !Apart(text, at + r.written.size()))) {
        at += r.written.size();
        continue;
      }
      text.replace(at, r.written.size(), r.said);
      at += r.said.size();
    }
  }
  return text;
}

}  // namespace quenvik::spoken
