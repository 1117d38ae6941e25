// What the listener hears in every language whose words come from the CLDR
// data: the real espeak-ng phonemizer over the words the engine is given.
#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "engines/espeak_engine.h"
#include "spoken/cldr_language.h"
#include "spoken/counts.h"
#include "spoken/words.h"
#include "tests/support/require_locale.h"
#include "tests/support/voice_listener.h"

namespace quenvik::engines {
namespace {

using dates::DateTime;

// What the voice says for a separator between two numbers ("punto" for the
// point of "7.8"): the words it adds to "7 8".
std::set<std::string> SeparatorWords(Listener& listener) {
  const std::vector<std::string> plain = PhonemeWords(listener.Hear("7 8"));
  std::set<std::string> words;
  for (const char* separator : {"/", ".", ":", "-"}) {
    for (const std::string& w : PhonemeWords(listener.Hear(std::string("7") + separator + "8"))) {
      if (std::find(plain.begin(), plain.end(), w) == plain.end()) words.insert(w);
    }
  }
  return words;
}

// An abbreviation among the words: one to three letters and a point
// ("г.", "kl."), which a voice reads as letters.
std::string Abbreviation(std::string_view words) {
  std::string spaced(words);
  for (std::string_view blank : {"\u00a0", "\u202f"}) {
    for (std::size_t at = spaced.find(blank); at != std::string::npos; at = spaced.find(blank)) {
      spaced.replace(at, blank.size(), " ");
    }
  }
  std::istringstream in{spaced};
  for (std::string w; in >> w;) {
    while (!w.empty() && (w.back() == ',' || w.back() == ';')) w.pop_back();
    if (w.size() < 2 || w.back() != '.') continue;
    std::size_t letters = 0;
    bool digit = false;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
      const auto c = static_cast<unsigned char>(w[i]);
      if (c >= '0' && c <= '9') digit = true;
      if ((c & 0xC0) != 0x80) ++letters;
    }
    if (!digit && letters <= 3) return w;
  }
  return {};
}

using testing::RequireLocale;

// Every voice whose language has CLDR data and a region among the installed
// locales, but English, German and French, and Chuvash, Cherokee and Konkani
// (whose built-in sentences are English); Japanese in kana.
struct Covered {
  const char* voice;
  const char* locale;
};
constexpr Covered kCovered[] = {
    {"Afrikaans", "af_ZA.UTF-8"},
    {"Amharic", "am_ET.UTF-8"},
    {"Arabic", "ar_EG.UTF-8"},
    {"Assamese", "as_IN.UTF-8"},
    {"Azerbaijani", "az_AZ.UTF-8"},
    {"Belarusian", "be_BY.UTF-8"},
    {"Bulgarian", "bg_BG.UTF-8"},
    {"Bengali", "bn_BD.UTF-8"},
    {"Bosnian", "bs_BA.UTF-8"},
    {"Catalan", "ca_ES.UTF-8"},
    {"Chinese (Mandarin, latin as Pinyin)", "zh_CN.UTF-8"},
    {"Czech", "cs_CZ.UTF-8"},
    {"Welsh", "cy_GB.UTF-8"},
    {"Danish", "da_DK.UTF-8"},
    {"Greek", "el_GR.UTF-8"},
    {"Spanish (Spain)", "es_ES.UTF-8"},
    {"Spanish (Latin America)", "es_MX.UTF-8"},
    {"Estonian", "et_EE.UTF-8"},
    {"Basque", "eu_ES.UTF-8"},
    {"Persian", "fa_IR.UTF-8"},
    {"Finnish", "fi_FI.UTF-8"},
    {"Gaelic (Irish)", "ga_IE.UTF-8"},
    {"Gaelic (Scottish)", "gd_GB.UTF-8"},
    {"Gujarati", "gu_IN.UTF-8"},
    {"Hebrew", "he_IL.UTF-8"},
    {"Hindi", "hi_IN.UTF-8"},
    {"Croatian", "hr_HR.UTF-8"},
    {"Hungarian", "hu_HU.UTF-8"},
    {"Armenian (East Armenia)", "hy_AM.UTF-8"},
    {"Interlingua", "ia_FR.UTF-8"},
    {"Indonesian", "id_ID.UTF-8"},
    {"Icelandic", "is_IS.UTF-8"},
    {"Italian", "it_IT.UTF-8"},
    {"Japanese", "ja_JP.UTF-8"},
    {"Georgian", "ka_GE.UTF-8"},
    {"Kazakh", "kk_KZ.UTF-8"},
    {"Greenlandic", "kl_GL.UTF-8"},
    {"Kannada", "kn_IN.UTF-8"},
    {"Korean", "ko_KR.UTF-8"},
    {"Kyrgyz", "ky_KG.UTF-8"},
    {"Luxembourgish", "lb_LU.UTF-8"},
    {"Lithuanian", "lt_LT.UTF-8"},
    {"Latvian", "lv_LV.UTF-8"},
    {"Māori", "mi_NZ.UTF-8"},
    {"Macedonian", "mk_MK.UTF-8"},
    {"Malayalam", "ml_IN.UTF-8"},
    {"Marathi", "mr_IN.UTF-8"},
    {"Malay", "ms_MY.UTF-8"},
    {"Maltese", "mt_MT.UTF-8"},
    {"Myanmar (Burmese)", "my_MM.UTF-8"},
    {"Norwegian Bokmål", "nb_NO.UTF-8"},
    {"Nepali", "ne_NP.UTF-8"},
    {"Dutch", "nl_NL.UTF-8"},
    {"Oromo", "om_ET.UTF-8"},
    {"Oriya", "or_IN.UTF-8"},
    {"Punjabi", "pa_IN.UTF-8"},
    {"Polish", "pl_PL.UTF-8"},
    {"Portuguese (Portugal)", "pt_PT.UTF-8"},
    {"Portuguese (Brazil)", "pt_BR.UTF-8"},
    {"Romanian", "ro_RO.UTF-8"},
    {"Russian", "ru_RU.UTF-8"},
    {"Sindhi", "sd_IN.UTF-8"},
    {"Sinhala", "si_LK.UTF-8"},
    {"Slovak", "sk_SK.UTF-8"},
    {"Slovenian", "sl_SI.UTF-8"},
    {"Albanian", "sq_AL.UTF-8"},
    {"Serbian", "sr_RS.UTF-8"},
    {"Swedish", "sv_SE.UTF-8"},
    {"Swahili", "sw_KE.UTF-8"},
    {"Tamil", "ta_IN.UTF-8"},
    {"Telugu", "te_IN.UTF-8"},
    {"Thai", "th_TH.UTF-8"},
    {"Turkmen", "tk_TM.UTF-8"},
    {"Turkish", "tr_TR.UTF-8"},
    {"Tatar", "tt_RU.UTF-8"},
    {"Uyghur", "ug_CN.UTF-8"},
    {"Ukrainian", "uk_UA.UTF-8"},
    {"Urdu", "ur_PK.UTF-8"},
    {"Uzbek", "uz_UZ.UTF-8"},
    {"Vietnamese (Northern)", "vi_VN.UTF-8"},
    {"Chinese (Cantonese)", "yue_HK.UTF-8"},
};

// The words of a sentence that `tmpl` writes at `moment`, for the voice.
std::string WordsOf(const std::string& tmpl, const DateTime& moment,
                    const dates::RegionalSettings& rs, const std::string& language) {
  spoken::Sentence sentence;
  sentence.settings = &rs;
  sentence.text = modQuenvik::ExpandFormatTags(tmpl, moment, rs, &sentence.tags);
  return spoken::Words(sentence, language);
}

// The default sentence, the long date and the time: no change of language
// ("(en)"), no separator said, no abbreviation read as letters; in every
// covered language, in the afternoon and at midnight, at the first and the
// last of a month.
TEST(ListeningInEveryLanguage, NoOtherLanguageSeparatorOrLetters) {
  Listener listener;
  const DateTime moments[] = {DateTime::FromCivil(2026, 1, 1, 0, 0, 0),
                              DateTime::FromCivil(2003, 12, 31, 15, 5, 7)};
  std::size_t tried = 0;
  for (const Covered& c : kCovered) {
    RequireLocale(c.locale);
    ASSERT_TRUE(listener.Select(c.voice))
        << "no voice " << c.voice << ": install espeak-ng-data (scripts/deps.sh)";
    const std::string language = listener.Language();
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    const std::string default_template = spoken::CldrDefaultTemplate(rs, language);
    EXPECT_FALSE(default_template.empty()) << c.voice << ": no default sentence from CLDR";
    const std::set<std::string> separators = SeparatorWords(listener);
    for (const DateTime& moment : moments) {
      for (const std::string& tmpl : {default_template, std::string("<dddddd>"),
                                      std::string("<ttttt>"), std::string("<c>")}) {
        const std::string words = WordsOf(tmpl, moment, rs, language);
        const std::string heard = listener.Hear(words);
        const std::string where = std::string(c.voice) + " " + tmpl + ": " + words + " -> " + heard;
        EXPECT_EQ(heard.find('('), std::string::npos) << "another language: " << where;
        for (const std::string& w : PhonemeWords(heard)) {
          EXPECT_EQ(separators.count(w), 0u) << "separator [" << w << "]: " << where;
        }
        EXPECT_EQ(Abbreviation(words), "") << where;
        ++tried;
      }
    }
  }
  EXPECT_GE(tried, 8 * std::size(kCovered));
}

// The default sentence begins as natives tell the time: their words for "it
// is", then the hour and minutes in words (13 June 2026, 7:05), midnight
// with no hour noun before its word.
TEST(ListeningInEveryLanguage, DefaultSentenceBeginsWithTheTimeInWords) {
  const struct {
    const char* voice;
    const char* locale;
    const char* begins;
    int hour = 7, minute = 5;
  } kCases[] = {
      {"Slovenian", "sl_SI.UTF-8", "Ura je sedem in pet minut"},
      {"Macedonian", "mk_MK.UTF-8", "Сега е седум часот и пет минути"},
      {"Lithuanian", "lt_LT.UTF-8", "Dabar septynios valandos penkios minutės"},
      {"Latvian", "lv_LV.UTF-8", "Pulkstenis ir septiņi un piecas minūtes"},
      {"Belarusian", "be_BY.UTF-8", "Зараз сем гадзін пяць хвілін"},
      {"Afrikaans", "af_ZA.UTF-8", "Dit is sewe uur vyf"},
      {"Swahili", "sw_KE.UTF-8", "Sasa ni saa moja na dakika tano asubuhi"},
      {"Kazakh", "kk_KZ.UTF-8", "Қазір түн ортасы", 0, 0},
      {"Kyrgyz", "ky_KG.UTF-8", "Азыр түн ортосу", 0, 0},
      {"Uzbek", "uz_UZ.UTF-8", "Hozir yarim tun", 0, 0},
  };
  Listener listener;
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    ASSERT_TRUE(listener.Select(c.voice))
        << "no voice " << c.voice << ": install espeak-ng-data (scripts/deps.sh)";
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    const std::string words =
        WordsOf(spoken::CldrDefaultTemplate(rs, listener.Language()),
                DateTime::FromCivil(2026, 6, 13, c.hour, c.minute, 0), rs, listener.Language());
    const std::vector<std::string> heard = PhonemeWords(listener.Hear(words));
    const std::vector<std::string> native = PhonemeWords(listener.Hear(c.begins));
    EXPECT_TRUE(heard.size() >= native.size() &&
                std::equal(native.begin(), native.end(), heard.begin()))
        << c.voice << ": ours \"" << words << "\", native \"" << c.begins << "\"";
  }
}

// What a native speaker says, from each language's own grammar: the day of
// the month with its month, the year of a date, and the time on the 24-hour
// clock; "|" parts alternatives that are all in use. The voice must hear the
// same phonemes in the words the program makes.
struct Native {
  const char* voice;
  const char* locale;
  const char* template_;  // one tag
  DateTime moment;
  const char* said;
};

DateTime Day(int d) { return DateTime::FromCivil(2026, 1, d, 12, 0, 0); }
DateTime Year(int y) { return DateTime::FromCivil(y, 3, 13, 12, 0, 0); }
DateTime Time(int h, int m) { return DateTime::FromCivil(2026, 3, 13, h, m, 0); }

TEST(ListeningInEveryLanguage, AsNativeSpeakersSayThem) {
  const Native kNative[] = {
      // Spanish: cardinal days (in Spain "uno de enero"), "mil novecientos",
      // hours feminine ("la una"), "las quince y cinco".
      {"Spanish (Spain)", "es_ES.UTF-8", "<d mmmm>", Day(1), "uno de enero|primero de enero"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<d mmmm>", Day(2), "dos de enero"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<d mmmm>", Day(13), "trece de enero"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<d mmmm>", Day(31), "treinta y uno de enero"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<d mmmm yyyy>", Year(1999),
       "trece de marzo de mil novecientos noventa y nueve"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<d mmmm yyyy>", Year(2000), "trece de marzo de dos mil"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<d mmmm yyyy>", Year(2026),
       "trece de marzo de dos mil veintiséis"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn>", Time(0, 0), "cero horas|medianoche"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn>", Time(12, 0), "doce horas|doce en punto"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn>", Time(15, 5), "quince y cinco|quince cero cinco"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn>", Time(23, 59),
       "veintitrés y cincuenta y nueve|veintitrés cincuenta y nueve"},
      // Italian: "il primo", then cardinals; "le quindici e cinque".
      {"Italian", "it_IT.UTF-8", "<d mmmm>", Day(1), "primo gennaio"},
      {"Italian", "it_IT.UTF-8", "<d mmmm>", Day(2), "due gennaio"},
      {"Italian", "it_IT.UTF-8", "<d mmmm>", Day(13), "tredici gennaio"},
      {"Italian", "it_IT.UTF-8", "<d mmmm>", Day(31), "trentuno gennaio"},
      {"Italian", "it_IT.UTF-8", "<d mmmm yyyy>", Year(1999),
       "tredici marzo millenovecentonovantanove"},
      {"Italian", "it_IT.UTF-8", "<d mmmm yyyy>", Year(2000), "tredici marzo duemila"},
      {"Italian", "it_IT.UTF-8", "<d mmmm yyyy>", Year(2026), "tredici marzo duemilaventisei"},
      {"Italian", "it_IT.UTF-8", "<h:nn>", Time(0, 0), "mezzanotte|zero"},
      {"Italian", "it_IT.UTF-8", "<h:nn>", Time(12, 0), "dodici|mezzogiorno"},
      {"Italian", "it_IT.UTF-8", "<h:nn>", Time(15, 5), "quindici e cinque"},
      {"Italian", "it_IT.UTF-8", "<h:nn>", Time(23, 59), "ventitré e cinquantanove"},
      // Dutch: cardinal days, "negentien negenennegentig", "vijftien uur vijf".
      {"Dutch", "nl_NL.UTF-8", "<d mmmm>", Day(1), "een januari|één januari"},
      {"Dutch", "nl_NL.UTF-8", "<d mmmm>", Day(2), "twee januari"},
      {"Dutch", "nl_NL.UTF-8", "<d mmmm>", Day(13), "dertien januari"},
      {"Dutch", "nl_NL.UTF-8", "<d mmmm>", Day(31), "eenendertig januari"},
      {"Dutch", "nl_NL.UTF-8", "<d mmmm yyyy>", Year(1999),
       "dertien maart negentien negenennegentig|dertien maart negentiennegenennegentig"},
      {"Dutch", "nl_NL.UTF-8", "<d mmmm yyyy>", Year(2000), "dertien maart tweeduizend"},
      {"Dutch", "nl_NL.UTF-8", "<d mmmm yyyy>", Year(2026),
       "dertien maart tweeduizendzesentwintig|dertien maart tweeduizend zesentwintig"},
      {"Dutch", "nl_NL.UTF-8", "<h:nn>", Time(0, 0), "nul uur|middernacht"},
      {"Dutch", "nl_NL.UTF-8", "<h:nn>", Time(12, 0), "twaalf uur"},
      {"Dutch", "nl_NL.UTF-8", "<h:nn>", Time(15, 5), "vijftien uur vijf"},
      {"Dutch", "nl_NL.UTF-8", "<h:nn>", Time(23, 59), "drieëntwintig uur negenenvijftig"},
      // Portuguese: "primeiro", then cardinals; "mil novecentos e noventa e
      // nove", "dois mil e vinte e seis"; hours feminine, "quinze e cinco".
      {"Portuguese (Portugal)", "pt_PT.UTF-8", "<d mmmm>", Day(1), "primeiro de janeiro"},
      {"Portuguese (Portugal)", "pt_PT.UTF-8", "<d mmmm>", Day(2), "dois de janeiro"},
      {"Portuguese (Portugal)", "pt_PT.UTF-8", "<d mmmm>", Day(13), "treze de janeiro"},
      {"Portuguese (Portugal)", "pt_PT.UTF-8", "<d mmmm>", Day(31), "trinta e um de janeiro"},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<d mmmm yyyy>", Year(1999),
       "treze de março de mil novecentos e noventa e nove"},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<d mmmm yyyy>", Year(2000),
       "treze de março de dois mil"},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<d mmmm yyyy>", Year(2026),
       "treze de março de dois mil e vinte e seis"},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<h:nn>", Time(0, 0), "zero horas|meia-noite"},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<h:nn>", Time(12, 0), "doze horas|meio-dia"},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<h:nn>", Time(15, 5), "quinze e cinco"},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<h:nn>", Time(23, 59),
       "vinte e três e cinquenta e nove"},
      // Swedish: ordinal days ("den första januari"), "nittonhundranittionio"
      // (given apart, "-tio nio", as the voice reads "-tionio" as "-tion"),
      // "tvåtusentjugosex", "femton och fem".
      {"Swedish", "sv_SE.UTF-8", "<d mmmm>", Day(1), "första januari"},
      {"Swedish", "sv_SE.UTF-8", "<d mmmm>", Day(2), "andra januari"},
      {"Swedish", "sv_SE.UTF-8", "<d mmmm>", Day(13), "trettonde januari"},
      {"Swedish", "sv_SE.UTF-8", "<d mmmm>", Day(31), "trettioförsta januari"},
      {"Swedish", "sv_SE.UTF-8", "<d mmmm yyyy>", Year(1999),
       "trettonde mars nittonhundranittio nio"},
      {"Swedish", "sv_SE.UTF-8", "<d mmmm yyyy>", Year(2000), "trettonde mars tvåtusen"},
      {"Swedish", "sv_SE.UTF-8", "<d mmmm yyyy>", Year(2026),
       "trettonde mars tvåtusentjugosex|trettonde mars tvåtusen tjugosex|"
       "trettonde mars tjugohundratjugosex"},
      {"Swedish", "sv_SE.UTF-8", "<h:nn>", Time(0, 0), "midnatt|noll noll"},
      {"Swedish", "sv_SE.UTF-8", "<h:nn>", Time(12, 0), "tolv"},
      {"Swedish", "sv_SE.UTF-8", "<h:nn>", Time(15, 5), "femton och fem|femton noll fem"},
      {"Swedish", "sv_SE.UTF-8", "<h:nn>", Time(23, 59), "tjugotre och femtio nio"},
      // Turkish: cardinal days, "bin dokuz yüz doksan dokuz", "on beş sıfır beş".
      {"Turkish", "tr_TR.UTF-8", "<d mmmm>", Day(1), "bir ocak"},
      {"Turkish", "tr_TR.UTF-8", "<d mmmm>", Day(2), "iki ocak"},
      {"Turkish", "tr_TR.UTF-8", "<d mmmm>", Day(13), "on üç ocak"},
      {"Turkish", "tr_TR.UTF-8", "<d mmmm>", Day(31), "otuz bir ocak"},
      {"Turkish", "tr_TR.UTF-8", "<d mmmm yyyy>", Year(1999),
       "on üç mart bin dokuz yüz doksan dokuz"},
      {"Turkish", "tr_TR.UTF-8", "<d mmmm yyyy>", Year(2000), "on üç mart iki bin"},
      {"Turkish", "tr_TR.UTF-8", "<d mmmm yyyy>", Year(2026), "on üç mart iki bin yirmi altı"},
      {"Turkish", "tr_TR.UTF-8", "<h:nn>", Time(0, 0), "sıfır sıfır|gece yarısı"},
      {"Turkish", "tr_TR.UTF-8", "<h:nn>", Time(12, 0), "on iki"},
      {"Turkish", "tr_TR.UTF-8", "<h:nn>", Time(15, 5), "on beş sıfır beş"},
      {"Turkish", "tr_TR.UTF-8", "<h:nn>", Time(23, 59), "yirmi üç elli dokuz"},
      // Hours are feminine in Spanish and Italian ("la una", "las veintiuna");
      // seconds of zero are not said.
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn>", Time(1, 0), "una en punto|la una"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn>", Time(21, 5), "veintiuna y cinco"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn:ss>", Time(12, 0), "doce horas|doce en punto"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h:nn:ss>", DateTime::FromCivil(2026, 3, 13, 20, 30, 7),
       "veinte y treinta y siete segundos"},
      {"Italian", "it_IT.UTF-8", "<h:nn>", Time(1, 5), "una e cinque"},
      // Korean says the sixth and tenth months "유월" and "시월".
      {"Korean", "ko_KR.UTF-8", "<d mmmm>", DateTime::FromCivil(2026, 6, 13, 12, 0, 0),
       "유월 십삼일|유월 십삼 일"},
      {"Korean", "ko_KR.UTF-8", "<d mmmm>", DateTime::FromCivil(2026, 10, 13, 12, 0, 0),
       "시월 십삼일|시월 십삼 일"},
      // An hour alone has its own words on either clock.
      {"Korean", "ko_KR.UTF-8", "<h>시 <n>분", Time(9, 5),
       "아홉 시 오 분|아홉시 오분|아홉시 오 분"},
      {"Korean", "ko_KR.UTF-8", "<ampm h>시", Time(21, 5), "오후 아홉 시|오후 아홉시"},
      {"Korean", "ko_KR.UTF-8", "<h>시", Time(15, 0), "십오 시|십오시"},
      // A year alone is a number, not groups of digits, its counter once.
      {"Korean", "ko_KR.UTF-8", "<yyyy>년", Year(2026), "이천이십육년|이천이십육 년"},
      {"Korean", "ko_KR.UTF-8", "<yyyy>", Year(1999), "천구백구십구"},
      {"Chinese (Mandarin, latin as Pinyin)", "zh_CN.UTF-8", "<yyyy>年", Year(2026), "二零二六年"},
      // The words of minutes and seconds the region writes are said once.
      {"Korean", "ko_KR.UTF-8", "<ttttt>", Time(9, 5), "오전 아홉 시 오 분|아홉 시 오 분"},
      {"Korean", "ko_KR.UTF-8", "<ttttt>", DateTime::FromCivil(2026, 3, 13, 9, 5, 7),
       "아홉 시 오 분 칠 초|오전 아홉 시 오 분 칠 초"},
      // Arabic seconds with their own noun.
      {"Arabic", "ar_EG.UTF-8", "<h:nn:ss>", DateTime::FromCivil(2026, 3, 13, 9, 5, 7),
       "التاسعة وخمس دقائق وسبع ثوان"},
      {"Chinese (Mandarin, latin as Pinyin)", "zh_CN.UTF-8", "<ttttt>",
       DateTime::FromCivil(2026, 3, 13, 9, 5, 7), "九点零五分七秒"},
      // Vietnamese months are numbers, the fourth said "tư".
      {"Vietnamese (Northern)", "vi_VN.UTF-8", "<d mmmm>", DateTime::FromCivil(2026, 4, 1, 12),
       "ngày một tháng tư|ngày mồng một tháng tư"},
      {"Vietnamese (Northern)", "vi_VN.UTF-8", "<d mmmm>", DateTime::FromCivil(2026, 12, 1, 12),
       "ngày một tháng mười hai|ngày mồng một tháng mười hai"},
      // "ngày" typed before the date is not said twice.
      {"Vietnamese (Northern)", "vi_VN.UTF-8", "Hôm nay là ngày <d mmmm>", Day(13),
       "Hôm nay là ngày mười ba tháng một"},
      // Where times stay digits, an hour's leading zero and seconds of zero
      // are not said.
      {"Azerbaijani", "az_AZ.UTF-8", "<hh:nn:ss>", Time(7, 5), "7 05"},
      {"Azerbaijani", "az_AZ.UTF-8", "<ttttt>", Time(7, 5), "7 05"},
      // Seconds with the noun of the unit data (the voice's digits).
      {"Azerbaijani", "az_AZ.UTF-8", "<hh:nn:ss>", DateTime::FromCivil(2026, 3, 13, 7, 5, 9),
       "7 05, 9 saniyə"},
      {"Belarusian", "be_BY.UTF-8", "<hh:nn:ss>", DateTime::FromCivil(2026, 3, 13, 7, 5, 9),
       "сем гадзін пяць хвілін дзевяць секунд"},
      // Minutes and seconds with their nouns in the form their number asks
      // for, one and two in the noun's gender; Lithuanian hours too.
      {"Macedonian", "mk_MK.UTF-8", "<hh:nn:ss>", DateTime::FromCivil(2026, 3, 13, 7, 5, 9),
       "седум часот и пет минути и девет секунди"},
      {"Macedonian", "mk_MK.UTF-8", "<ttttt>", DateTime::FromCivil(2026, 3, 13, 21, 21, 2),
       "дваесет и еден часот и дваесет и една минута и две секунди"},
      {"Lithuanian", "lt_LT.UTF-8", "<ttttt>", DateTime::FromCivil(2026, 3, 13, 7, 5, 1),
       "septynios valandos penkios minutės viena sekundė"},
      {"Lithuanian", "lt_LT.UTF-8", "<ttttt>", DateTime::FromCivil(2026, 3, 13, 21, 2, 21),
       "dvidešimt viena valanda dvi minutės dvidešimt viena sekundė"},
      {"Slovenian", "sl_SI.UTF-8", "<hh:nn:ss>", DateTime::FromCivil(2026, 3, 13, 2, 2, 3),
       "dve in dve minuti in tri sekunde"},
      {"Latvian", "lv_LV.UTF-8", "<hh:nn:ss>", DateTime::FromCivil(2026, 3, 13, 21, 21, 2),
       "divdesmit viens un divdesmit viena minūte un divas sekundes"},
      // A typed time as the clock says it.
      {"Slovenian", "sl_SI.UTF-8", "Ob 0:05", Time(12, 0), "Ob nič in pet minut"},
      {"Macedonian", "mk_MK.UTF-8", "во 23:59", Time(12, 0),
       "во дваесет и три часот и педесет и девет минути"},
      {"Serbian", "sr_RS.UTF-8", "<hh:nn:ss>", DateTime::FromCivil(2026, 3, 13, 7, 5, 9),
       "7 нула 5 и 9 секунди"},
      // Slovak seconds with their noun.
      {"Slovak", "sk_SK.UTF-8", "<hh:nn:ss>", DateTime::FromCivil(2026, 3, 13, 7, 5, 9),
       "sedem nula päť a deväť sekúnd"},
      {"Malay", "ms_MY.UTF-8", "<hh:nn>", Time(7, 5), "tujuh kosong lima"},
      {"Persian", "fa_IR.UTF-8", "<hh:nn>", Time(0, 30), "صفر سی"},
      // The Hebrew voice reads no digits: numbers in words, days masculine.
      {"Hebrew", "he_IL.UTF-8", "<d mmmm yyyy>", Year(2026), "שלושה עשר במרץ אלפיים עשרים ושש"},
      {"Hebrew", "he_IL.UTF-8", "<h:nn>", Time(15, 30), "חמש עשרה שלושים"},
      // A year before its noun alone is an ordinal in the noun's case.
      {"Russian", "ru_RU.UTF-8", "<yyyy> г.", Year(1999),
       "тысяча девятьсот девяносто девятого года|одна тысяча девятьсот девяносто девятого года"},
      {"Russian", "ru_RU.UTF-8", "<yyyy> г.", Year(2000), "двухтысячного года"},
      {"Russian", "ru_RU.UTF-8", "<yyyy> г.", Year(2026), "две тысячи двадцать шестого года"},
      {"Russian", "ru_RU.UTF-8", "в <yyyy> году", Year(2026), "в две тысячи двадцать шестом году"},
      {"Russian", "ru_RU.UTF-8", "<yyyy> год", Year(2000), "двухтысячный год"},
      {"Russian", "ru_RU.UTF-8", "к <yyyy> году", Year(2000), "к двухтысячному году"},
      {"Russian", "ru_RU.UTF-8", "с 1999 года", Year(2026),
       "с тысяча девятьсот девяносто девятого года|с одна тысяча девятьсот девяносто девятого "
       "года"},
      {"Ukrainian", "uk_UA.UTF-8", "<yyyy> р.", Year(2026), "дві тисячі двадцять шостого року"},
      {"Ukrainian", "uk_UA.UTF-8", "<yyyy> р.", Year(2000), "двохтисячного року"},
      {"Ukrainian", "uk_UA.UTF-8", "<yyyy> рік", Year(2026), "дві тисячі двадцять шостий рік"},
      {"Ukrainian", "uk_UA.UTF-8", "у <yyyy> році", Year(2003), "у дві тисячі третьому році"},
      {"Ukrainian", "uk_UA.UTF-8", "у <yyyy> році", Year(2000), "у двохтисячному році"},
      {"Lithuanian", "lt_LT.UTF-8", "<yyyy> m.", Year(1999),
       "tūkstantis devyni šimtai devyniasdešimt devintųjų metų"},
      {"Latvian", "lv_LV.UTF-8", "<yyyy>. gada", Year(2000), "divtūkstošā gada"},
      {"Belarusian", "be_BY.UTF-8", "<yyyy> г.", Year(2040), "дзве тысячы саракавога года"},
      // A Macedonian year before "година" (written "г.") is its feminine
      // ordinal.
      {"Macedonian", "mk_MK.UTF-8", "<yyyy> г.", Year(2026), "две илјади дваесет и шеста година"},
      {"Macedonian", "mk_MK.UTF-8", "во <yyyy> година", Year(2000), "во двеилјадита година"},
      {"Macedonian", "mk_MK.UTF-8", "<yyyy> година", Year(1999),
       "илјада деветстотини деведесет и деветта година"},
      // "d." after a day said in words is "diena", not a letter.
      {"Lithuanian", "lt_LT.UTF-8", "<yyyy> m. <d mmmm> d.", Day(13),
       "du tūkstančiai dvidešimt šeštųjų metų sausio tryliktoji diena"},
      // A day's point typed after its tag is heard in its ordinal, and the
      // month goes with the day.
      {"Latvian", "lv_LV.UTF-8", "<yyyy>. gada <d>. <mmmm>", Year(2026),
       "divtūkstoš divdesmit sestā gada trīspadsmitais marts|"
       "divi tūkstoši divdesmit sestā gada trīspadsmitais marts"},
      {"Slovenian", "sl_SI.UTF-8", "Danes je <d>. <mmmm>.", Day(21),
       "Danes je enaindvajsetega januarja."},
      {"Czech", "cs_CZ.UTF-8", "<d>. <mmmm>", Day(3), "třetího ledna"},
      // A 12-hour time whose marker before it is an abbreviation, which is
      // not said ("సా.11.59"), is said on the 24-hour clock, set apart from
      // the year before it.
      {"Telugu", "te_IN.UTF-8", "<ttttt>", DateTime::FromCivil(2026, 6, 21, 23, 59, 9),
       "23 గంటల 59 నిమిషాలు 9 సెకన్లు"},
      {"Telugu", "te_IN.UTF-8", "<c>", DateTime::FromCivil(2026, 6, 21, 23, 59, 0),
       "21 జూన్, 2026, 23 గంటల 59 నిమిషాలు"},
      // No letter said apart: Sinhala names without the joiner the voice
      // breaks them at, the Scottish Gaelic day without its ending "mh"
      // (read as English letters).
      {"Sinhala", "si_LK.UTF-8", "<dddd>", DateTime::FromCivil(2026, 4, 2, 12), "බ්රහස්පතින්දා"},
      {"Sinhala", "si_LK.UTF-8", "<mmmm>", DateTime::FromCivil(2026, 4, 2, 12), "අප්රේල්"},
      {"Gaelic (Scottish)", "gd_GB.UTF-8", "<d mmmm>", DateTime::FromCivil(2026, 6, 13, 12),
       "13 dhen Ògmhios"},
      // Two o'clock is "兩點" in Cantonese, on the 12-hour clock too.
      {"Chinese (Cantonese)", "yue_HK.UTF-8", "<ampm h:nn>", Time(14, 0), "下午兩點"},
      {"Chinese (Cantonese)", "yue_HK.UTF-8", "<dddddd>", DateTime::FromCivil(2026, 11, 30, 12),
       "二零二六年十一月三十日 星期一"},
      // glibc's Urdu Friday and Saturday have the Arabic heh, which the voice
      // spells; Tatar says the word after the year once.
      {"Urdu", "ur_PK.UTF-8", "<dddd>", DateTime::FromCivil(2026, 6, 12, 12, 0, 0), "جمعہ"},
      {"Urdu", "ur_PK.UTF-8", "<dddd>", DateTime::FromCivil(2026, 6, 13, 12, 0, 0), "ہفتہ"},
      {"Tatar", "tt_RU.UTF-8", "<dddddd>", Year(2026), "13 март, 2026 ел, җомга"},
      // Numbers alone in Uzbek and Turkmen in words too: the voices read them
      // digit by digit, or not at all.
      {"Uzbek", "uz_UZ.UTF-8", "<yyyy> yil", Year(2026), "ikki ming yigirma olti yil"},
      {"Turkmen", "tk_TM.UTF-8", "sagat <h>", Time(15, 0), "sagat on bäş"},
      // Tatar seconds with their noun, which CLDR names not.
      {"Tatar", "tt_RU.UTF-8", "<ttttt>", DateTime::FromCivil(2026, 3, 13, 23, 59, 9),
       "23 59, 9 секунд"},
      // Finnish "klo" is "kello"; Swedish 49 is "fyrtio nio", not "-tion".
      {"Finnish", "fi_FI.UTF-8", "klo <hh.nn>", Time(7, 5), "kello seitsemän nolla viisi"},
      {"Swedish", "sv_SE.UTF-8", "<h:nn>", Time(15, 49), "femton och fyrtio nio"},
      // An hour and its minutes from tags of their own are one time; a field
      // of the clock alone is a number, never its digits ("cero siete").
      {"Spanish (Spain)", "es_ES.UTF-8", "<hh>:<nn>", Time(7, 5), "siete y cinco"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<hh> horas", Time(7, 0), "siete horas"},
      {"Italian", "it_IT.UTF-8", "<hh>:<nn>", Time(7, 5), "sette e cinque"},
      {"Russian", "ru_RU.UTF-8", "<hh> часов <nn> минут", Time(7, 5), "семь часов пять минут"},
      {"Danish", "da_DK.UTF-8", "klokken <hh>.<nn>", Time(7, 5), "klokken syv nul fem"},
      {"Norwegian Bokmål", "nb_NO.UTF-8", "<hh> <nn>", Time(7, 0), "sju null"},
      {"Hungarian", "hu_HU.UTF-8", "<hh> óra <nn> perc", Time(7, 5), "hét óra öt perc"},
      {"Romanian", "ro_RO.UTF-8", "ora <hh>", Time(9, 0), "ora nouă"},
      {"Catalan", "ca_ES.UTF-8", "les <hh>:<nn>", Time(7, 5), "les set i cinc"},
      {"Croatian", "hr_HR.UTF-8", "<hh> sati i <nn> minuta", Time(7, 5), "sedam sati i pet minuta"},
      {"Indonesian", "id_ID.UTF-8", "pukul <hh>.<nn>", Time(7, 5), "pukul tujuh lewat lima"},
      {"Greek", "el_GR.UTF-8", "<hh>:<nn>", Time(7, 5), "επτά και πέντε"},
  };
  Listener listener;
  std::map<std::string, dates::RegionalSettings> settings;
  for (const Native& n : kNative) {
    RequireLocale(n.locale);
    ASSERT_TRUE(listener.Select(n.voice)) << "no voice " << n.voice;
    auto it = settings.find(n.locale);
    if (it == settings.end()) {
      it = settings.emplace(n.locale, dates::RegionalSettings::FromLocale(n.locale)).first;
    }
    const std::string words = WordsOf(n.template_, n.moment, it->second, listener.Language());
    const std::string heard = listener.Hear(words);
    std::vector<std::string> natives;
    std::string_view said = n.said;
    for (std::size_t bar; (bar = said.find('|')) != std::string_view::npos;) {
      natives.emplace_back(said.substr(0, bar));
      said.remove_prefix(bar + 1);
    }
    natives.emplace_back(said);
    bool same = false;
    std::string native_heard;
    for (const std::string& native : natives) {
      // Month names as glibc writes them ("Ocak"): case is not heard.
      const std::string h = listener.Hear(native);
      same = same || PhonemeWords(h) == PhonemeWords(heard);
      native_heard += "[" + h + "] ";
    }
    EXPECT_TRUE(same) << n.voice << " " << n.template_ << ": ours \"" << words << "\" [" << heard
                      << "], native \"" << n.said << "\" " << native_heard;
  }
}

// The table of each language's grammar: days 1, 2, 3, 13, 21 and 31 of
// January with their month, the 13th of March 1999, 2000 and 2026, and the
// times 0:00, 1:00, 7:05, 12:00, 15:30 and 23:59; "|" parts alternatives that
// are all in use, null leaves a case to the voice's own reading of digits
// (which the first test hears). Words a voice misreads are written as it must
// be given them to say them right (Catalan "de jener").
struct Grammar {
  const char* voice;
  const char* locale;
  const char* time_tag;
  const char* days[6];
  const char* years[3];
  const char* times[6];
};

TEST(ListeningInEveryLanguage, AsEachGrammarSaysThem) {
  const Grammar kGrammars[] = {
      // Hours counted from six in the morning, with the part of the day:
      // "saa saba usiku" is 1:00, "saa moja asubuhi" 7:00; days and years
      // are the voice's digits.
      {"Swahili",
       "sw_KE.UTF-8",
       "<hh:nn>",
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
       {nullptr, nullptr, nullptr},
       {"saa sita usiku", "saa saba usiku", "saa moja na dakika tano asubuhi", "saa sita mchana",
        "saa tisa na nusu mchana", "saa tano na dakika hamsini na tisa usiku"}},
      {"Dutch",
       "nl_NL.UTF-8",
       "<h:nn>",
       {"één januari", "twee januari", "drie januari", "dertien januari", "eenentwintig januari",
        "eenendertig januari"},
       {"dertien maart negentiennegenennegentig|dertien maart negentienhonderdnegenennegentig",
        "dertien maart tweeduizend", "dertien maart tweeduizendzesentwintig"},
       {"nul uur|middernacht", "één uur", "zeven uur vijf", "twaalf uur", "vijftien uur dertig",
        "drieëntwintig uur negenenvijftig"}},
      {"Ukrainian",
       "uk_UA.UTF-8",
       "<hh:nn>",
       {"першого січня", "другого січня", "третього січня", "тринадцятого січня",
        "двадцять першого січня", "тридцять першого січня"},
       {"тринадцятого березня тисяча дев'ятсот дев'яносто дев'ятого року",
        "тринадцятого березня двохтисячного року",
        "тринадцятого березня дві тисячі двадцять шостого року"},
       {"північ|нуль нуль", "один нуль нуль|перша година", "сім нуль п'ять",
        "дванадцять нуль нуль|дванадцята година", "п'ятнадцять тридцять",
        "двадцять три п'ятдесят дев'ять"}},
      {"Polish",
       "pl_PL.UTF-8",
       "<hh:nn>",
       {"pierwszego stycznia", "drugiego stycznia", "trzeciego stycznia", "trzynastego stycznia",
        "dwudziestego pierwszego stycznia", "trzydziestego pierwszego stycznia"},
       {"trzynastego marca tysiąc dziewięćset dziewięćdziesiątego dziewiątego roku",
        "trzynastego marca dwutysięcznego roku",
        "trzynastego marca dwa tysiące dwudziestego szóstego roku"},
       {"północ|zero zero", "pierwsza", "siódma zero pięć|siódma pięć", "dwunasta",
        "piętnasta trzydzieści", "dwudziesta trzecia pięćdziesiąt dziewięć"}},
      {"Czech",
       "cs_CZ.UTF-8",
       "<hh:nn>",
       {"prvního ledna", "druhého ledna", "třetího ledna", "třináctého ledna",
        "dvacátého prvního ledna|jednadvacátého ledna",
        "třicátého prvního ledna|jednatřicátého ledna"},
       {"třináctého března tisíc devět set devadesát devět", "třináctého března dva tisíce",
        "třináctého března dva tisíce dvacet šest"},
       {"nula|půlnoc|nula nula", "jedna|jedna hodina", "sedm nula pět", "dvanáct|poledne",
        "patnáct třicet", "dvacet tři padesát devět"}},
      {"Slovak",
       "sk_SK.UTF-8",
       "<hh:nn>",
       {"prvého januára", "druhého januára", "tretieho januára", "trinásteho januára",
        "dvadsiateho prvého januára", "tridsiateho prvého januára"},
       {"trinásteho marca tisíc deväťsto deväťdesiatdeväť|"
        "trinásteho marca tisíc deväťsto deväťdesiat deväť",
        "trinásteho marca dvetisíc",
        "trinásteho marca dvetisíc dvadsaťšesť|trinásteho marca dvetisícdvadsaťšesť"},
       {"polnoc|nula nula", "jedna nula nula|jedna hodina", "sedem nula päť",
        "dvanásť nula nula|poludnie", "pätnásť tridsať", "dvadsaťtri päťdesiatdeväť"}},
      // Serbian days are ordinals with the month in the nominative, or both
      // in the genitive; years and times the digits the voice reads.
      {"Serbian",
       "sr_RS.UTF-8",
       "<hh:nn>",
       {"први јануар|првог јануара", "други јануар|другог јануара", "трећи јануар|трећег јануара",
        "тринаести јануар|тринаестог јануара",
        "двадесет први јануар|двадесет и први јануар|двадесет првог јануара",
        "тридесет први јануар|тридесет и први јануар|тридесет првог јануара"},
       {"тринаести март 1999", "тринаести март 2000", "тринаести март 2026"},
       {"поноћ|нула нула", "1 нула нула|један сат", "7 нула 5", "12 нула нула|подне", "15 30",
        "23 59"}},
      // Estonian days are ordinals before the month's genitive; years and
      // times the digits the voice reads.
      {"Estonian",
       "et_EE.UTF-8",
       "<hh:nn>",
       {"esimene jaanuar", "teine jaanuar", "kolmas jaanuar", "kolmeteistkümnes jaanuar",
        "kahekümne esimene jaanuar", "kolmekümne esimene jaanuar"},
       {"kolmeteistkümnes märts 1999", "kolmeteistkümnes märts 2000",
        "kolmeteistkümnes märts 2026"},
       {"0 null null|kesköö", "1 null null", "7 null 5", "12 null null", "15 30", "23 59"}},
      {"Croatian",
       "hr_HR.UTF-8",
       "<hh:nn>",
       {"prvog siječnja", "drugog siječnja", "trećeg siječnja", "trinaestog siječnja",
        "dvadeset prvog siječnja", "trideset prvog siječnja"},
       {"trinaestog ožujka tisuću devetsto devedeset devete godine",
        "trinaestog ožujka dvijetisućite godine",
        "trinaestog ožujka dvije tisuće dvadeset šeste godine"},
       {"nula|ponoć", "jedan|jedan sat", "sedam i pet", "dvanaest|podne", "petnaest i trideset",
        "dvadeset i tri i pedeset i devet|dvadeset tri i pedeset devet"}},
      {"Bulgarian",
       "bg_BG.UTF-8",
       "<h:nn>",
       {"първи януари", "втори януари", "трети януари", "тринайсети януари|тринадесети януари",
        "двайсет и първи януари|двадесет и първи януари",
        "трийсет и първи януари|тридесет и първи януари"},
       {"тринайсети март хиляда деветстотин деветдесет и девета година",
        "тринайсети март двехилядна година", "тринайсети март две хиляди двайсет и шеста година"},
       {"нула часа|полунощ", "един часа", "седем и пет", "дванайсет часа|обед",
        "петнайсет и трийсет|петнайсет и половина", "двайсет и три и петдесет и девет"}},
      {"Finnish",
       "fi_FI.UTF-8",
       "<hh:nn>",
       {"ensimmäinen tammikuuta", "toinen tammikuuta", "kolmas tammikuuta",
        "kolmastoista tammikuuta",
        "kahdeskymmenesensimmäinen tammikuuta|kahdeskymmenesyhdes tammikuuta",
        "kolmaskymmenesensimmäinen tammikuuta|kolmaskymmenesyhdes tammikuuta"},
       {"kolmastoista maaliskuuta tuhatyhdeksänsataayhdeksänkymmentäyhdeksän",
        "kolmastoista maaliskuuta kaksituhatta",
        "kolmastoista maaliskuuta kaksituhattakaksikymmentäkuusi"},
       {"nolla|keskiyö", "yksi", "seitsemän nolla viisi", "kaksitoista",
        "viisitoista kolmekymmentä", "kaksikymmentäkolme viisikymmentäyhdeksän"}},
      {"Danish",
       "da_DK.UTF-8",
       "<hh:nn>",
       {"første januar", "anden januar", "tredje januar", "trettende januar", "enogtyvende januar",
        "enogtredivte januar"},
       {"trettende marts nittenhundrede og nioghalvfems", "trettende marts to tusind|totusind",
        "trettende marts to tusind og seksogtyve"},
       {"nul|midnat", "et", "syv nul fem", "tolv", "femten tredive", "treogtyve nioghalvtreds"}},
      {"Norwegian Bokmål",
       "nb_NO.UTF-8",
       "<hh:nn>",
       {"første januar", "andre januar", "tredje januar", "trettende januar", "tjueførste januar",
        "trettiførste januar"},
       {"trettende mars nittenhundre og nittini", "trettende mars to tusen|totusen",
        "trettende mars to tusen og tjueseks"},
       {"null|midnatt", "ett", "sju null fem", "tolv", "femten tretti", "tjuetre femtini"}},
      {"Hungarian",
       "hu_HU.UTF-8",
       "<hh:nn>",
       {"január elseje", "január másodika", "január harmadika", "január tizenharmadika",
        "január huszonegyedike", "január harmincegyedike"},
       {"ezerkilencszázkilencvenkilenc március tizenharmadika", "kétezer március tizenharmadika",
        "kétezer-huszonhat március tizenharmadika"},
       {"nulla óra|éjfél", "egy óra", "hét óra öt perc", "tizenkét óra|dél",
        "tizenöt óra harminc perc", "huszonhárom óra ötvenkilenc perc"}},
      {"Romanian",
       "ro_RO.UTF-8",
       "<hh:nn>",
       {"întâi ianuarie", "doi ianuarie", "trei ianuarie", "treisprezece ianuarie",
        "douăzeci și unu ianuarie", "treizeci și unu ianuarie"},
       {"treisprezece martie o mie nouă sute nouăzeci și nouă", "treisprezece martie două mii",
        "treisprezece martie două mii douăzeci și șase"},
       {"zero|miezul nopții", "unu|ora unu", "șapte și cinci", "douăsprezece",
        "cincisprezece și treizeci|cincisprezece și jumătate",
        "douăzeci și trei și cincizeci și nouă"}},
      {"Catalan",
       "ca_ES.UTF-8",
       "<hh:nn>",
       {"primer de jener", "dos de jener", "tres de jener", "tretze de jener",
        "vint-i-u de jener|vint-i-un de jener", "trenta-u de jener|trenta-un de jener"},
       {"tretze de març de mil nou-cents noranta-nou", "tretze de març de dos mil",
        "tretze de març de dos mil vint-i-sis"},
       {"zero|mitjanit", "una|la una", "set i cinc", "dotze|migdia", "quinze i trenta",
        "vint-i-tres i cinquanta-nou"}},
      {"Indonesian",
       "id_ID.UTF-8",
       "<hh:nn>",
       {"satu Januari", "dua Januari", "tiga Januari", "tiga belas Januari",
        "dua puluh satu Januari", "tiga puluh satu Januari"},
       {"tiga belas Maret seribu sembilan ratus sembilan puluh sembilan",
        "tiga belas Maret dua ribu", "tiga belas Maret dua ribu dua puluh enam"},
       {"dua belas malam", "satu", "tujuh lewat lima", "dua belas", "lima belas lewat tiga puluh",
        "dua puluh tiga lewat lima puluh sembilan"}},
      {"Greek",
       "el_GR.UTF-8",
       "<hh:nn>",
       {"πρώτη Ιανουαρίου", "δύο Ιανουαρίου", "τρεις Ιανουαρίου", "δεκατρείς Ιανουαρίου",
        "είκοσι μία Ιανουαρίου", "τριάντα μία Ιανουαρίου"},
       {"δεκατρείς Μαρτίου χίλια εννιακόσια ενενήντα εννέα", "δεκατρείς Μαρτίου δύο χιλιάδες",
        "δεκατρείς Μαρτίου δύο χιλιάδες είκοσι έξι"},
       {"μεσάνυχτα", "μία", "επτά και πέντε|εφτά και πέντε", "δώδεκα", "δεκαπέντε και τριάντα",
        "είκοσι τρεις και πενήντα εννέα"}},
      {"Chinese (Mandarin, latin as Pinyin)",
       "zh_CN.UTF-8",
       "<h:nn>",
       {"一月一日", "一月二日", "一月三日", "一月十三日", "一月二十一日", "一月三十一日"},
       {"一九九九年三月十三日", "二零零零年三月十三日", "二零二六年三月十三日"},
       {"零点", "一点", "七点零五分", "十二点", "十五点三十分|十五点半", "二十三点五十九分"}},
      // Sino-Korean numbers, with the counter run on or apart.
      {"Korean",
       "ko_KR.UTF-8",
       "<ampm h:nn>",
       {"일월 일일|일월 일 일", "일월 이일|일월 이 일", "일월 삼일|일월 삼 일",
        "일월 십삼일|일월 십삼 일", "일월 이십일일|일월 이십일 일", "일월 삼십일일|일월 삼십일 일"},
       {"천구백구십구년 삼월 십삼일|천구백구십구 년 삼월 십삼 일",
        "이천년 삼월 십삼일|이천 년 삼월 십삼 일",
        "이천이십육년 삼월 십삼일|이천이십육 년 삼월 십삼 일"},
       {"오전 열두 시|자정", "오전 한 시", "오전 일곱 시 오 분", "오후 열두 시|정오",
        "오후 세 시 삼십 분|오후 세 시 반", "오후 열한 시 오십구 분"}},
      // Basque: the suffix's vowel after a consonant only ("bateko",
      // "seiko"), the day with its article ("hamahirua"); the hour in its
      // definite form, "eta" and the minutes, on the 24-hour clock.
      {"Basque",
       "eu_ES.UTF-8",
       "<hh:nn>",
       {"urtarrilaren bata", "urtarrilaren bia", "urtarrilaren hirua", "urtarrilaren hamahirua",
        "urtarrilaren hogeita bata", "urtarrilaren hogeita hamaika"},
       {"mila bederatziehun eta laurogeita hemeretziko martxoaren hamahirua",
        "bi milako martxoaren hamahirua", "bi mila eta hogeita seiko martxoaren hamahirua"},
       {"gauerdia", "ordu bata", "zazpiak eta bost", "hamabiak", "hamabostak eta hogeita hamar",
        "hogeita hirurak eta berrogeita hemeretzi"}},
      // Thai cardinals, "นาฬิกา" and "นาที" on the 24-hour clock; written
      // as the voice must be given them (spoken/thai.h): a digit for a
      // digit's word, "ยิ" for "ยี่", "พน" for "พัน", "อเด" for "เอ็ด".
      {"Thai",
       "th_TH.UTF-8",
       "<hh:nn>",
       {"1 มกราคม", "2 มกราคม", "3 มกราคม", "สิบ 3 มกราคม", "ยิ สิบ อเด มกราคม", "3 สิบ อเด มกราคม"},
       {"สิบ 3 มินาคม 1 พน 9 รอย 9 สิบ 9", "สิบ 3 มินาคม 2 พน", "สิบ 3 มินาคม 2 พน ยิ สิบ 6"},
       {"0 นาฬิกา", "1 นาฬิกา", "7 นาฬิกา 5 นาทิ", "สิบ 2 นาฬิกา", "สิบ 5 นาฬิกา 3 สิบ นาทิ",
        "ยิ สิบ 3 นาฬิกา 5 สิบ 9 นาทิ"}},
      // "ngày" before the day, "năm" before the year, read as a cardinal;
      // the first ten days also "mồng".
      {"Vietnamese (Northern)",
       "vi_VN.UTF-8",
       "<hh:nn>",
       {"ngày một tháng một|ngày mồng một tháng một", "ngày hai tháng một|ngày mồng hai tháng một",
        "ngày ba tháng một|ngày mồng ba tháng một", "ngày mười ba tháng một",
        "ngày hai mươi mốt tháng một", "ngày ba mươi mốt tháng một"},
       {"ngày mười ba tháng ba năm một nghìn chín trăm chín mươi chín",
        "ngày mười ba tháng ba năm hai nghìn",
        "ngày mười ba tháng ba năm hai nghìn không trăm hai mươi sáu"},
       {"không giờ|mười hai giờ đêm", "một giờ", "bảy giờ năm phút", "mười hai giờ",
        "mười lăm giờ ba mươi phút", "hai mươi ba giờ năm mươi chín phút"}},
      {"Hindi",
       "hi_IN.UTF-8",
       "<h:nn>",
       {"एक जनवरी", "दो जनवरी", "तीन जनवरी", "तेरह जनवरी", "इक्कीस जनवरी", "इकतीस जनवरी"},
       {"तेरह मार्च उन्नीस सौ निन्यानवे|तेरह मार्च उन्नीस सौ निन्यानबे", "तेरह मार्च दो हज़ार",
        "तेरह मार्च दो हज़ार छब्बीस"},
       {"रात के बारह बजे", "एक बजे", "सात बजकर पाँच मिनट", "बारह बजे",
        "पंद्रह बजकर तीस मिनट|पन्द्रह बजकर तीस मिनट", "तेईस बजकर उनसठ मिनट"}},
      // Slovenian days are ordinals in the genitive before the month's
      // genitive; years cardinals; the hour feminine as "ura", minutes with
      // their noun in its dual and plural.
      {"Slovenian",
       "sl_SI.UTF-8",
       "<h:nn>",
       {"prvega januarja", "drugega januarja", "tretjega januarja", "trinajstega januarja",
        "enaindvajsetega januarja", "enaintridesetega januarja"},
       {"trinajstega marca tisoč devetsto devetindevetdeset", "trinajstega marca dva tisoč",
        "trinajstega marca dva tisoč šestindvajset"},
       {"polnoč", "ena", "sedem in pet minut", "dvanajst", "petnajst in trideset minut",
        "triindvajset in devetinpetdeset minut"}},
      // Macedonian days are ordinals; years cardinals, "и" before the last
      // number word;
      // "часот" after the hour, minutes with their noun.
      {"Macedonian",
       "mk_MK.UTF-8",
       "<h:nn>",
       {"први јануари", "втори јануари", "трети јануари", "тринаесетти јануари",
        "дваесет и први јануари", "триесет и први јануари"},
       {"тринаесетти март илјада деветстотини деведесет и девет", "тринаесетти март две илјади",
        "тринаесетти март две илјади дваесет и шест"},
       {"полноќ", "еден часот", "седум часот и пет минути", "дванаесет часот",
        "петнаесет часот и триесет минути", "дваесет и три часот и педесет и девет минути"}},
      // Latvian days are ordinals ("pirmais janvāris"), years ordinals in the
      // genitive before "gada", first in a long date; the hour alone, minutes
      // with their noun (the genitive plural after a ten).
      {"Latvian",
       "lv_LV.UTF-8",
       "<h:nn>",
       {"pirmais janvāris", "otrais janvāris", "trešais janvāris", "trīspadsmitais janvāris",
        "divdesmit pirmais janvāris", "trīsdesmit pirmais janvāris"},
       {"tūkstoš deviņsimt deviņdesmit devītā gada trīspadsmitais marts",
        "divtūkstošā gada trīspadsmitais marts",
        "divtūkstoš divdesmit sestā gada trīspadsmitais marts|"
        "divi tūkstoši divdesmit sestā gada trīspadsmitais marts"},
       {"pusnakts", "viens", "septiņi un piecas minūtes", "divpadsmit",
        "piecpadsmit un trīsdesmit minūšu", "divdesmit trīs un piecdesmit deviņas minūtes"}},
      // Lithuanian days are ordinals after the month, the feminine of
      // "diena"; years ordinals in the genitive before "metų", first; hours
      // and minutes with their nouns.
      {"Lithuanian",
       "lt_LT.UTF-8",
       "<h:nn>",
       {"sausio pirmoji", "sausio antroji", "sausio trečioji", "sausio tryliktoji",
        "sausio dvidešimt pirmoji", "sausio trisdešimt pirmoji"},
       {"tūkstantis devyni šimtai devyniasdešimt devintųjų metų kovo tryliktoji",
        "dutūkstantųjų metų kovo tryliktoji",
        "du tūkstančiai dvidešimt šeštųjų metų kovo tryliktoji"},
       {"vidurnaktis", "viena valanda", "septynios valandos penkios minutės", "dvylika valandų",
        "penkiolika valandų trisdešimt minučių",
        "dvidešimt trys valandos penkiasdešimt devynios minutės"}},
      // Belarusian days and years are ordinals in the genitive, the ending
      // as it is stressed ("другога", "шостага"); hours and minutes with
      // their nouns.
      {"Belarusian",
       "be_BY.UTF-8",
       "<h:nn>",
       {"першага студзеня", "другога студзеня", "трэцяга студзеня", "трынаццатага студзеня",
        "дваццаць першага студзеня", "трыццаць першага студзеня"},
       {"трынаццатага сакавіка тысяча дзевяцьсот дзевяноста дзявятага года",
        "трынаццатага сакавіка двухтысячнага года",
        "трынаццатага сакавіка дзве тысячы дваццаць шостага года"},
       {"поўнач", "адна гадзіна", "сем гадзін пяць хвілін", "дванаццаць гадзін",
        "пятнаццаць гадзін трыццаць хвілін", "дваццаць тры гадзіны пяцьдзясят дзевяць хвілін"}},
      // Icelandic and Bosnian days are ordinals ("1." is "fyrsti", "prvi"),
      // Georgian the first only; years the digits the voice reads.
      {"Icelandic",
       "is_IS.UTF-8",
       "<hh:nn>",
       {"fyrsti janúar", "annar janúar", "þriðji janúar", "þrettándi janúar",
        "tuttugasti og fyrsti janúar", "þrítugasti og fyrsti janúar"},
       {"þrettándi mars 1999", "þrettándi mars 2000", "þrettándi mars 2026"},
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
      {"Bosnian",
       "bs_BA.UTF-8",
       "<hh:nn>",
       {"prvi januar", "drugi januar", "treći januar", "trinaesti januar", "dvadeset prvi januar",
        "trideset prvi januar"},
       {"trinaesti mart 1999", "trinaesti mart 2000", "trinaesti mart 2026"},
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
      {"Georgian",
       "ka_GE.UTF-8",
       "<hh:nn>",
       {"პირველი იანვარი", "ორი იანვარი", "სამი იანვარი", "ცამეტი იანვარი", "ოცდაერთი იანვარი",
        "ოცდათერთმეტი იანვარი"},
       {nullptr, nullptr, nullptr},
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
      // Uyghur days are ordinals ("13-ئىيۇن"), as in Uzbek.
      {"Uyghur",
       "ug_CN.UTF-8",
       "<hh:nn>",
       {"بىرىنچى يانۋار", "ئىككىنچى يانۋار", "ئۈچىنچى يانۋار", "ئون ئۈچىنچى يانۋار",
        "يىگىرمە بىرىنچى يانۋار", "ئوتتۇز بىرىنچى يانۋار"},
       {nullptr, nullptr, nullptr},
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
      // Luxembourgish days are ordinals, whose final n goes before most
      // consonants.
      {"Luxembourgish",
       "lb_LU.UTF-8",
       "<hh:nn>",
       {"éischte Januar", "zweete Januar", "drëtte Januar", "dräizéngte Januar",
        "eenanzwanzegste Januar", "eenandrëssegste Januar"},
       {"dräizéngte Mäerz 1999", "dräizéngte Mäerz 2000", "dräizéngte Mäerz 2026"},
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
      // Cantonese years digit by digit, hours and minutes with their words.
      {"Chinese (Cantonese)",
       "yue_HK.UTF-8",
       "<h:nn>",
       {"一月一日", "一月二日", "一月三日", "一月十三日", "一月二十一日|一月廿一日",
        "一月三十一日"},
       {"一九九九年三月十三日", "二零零零年三月十三日", "二零二六年三月十三日"},
       {"零點", "一點", "七點零五分", "十二點", "十五點三十分|十五點半",
        "二十三點五十九分|廿三點五十九分"}},
      // Persian days are ordinals ("سیزدهم"); years and times the digits the
      // voice reads.
      {"Persian",
       "fa_IR.UTF-8",
       "<hh:nn>",
       {"یکم ژانویه", "دوم ژانویه", "سوم ژانویه", "سیزدهم ژانویه", "بیست و یکم ژانویه",
        "سی و یکم ژانویه"},
       {"سیزدهم مارس 1999", "سیزدهم مارس 2000", "سیزدهم مارس 2026"},
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
      // Uzbek days are ordinals ("13-iyun"); the voice reads digits one by
      // one, so every number is given in words.
      {"Uzbek",
       "uz_UZ.UTF-8",
       "<hh:nn>",
       {"birinchi yanvar", "ikkinchi yanvar", "uchinchi yanvar", "o'n uchinchi yanvar",
        "yigirma birinchi yanvar", "o'ttiz birinchi yanvar"},
       {"o'n uchinchi mart bir ming to'qqiz yuz to'qson to'qqiz", "o'n uchinchi mart ikki ming",
        "o'n uchinchi mart ikki ming yigirma olti"},
       {"yarim tun", "bir nol nol", "yetti nol besh", "o'n ikki nol nol", "o'n besh o'ttiz",
        "yigirma uch ellik to'qqiz"}},
      // The Turkmen voice reads no digits at all.
      {"Turkmen",
       "tk_TM.UTF-8",
       "<hh:nn>",
       {"bir ýanwar", "iki ýanwar", "üç ýanwar", "on üç ýanwar", "ýigrimi bir ýanwar",
        "otuz bir ýanwar"},
       {"on üç mart müň dokuz ýüz togsan dokuz", "on üç mart iki müň",
        "on üç mart iki müň ýigrimi alty"},
       {"ýary gije", "bir nol nol", "ýedi nol bäş", "on iki nol nol", "on bäş otuz",
        "ýigrimi üç elli dokuz"}},
      // Kazakh and Kyrgyz years and days are ordinals, the year with its word
      // ("2026 жылғы", "2026-жыл").
      {"Kazakh",
       "kk_KZ.UTF-8",
       "<hh:nn>",
       {"бірінші қаңтар", "екінші қаңтар", "үшінші қаңтар", "он үшінші қаңтар",
        "жиырма бірінші қаңтар", "отыз бірінші қаңтар"},
       {"мың тоғыз жүз тоқсан тоғызыншы жылғы он үшінші наурыз|"
        "бір мың тоғыз жүз тоқсан тоғызыншы жылғы он үшінші наурыз",
        "екі мыңыншы жылғы он үшінші наурыз", "екі мың жиырма алтыншы жылғы он үшінші наурыз"},
       {"түн ортасы", "бір нөл нөл", "жеті нөл бес", "он екі нөл нөл", "он бес отыз",
        "жиырма үш елу тоғыз"}},
      {"Kyrgyz",
       "ky_KG.UTF-8",
       "<hh:nn>",
       {"биринчи январь", "экинчи январь", "үчүнчү январь", "он үчүнчү январь",
        "жыйырма биринчи январь", "отуз биринчи январь"},
       {"бир миң тогуз жүз токсон тогузунчу жыл, он үчүнчү март", "эки миңинчи жыл, он үчүнчү март",
        "эки миң жыйырма алтынчы жыл, он үчүнчү март"},
       {"түн ортосу", "бир нөл нөл", "жети нөл беш", "он эки нөл нөл", "он беш отуз",
        "жыйырма үч элүү тогуз"}},
      {"Arabic",
       "ar_EG.UTF-8",
       "<h:nn>",
       {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
       {nullptr, nullptr, nullptr},
       {"منتصف الليل", "الواحدة تماما|الواحدة", "السابعة وخمس دقائق",
        "الثانية عشرة تماما|الثانية عشرة", "الخامسة عشرة وثلاثون دقيقة",
        "الثالثة والعشرون وتسع وخمسون دقيقة"}},
  };
  const DateTime days[] = {Day(1), Day(2), Day(3), Day(13), Day(21), Day(31)};
  const DateTime years[] = {Year(1999), Year(2000), Year(2026)};
  const DateTime times[] = {Time(0, 0),  Time(1, 0),   Time(7, 5),
                            Time(12, 0), Time(15, 30), Time(23, 59)};
  Listener listener;
  std::size_t heard_cases = 0;
  for (const Grammar& g : kGrammars) {
    RequireLocale(g.locale);
    ASSERT_TRUE(listener.Select(g.voice))
        << "no voice " << g.voice << ": install espeak-ng-data (scripts/deps.sh)";
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(g.locale);
    const auto check = [&](const char* tmpl, const DateTime& moment, const char* said) {
      if (said == nullptr) return;
      const std::string words = WordsOf(tmpl, moment, rs, listener.Language());
      const std::string heard = listener.Hear(words);
      bool same = false;
      std::string native_heard;
      std::string_view rest = said;
      for (bool more = true; more;) {
        const std::size_t bar = rest.find('|');
        more = bar != std::string_view::npos;
        const std::string h = listener.Hear(std::string(rest.substr(0, bar)));
        same = same || PhonemeWords(h) == PhonemeWords(heard);
        native_heard += "[" + h + "] ";
        if (more) rest.remove_prefix(bar + 1);
      }
      EXPECT_TRUE(same) << g.voice << " " << tmpl << ": ours \"" << words << "\" [" << heard
                        << "], native \"" << said << "\" " << native_heard;
      ++heard_cases;
    };
    for (std::size_t i = 0; i < std::size(days); ++i) check("<d mmmm>", days[i], g.days[i]);
    for (std::size_t i = 0; i < std::size(years); ++i) {
      check("<d mmmm yyyy>", years[i], g.years[i]);
    }
    for (std::size_t i = 0; i < std::size(times); ++i) check(g.time_tag, times[i], g.times[i]);
  }
  EXPECT_GE(heard_cases, 12 * std::size(kGrammars));
}

// Languages whose voices read the digits of a time, said with the words
// natives tell the time with around them (0:00, 1:00, 7:05, 12:00, 15:30,
// 23:59): never two bare groups of digits, nor "zero zero zero" at midnight.
// A number natives say as the voice reads its digits is written in digits;
// one they say otherwise ("ஒரு மணி", not "ஒன்று மணி") in words.
TEST(ListeningInEveryLanguage, TimesWithTheirHourAndMinuteWords) {
  const struct {
    const char* voice;
    const char* locale;
    const char* times[6];
  } kClocks[] = {
      {"Bengali",
       "bn_BD.UTF-8",
       {"মধ্যরাত", "1টা", "7টা বেজে 5 মিনিট", "12টা", "15টা বেজে 30 মিনিট", "23টা বেজে 59 মিনিট"}},
      {"Urdu",
       "ur_PK.UTF-8",
       {"آدھی رات", "ایک بجے", "7 بج کر 5 منٹ", "12 بجے", "15 بج کر 30 منٹ", "23 بج کر 59 منٹ"}},
      {"Marathi",
       "mr_IN.UTF-8",
       {"मध्यरात्र", "एक वाजता", "सात वाजून पाच मिनिटे", "बारा वाजता", "पंधरा वाजून तीस मिनिटे",
        "तेवीस वाजून एकोणसाठ मिनिटे"}},
      {"Gujarati",
       "gu_IN.UTF-8",
       {"મધ્યરાત્રિ", "એક વાગ્યે", "7 વાગીને 5 મિનિટ", "બાર વાગ્યે", "15 વાગીને 30 મિનિટ",
        "23 વાગીને 59 મિનિટ"}},
      {"Punjabi",
       "pa_IN.UTF-8",
       {"ਅੱਧੀ ਰਾਤ", "1 ਵਜੇ", "7 ਵੱਜ ਕੇ 5 ਮਿੰਟ", "12 ਵਜੇ", "15 ਵੱਜ ਕੇ 30 ਮਿੰਟ", "23 ਵੱਜ ਕੇ 59 ਮਿੰਟ"}},
      {"Tamil",
       "ta_IN.UTF-8",
       {"நள்ளிரவு", "ஒரு மணி", "ஏழு மணி ஐந்து நிமிடம்", "பன்னிரண்டு மணி", "15 மணி 30 நிமிடம்",
        "23 மணி 59 நிமிடம்"}},
      {"Telugu",
       "te_IN.UTF-8",
       {"అర్ధరాత్రి", "ఒంటి గంట", "7 గంటల 5 నిమిషాలు", "పన్నెండు గంటలు", "పదిహేను గంటల ముప్పై నిమిషాలు",
        "23 గంటల 59 నిమిషాలు"}},
      {"Kannada",
       "kn_IN.UTF-8",
       {"ಮಧ್ಯರಾತ್ರಿ", "ಒಂದು ಗಂಟೆ", "ಏಳು ಗಂಟೆ ಐದು ನಿಮಿಷ", "ಹನ್ನೆರಡು ಗಂಟೆ", "15 ಗಂಟೆ 30 ನಿಮಿಷ", "23 ಗಂಟೆ 59 ನಿಮಿಷ"}},
      {"Malayalam",
       "ml_IN.UTF-8",
       {"അർദ്ധരാത്രി", "ഒരു മണി", "7 മണി 5 മിനിറ്റ്", "12 മണി", "15 മണി 30 മിനിറ്റ്", "23 മണി 59 മിനിറ്റ്"}},
      {"Nepali",
       "ne_NP.UTF-8",
       {"मध्यरात", "१ बजे", "७ बजेर ५ मिनेट", "१२ बजे", "१५ बजेर ३० मिनेट", "२३ बजेर ५९ मिनेट"}},
      {"Afrikaans",
       "af_ZA.UTF-8",
       {"middernag", "een uur|eenuur", "sewe uur vyf", "twaalf uur", "vyftien uur dertig",
        "drie-en-twintig uur nege-en-vyftig"}},
      {"Assamese",
       "as_IN.UTF-8",
       {"মাজনিশা", "1 বাজে", "7 বাজি 5 মিনিট", "12 বাজে", "15 বাজি 30 মিনিট", "23 বাজি 59 মিনিট"}},
      {"Oriya",
       "or_IN.UTF-8",
       {"ମଧ୍ୟରାତ୍ରି", "1ଟା", "7ଟା 5 ମିନିଟ", "12ଟା", "15ଟା 30 ମିନିଟ", "23ଟା 59 ମିନିଟ"}},
      {"Albanian",
       "sq_AL.UTF-8",
       {"mesnatë", "një", "shtatë e pesë", "dymbëdhjetë", "pesëmbëdhjetë e tridhjetë", "23 e 59"}},
  };
  const DateTime times[] = {Time(0, 0),  Time(1, 0),   Time(7, 5),
                            Time(12, 0), Time(15, 30), Time(23, 59)};
  Listener listener;
  for (const auto& c : kClocks) {
    RequireLocale(c.locale);
    ASSERT_TRUE(listener.Select(c.voice))
        << "no voice " << c.voice << ": install espeak-ng-data (scripts/deps.sh)";
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    for (std::size_t i = 0; i < std::size(times); ++i) {
      const std::string words = WordsOf("<hh:nn>", times[i], rs, listener.Language());
      const std::string heard = listener.Hear(words);
      bool same = false;
      std::string native_heard;
      std::string_view rest = c.times[i];
      for (bool more = true; more;) {
        const std::size_t bar = rest.find('|');
        more = bar != std::string_view::npos;
        const std::string h = listener.Hear(std::string(rest.substr(0, bar)));
        same = same || PhonemeWords(h) == PhonemeWords(heard);
        native_heard += "[" + h + "] ";
        if (more) rest.remove_prefix(bar + 1);
      }
      EXPECT_TRUE(same) << c.voice << " " << i << ": ours \"" << words << "\" [" << heard
                        << "], native \"" << c.times[i] << "\" " << native_heard;
    }
  }
}

}  // namespace
}  // namespace quenvik::engines

namespace quenvik::engines {
namespace {

// The Thai voice reads digits one by one and Thai letters in the order they
// are written: numbers reach it as the syllables natives say, a digit for a
// digit's word ("สิบสาม" as "สิบ 3", sìp sǎam), the hour and minutes with
// "นาฬิกา" and "นาที", the weekday respelt; heard at the phonemes.
TEST(ListeningInEveryLanguage, ThaiAsTheVoiceCanSayIt) {
  const struct {
    const char* tmpl;
    DateTime value;
    const char* ipa;
  } kCases[] = {
      {"<d mmmm>", DateTime::FromCivil(2026, 6, 13, 12), "sˈiɜb sˈaɜm mˌi5thu2nˈa2sja2n"},
      {"<d mmmm>", DateTime::FromCivil(2026, 6, 21, 12), "jˈi2 sˈiɜb ʔˈeɜd mˌi5thu2nˈa2sja2n"},
      {"<yyyy>", DateTime::FromCivil(2026, 6, 13, 12), "sˈo5nɡ phˈa2n jˈi2 sˈiɜb hˈoɜk"},
      {"ปี <yy>", DateTime::FromCivil(2026, 6, 13, 12), "pˈiɜ jˈi2 sˈiɜb hˈoɜk"},
      {"<hh:nn>", DateTime::FromCivil(2026, 6, 13, 15, 30),
       "sˈiɜb hˈaɜ na2slˈiɜkas sˈaɜm sˈiɜb nˈa2sthi"},
      {"<hh:nn>", DateTime::FromCivil(2026, 6, 13, 0, 0), "sˈuɜn na2slˈiɜkas"},
      {"<dddd>", DateTime::FromCivil(2026, 6, 13, 12), "wˈa2n sˈa2sw"},
  };
  RequireLocale("th_TH.UTF-8");
  Listener listener;
  ASSERT_TRUE(listener.Select("Thai")) << "no voice Thai: install espeak-ng-data (scripts/deps.sh)";
  const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale("th_TH.UTF-8");
  for (const auto& c : kCases) {
    const std::string words = WordsOf(c.tmpl, c.value, rs, listener.Language());
    EXPECT_EQ(listener.Hear(words), c.ipa) << c.tmpl << ": " << words;
  }
}

// Counts of `unt` with the noun after them as each language says it: the
// noun's form, and the number word's gender and case.
TEST(ListeningInEveryLanguage, CountsAgreeWithTheirNouns) {
  const struct {
    const char* voice;
    const char* locale;
    const char* tmpl;
    int days;  // to the date counted to
    const char* ipa;
  } kCases[] = {
      {"Spanish (Spain)", "es_ES.UTF-8", "<d> días para la fiesta", 1, "ˈun dˈia pˌaɾa la fjˈesta"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<d> días para la fiesta", -1,
       "mˈenos ˈun dˈia pˌaɾa la fjˈesta"},
      {"Spanish (Spain)", "es_ES.UTF-8", "<h> horas", 1, "ˈuna ˈoɾa"},
      {"Russian", "ru_RU.UTF-8", "<d> дней", 1, "ʌdʲˈin dʲˈen"},
      {"Russian", "ru_RU.UTF-8", "<d> дней", 2, "dvˈɑ dnʲˈɑ"},
      {"Russian", "ru_RU.UTF-8", "через <w> недель", 21, "tʃʲˈerʲis dvˈɑdtsʌtʲ ʌdnˈu nʲidʲˈeɭʲu\""},
      {"Portuguese (Brazil)", "pt_BR.UTF-8", "<h> hora", 2, "dˈuæs ˈɔɾæs"},
      {"Swedish", "sv_SE.UTF-8", "<d> dagar", 1, "ɛn dˈɑːɡ"},
      {"Italian", "it_IT.UTF-8", "<h> ore", 1, "ˌʊna ˈora"},
      {"Polish", "pl_PL.UTF-8", "<h> godzin", 2, "dvʲˈɛ ɡɔdʑˈinɨ"},
      {"Chinese (Mandarin, latin as Pinyin)", "zh_CN.UTF-8", "<d>天", 2, "lˈiɑ2ŋ thˈiɛ5n"},
      {"Chinese (Cantonese)", "yue_HK.UTF-8", "<d>天", 2, "lˈoenɡ5 tˈi1n"},
      {"Arabic", "ar_EG.UTF-8", "<d> أيام", 2, "jwmˈaːn"},
      // The sign in words where the voice reads digits but not "-".
      {"Urdu", "ur_PK.UTF-8", "<d> دن", -1, "mˈʌnfˌiː ˈeːk dˈɪn"},
      {"Telugu", "te_IN.UTF-8", "<d> రోజు", -1, "mˈaɪnas ˈokaʈi rˈoːɟu"},
      {"Marathi", "mr_IN.UTF-8", "<d> दिवस", -1, "ˈʊɳeː ˈeːk dˈɪvəs"},
      {"German", "de_DE.UTF-8", "Noch <d> Tage", 1, "nɔx aɪn tˈɑːk"},
      {"German", "de_DE.UTF-8", "seit <d> Tagen", 1, "zaɪt ˌaɪnəm tˈɑːk"},
      {"German", "de_DE.UTF-8", "In <n> Minuten", 1, "ɪn ˌaɪnɜ miːnˈuːtə"},
      {"French (France)", "fr_FR.UTF-8", "<d> jours", 1, "œ̃ ʒˈuʁ"},
      {"English (America)", "en_US.UTF-8", "<d> days to Christmas", 1, "wˈʌn dˈeɪ tə kɹˈɪsməs"},
      {"English (America)", "en_US.UTF-8", "<yyyy> years", 1926,
       "wˈʌn θˈaʊzənd nˈaɪn hˈʌndɹɪd twˈɛntisˈɪks jˈɪɹz"},
  };
  Listener listener;
  const DateTime from = DateTime::FromCivil(2026, 6, 13, 12, 0);
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    ASSERT_TRUE(listener.Select(c.voice)) << c.voice << " is not installed: install espeak-ng-data";
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    // Days, or the same number of hours, weeks, minutes or years.
    const std::string_view t = c.tmpl;
    const int n = c.days;
    const DateTime to =
        t.find("<h>") != t.npos   ? DateTime::FromCivil(2026, 6, 13, 12 + n, 0)
        : t.find("<n>") != t.npos ? DateTime::FromCivil(2026, 6, 13, 12, n)
        : t.find("<w>") != t.npos
            ? DateTime::FromDays(std::chrono::sys_days(std::chrono::year{2026} / 6 / 13) +
                                     std::chrono::days(7 * n),
                                 43200)
        : t.find("<yyyy>") != t.npos
            ? DateTime::FromCivil(2026 + n, 6, 13, 12, 0)
            : DateTime::FromDays(
                  std::chrono::sys_days(std::chrono::year{2026} / 6 / 13) + std::chrono::days(n),
                  43200);
    spoken::Sentence s;
    s.settings = &rs;
    s.text = modQuenvik::ExpandDifferenceTags(c.tmpl, from, to, rs, &s.counts);
    spoken::AgreeCounts(s, listener.Language());
    EXPECT_EQ(listener.Hear(spoken::Words(s, listener.Language())), c.ipa)
        << c.voice << ": " << c.tmpl << " " << c.days;
  }
}

}  // namespace
}  // namespace quenvik::engines

namespace quenvik::engines {
namespace {

// Counts of days as each language's grammar says them: 1, 2, 5, 21, 22 and
// -1 days from the 13th of June, each with the noun as a user writes it
// after `<d>`; "|" parts alternatives that are all in use.
TEST(ListeningInEveryLanguage, CountsAsEachGrammarSaysThem) {
  const struct {
    const char* voice;
    const char* locale;
    const char* tmpl;
    const char* said[6];
  } kCounts[] = {
      {"Spanish (Spain)",
       "es_ES.UTF-8",
       "<d> días",
       {"un día", "dos días", "cinco días", "veintiún días", "veintidós días", "menos un día"}},
      // A region that names only some forms takes its language's.
      {"Spanish (Latin America)",
       "es_MX.UTF-8",
       "<d> días",
       {"un día", "dos días", "cinco días", "veintiún días", "veintidós días", "menos un día"}},
      {"Italian",
       "it_IT.UTF-8",
       "<d> giorni",
       {"un giorno", "due giorni", "cinque giorni", "ventun giorni|ventuno giorni",
        "ventidue giorni", "meno un giorno"}},
      {"Dutch",
       "nl_NL.UTF-8",
       "<d> dagen",
       {"één dag", "twee dagen", "vijf dagen", "eenentwintig dagen", "tweeëntwintig dagen",
        "min één dag|minus één dag"}},
      {"Portuguese (Brazil)",
       "pt_BR.UTF-8",
       "<d> dias",
       {"um dia", "dois dias", "cinco dias", "vinte e um dias", "vinte e dois dias",
        "menos um dia"}},
      {"Portuguese (Portugal)",
       "pt_PT.UTF-8",
       "<d> dias",
       {"um dia", "dois dias", "cinco dias", "vinte e um dias", "vinte e dois dias",
        "menos um dia"}},
      {"Swedish",
       "sv_SE.UTF-8",
       "<d> dagar",
       {"en dag", "två dagar", "fem dagar", "tjugoen dagar|tjugoett dagar", "tjugotvå dagar",
        "minus en dag"}},
      {"Uzbek",
       "uz_UZ.UTF-8",
       "<d> kun",
       {"bir kun", "ikki kun", "besh kun", "yigirma bir kun", "yigirma ikki kun", "minus bir kun"}},
      {"Turkmen",
       "tk_TM.UTF-8",
       "<d> gün",
       {"bir gün", "iki gün", "bäş gün", "ýigrimi bir gün", "ýigrimi iki gün", "minus bir gün"}},
      {"Turkish",
       "tr_TR.UTF-8",
       "<d> gün",
       {"bir gün", "iki gün", "beş gün", "yirmi bir gün", "yirmi iki gün",
        "eksi bir gün|mines bir gün"}},
      {"Russian",
       "ru_RU.UTF-8",
       "<d> дней",
       {"один день", "два дня", "пять дней", "двадцать один день", "двадцать два дня",
        "минус один день"}},
      {"Ukrainian",
       "uk_UA.UTF-8",
       "<d> днів",
       {"один день", "два дні", "п'ять днів", "двадцять один день", "двадцять два дні",
        "мінус один день"}},
      {"Polish",
       "pl_PL.UTF-8",
       "<d> dni",
       {"jeden dzień", "dwa dni", "pięć dni", "dwadzieścia jeden dni", "dwadzieścia dwa dni",
        "minus jeden dzień"}},
      // The one of 21 does not change before the genitive plural.
      {"Czech",
       "cs_CZ.UTF-8",
       "<d> dní",
       {"jeden den", "dva dny", "pět dní|pět dnů", "dvacet jedna dní|jednadvacet dní",
        "dvacet dva dní|dvaadvacet dní|dvacet dva dny", "minus jeden den"}},
      {"Croatian",
       "hr_HR.UTF-8",
       "<d> dana",
       {"jedan dan", "dva dana", "pet dana", "dvadeset i jedan dan|dvadeset jedan dan",
        "dvadeset i dva dana|dvadeset dva dana", "minus jedan dan"}},
      // "ден" is masculine: "един ден", "два дни".
      {"Bulgarian",
       "bg_BG.UTF-8",
       "<d> дни",
       {"един ден", "два дни", "пет дни", "двайсет и един дни|двадесет и един дни",
        "двайсет и два дни|двадесет и два дни", "минус един ден"}},
      {"Finnish",
       "fi_FI.UTF-8",
       "<d> päivää",
       {"yksi päivä", "kaksi päivää", "viisi päivää", "kaksikymmentäyksi päivää",
        "kaksikymmentäkaksi päivää", "miinus yksi päivä"}},
      {"Danish",
       "da_DK.UTF-8",
       "<d> dage",
       {"en dag|én dag", "to dage", "fem dage", "enogtyve dage", "toogtyve dage",
        "minus en dag|minus én dag"}},
      // Days are "dager" (the data have only "døgn").
      {"Norwegian Bokmål",
       "nb_NO.UTF-8",
       "<d> dager",
       {"én dag|en dag", "to dager", "fem dager", "tjueen dager|tjueén dager", "tjueto dager",
        "minus én dag|minus en dag"}},
      // Two before a noun is "két".
      {"Slovak",
       "sk_SK.UTF-8",
       "<d> dní",
       {"jeden deň", "dva dni", "päť dní", "dvadsaťjeden dní", "dvadsaťdva dní",
        "mínus jeden deň"}},
      // Languages whose counts stay digits the voice reads (written so here:
      // the same words, with the voice's stress): the noun must agree, the
      // sign be said. ICU's Slovenian twenty-one is "dvaset ena".
      {"Slovenian",
       "sl_SI.UTF-8",
       "<d> dni",
       {"en dan", "dva dneva", "pet dni", "21 dni", "22 dni", "minus en dan"}},
      // Days are counted in "päev" (the data have "ööpäev").
      {"Estonian",
       "et_EE.UTF-8",
       "<d> päeva",
       {"üks päev", "kaks päeva", "viis päeva", "kakskümmend üks päeva", "kakskümmend kaks päeva",
        "miinus üks päev"}},
      // The number after the noun, as the data have it ("siku {0}"); the
      // sign stays before.
      {"Swahili",
       "sw_KE.UTF-8",
       "<d> siku",
       {"siku moja", "siku mbili", "siku tano", "siku 21", "siku 22", "kasoro siku moja"}},
      // One day is "יום אחד", the noun first; the voice reads no digits.
      {"Hebrew",
       "he_IL.UTF-8",
       "<d> ימים",
       {"יום אחד", "יומיים", "חמישה ימים", "עשרים ואחד ימים|עשרים ואחד יום",
        "עשרים ושניים ימים|עשרים ושניים יום", "מינוס יום אחד"}},
      {"Hungarian",
       "hu_HU.UTF-8",
       "<d> nap",
       {"egy nap", "két nap", "öt nap", "huszonegy nap", "huszonkét nap", "mínusz egy nap"}},
      // The article "o" before one feminine noun; 21 also said as the number.
      {"Romanian",
       "ro_RO.UTF-8",
       "<d> zile",
       {"o zi", "două zile", "cinci zile", "douăzeci și una de zile|douăzeci și unu de zile",
        "douăzeci și două de zile", "minus o zi"}},
      {"Catalan",
       "ca_ES.UTF-8",
       "<d> dies",
       {"un dia", "dos dies", "cinc dies", "vint-i-un dies", "vint-i-dos dies", "menys un dia"}},
      // Basque "bat" after its noun, the numbers ending in it before.
      {"Basque",
       "eu_ES.UTF-8",
       "<d> egun",
       {"egun bat", "bi egun", "bost egun", "hogeita bat egun", "hogeita bi egun",
        "minus egun bat|minus bat egun"}},
      {"Indonesian",
       "id_ID.UTF-8",
       "<d> hari",
       {"satu hari|sehari", "dua hari", "lima hari", "dua puluh satu hari", "dua puluh dua hari",
        "minus satu hari|negatif satu hari"}},
      {"Greek",
       "el_GR.UTF-8",
       "<d> ημέρες",
       {"μία ημέρα", "δύο ημέρες", "πέντε ημέρες", "είκοσι μία ημέρες", "είκοσι δύο ημέρες",
        "μείον μία ημέρα|πλην μία ημέρα"}},
      {"Chinese (Mandarin, latin as Pinyin)",
       "zh_CN.UTF-8",
       "<d>天",
       {"一天", "两天", "五天", "二十一天", "二十二天", "负一天"}},
      {"Korean",
       "ko_KR.UTF-8",
       "<d>일",
       {"일일|일 일", "이일|이 일", "오일|오 일", "이십일일|이십일 일", "이십이일|이십이 일",
        "마이너스 일일|마이너스 일 일"}},
      {"Vietnamese (Northern)",
       "vi_VN.UTF-8",
       "<d> ngày",
       {"một ngày", "hai ngày", "năm ngày", "hai mươi mốt ngày", "hai mươi hai ngày",
        "âm một ngày|trừ một ngày"}},
      {"Hindi",
       "hi_IN.UTF-8",
       "<d> दिन",
       {"एक दिन", "दो दिन", "पाँच दिन", "इक्कीस दिन", "बाईस दिन", "ऋण एक दिन|माइनस एक दिन"}},
  };
  const int counts[] = {1, 2, 5, 21, 22, -1};
  Listener listener;
  const DateTime from = DateTime::FromCivil(2026, 6, 13, 12, 0);
  std::size_t heard_cases = 0;
  for (const auto& c : kCounts) {
    RequireLocale(c.locale);
    ASSERT_TRUE(listener.Select(c.voice)) << c.voice << " is not installed: install espeak-ng-data";
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    for (std::size_t i = 0; i < std::size(counts); ++i) {
      const DateTime to = DateTime::FromDays(
          std::chrono::sys_days(std::chrono::year{2026} / 6 / 13) + std::chrono::days(counts[i]),
          43200);
      spoken::Sentence s;
      s.settings = &rs;
      s.text = modQuenvik::ExpandDifferenceTags(c.tmpl, from, to, rs, &s.counts);
      spoken::AgreeCounts(s, listener.Language());
      const std::string words = spoken::Words(s, listener.Language());
      const std::string heard = listener.Hear(words);
      bool same = false;
      std::string native_heard;
      std::string_view rest = c.said[i];
      for (bool more = true; more;) {
        const std::size_t bar = rest.find('|');
        more = bar != std::string_view::npos;
        const std::string h = listener.Hear(std::string(rest.substr(0, bar)));
        same = same || PhonemeWords(h) == PhonemeWords(heard);
        native_heard += "[" + h + "] ";
        if (more) rest.remove_prefix(bar + 1);
      }
      EXPECT_TRUE(same) << c.voice << " " << c.tmpl << " " << counts[i] << ": ours \"" << words
                        << "\" [" << heard << "], native \"" << c.said[i] << "\" " << native_heard;
      ++heard_cases;
    }
  }
  EXPECT_EQ(heard_cases, 6 * std::size(kCounts));
}

// A day or quarter a tag writes alone, heard as the ordinal natives say.
TEST(ListeningInEveryLanguage, DaysAloneAsOrdinals) {
  const struct {
    const char* voice;
    const char* locale;
    const char* tmpl;
    DateTime value;
    const char* ipa;
  } kCases[] = {
      {"English (America)", "en_US.UTF-8", "<mmm> <d>, the <d>", DateTime::FromCivil(2026, 3, 9),
       "mˈɑːɹtʃ nˈaɪnθ ðə nˈaɪnθ"},
      {"German", "de_DE.UTF-8", "der <d>., im <q>. Quartal", DateTime::FromCivil(2026, 1, 8),
       "dɛɾ ˈaxtə ɪm ˈeːɾstən kvaɾtˈɑːl"},
      {"French (France)", "fr_FR.UTF-8", "le <d> mars", DateTime::FromCivil(2026, 3, 1),
       "lə- pʁəmjˈe mˈaʁs"},
  };
  Listener listener;
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    ASSERT_TRUE(listener.Select(c.voice)) << c.voice << " is not installed: install espeak-ng-data";
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    spoken::Sentence s;
    s.settings = &rs;
    s.text = modQuenvik::ExpandFormatTags(c.tmpl, c.value, rs, &s.tags);
    EXPECT_EQ(listener.Hear(spoken::Words(s, listener.Language())), c.ipa)
        << c.voice << ": " << c.tmpl;
  }
}

}  // namespace
}  // namespace quenvik::engines

namespace quenvik::engines {
namespace {

// An abbreviation after a year as natives say it ("года", not "гэ"): in
// Windows' own long date, which reaches the voice as Windows wrote it, and
// typed in a region of the voice's language.
TEST(ListeningInEveryLanguage, AbbreviationsAfterAYearInFull) {
  const struct {
    const char* voice;
    const char* locale;  // of the sentence
    const char* text;
    const char* native;
  } kCases[] = {
      {"Russian", "en_US.UTF-8", "15:05, понедельник, 14 декабря 2026 г.",
       "15:05, понедельник, 14 декабря 2026 года"},
      {"Russian", "ru_RU.UTF-8", "до 14 декабря 2026 г.",
       "до 14 декабря две тысячи двадцать шестого года"},
      {"Ukrainian", "en_US.UTF-8", "понеділок, 14 грудня 2026 р.",
       "понеділок, 14 грудня 2026 року"},
      {"Bulgarian", "en_US.UTF-8", "14 декември 2026 г., понеделник",
       "14 декември 2026 година, понеделник"},
      {"Lithuanian", "en_US.UTF-8", "2026 m. gruodžio 14 d., pirmadienis",
       "2026 metų gruodžio 14 diena, pirmadienis"},
  };
  Listener listener;
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    ASSERT_TRUE(listener.Select(c.voice)) << c.voice << " is not installed: install espeak-ng-data";
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    const spoken::Sentence s{c.text, {}, &rs};
    const std::string words = spoken::Words(s, listener.Language());
    EXPECT_EQ(listener.Hear(words), listener.Hear(c.native)) << c.voice << ": " << words;
  }
}

}  // namespace
}  // namespace quenvik::engines
