#include "spoken/cldr_language.h"

#include <gtest/gtest.h>
#include <locale.h>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "tests/support/require_locale.h"

namespace quenvik::spoken {
namespace {

using dates::DateTime;

using testing::RequireLocale;

TEST(CldrLanguage, AbbreviationsLeftOut) {
  const struct {
    const char* pattern;
    const char* without;
  } kCases[] = {
      {"EEEE, d MMMM y 'г'. 'в' HH:mm", "EEEE, d MMMM y 'в' HH:mm"},
      {"EEEE, d MMMM y 'г'. 'в' H:mm 'ч'.", "EEEE, d MMMM y 'в' H:mm"},
      {"EEEE d MMMM y 'kl'. HH:mm", "EEEE d MMMM y HH:mm"},
      {"y 'm'. MMMM d 'd'., EEEE HH:mm", "y MMMM d, EEEE HH:mm"},
      {"'г'. y", "y"},
      {"y\u202f'г'.\u202f'в' HH:mm", "y\u202f'в' HH:mm"},
      // Words, points after numbers and quote characters stay.
      {"EEEE d MMMM y 'alle' 'ore' HH:mm", "EEEE d MMMM y 'alle' 'ore' HH:mm"},
      {"EEEE d. MMMM y 'v' H:mm", "EEEE d. MMMM y 'v' H:mm"},
      {"h 'o''clock'", "h 'o''clock'"},
      {"y. MMMM d.", "y. MMMM d."},
      {"''.", "''."},
      {"'open", "'open"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WithoutAbbreviations(c.pattern), c.without) << c.pattern;
}

// The default sentence of a region in its own language, at 15:05 on Monday
// 20 January 2003: the time first, with the language's words for "it is",
// then the date.
TEST(CldrLanguage, DefaultSentenceFromTheRegionsData) {
  const struct {
    const char* locale;
    const char* voice;
    const char* sentence;  // empty: the language has no CLDR default
  } kCases[] = {
      {"es_ES.UTF-8", "es", "Son las 15:05, lunes, 20 de enero de 2003"},
      {"es_MX.UTF-8", "es-419", "Son las 15:05, lunes, 20 de enero de 2003"},
      {"it_IT.UTF-8", "it", "Sono le 15:05, lunedì 20 gennaio 2003"},
      {"nl_NL.UTF-8", "nl", "Het is 15:05, maandag 20 januari 2003"},
      {"pt_BR.UTF-8", "pt-br", "São 15:05, segunda, 20 de janeiro de 2003"},
      {"pl_PL.UTF-8", "pl", "Jest godzina 15:05, poniedziałek, 20 stycznia 2003"},
      {"ru_RU.UTF-8", "ru", "Сейчас 15:05, Понедельник, 20 января 2003"},
      {"sv_SE.UTF-8", "sv", "Klockan är 15:05, måndag 20 januari 2003"},
      {"cs_CZ.UTF-8", "cs", "Je 15:05, Pondělí 20. ledna 2003"},
      {"tr_TR.UTF-8", "tr", "Saat 15:05, 20 Ocak 2003 Pazartesi"},
      {"zh_CN.UTF-8", "cmn", "现在是15:05, 2003年1月20日星期一"},
      {"ko_KR.UTF-8", "ko", "지금은 오후 3:05, 2003년 1월 20일 월요일"},
      {"th_TH.UTF-8", "th", "เวลา 15:05, จันทร์ที่ 20 มกราคม 2003"},
      {"sl_SI.UTF-8", "sl", "Ura je 15:05, ponedeljek, 20. januar 2003"},
      {"lt_LT.UTF-8", "lt", "Dabar 15:05, 2003 sausio 20, Pirmadienis"},
      {"lv_LV.UTF-8", "lv", "Pulkstenis ir 15:05, pirmdiena, 2003. gada 20. janvāris"},
      {"mk_MK.UTF-8", "mk", "Сега е 15:05, понеделник, 20 јануари 2003"},
      // The verb after the time; the time in parentheses after the date:
      // none left over.
      {"eu_ES.UTF-8", "eu", "15:05 dira, 2003(e)ko urtarrilaren 20(a), astelehena"},
      // Japanese in the region's script, said in kana (spoken/japanese.h).
      {"ja_JP.UTF-8", "ja", "ただいま午後 3時5分です。2003年1月20日月曜日。"},
      // English, German and French keep their own; a region of another
      // language than the voice's gets none.
      {"en_GB.UTF-8", "en-gb", ""},
      {"de_DE.UTF-8", "de", ""},
      {"fr_FR.UTF-8", "fr-fr", ""},
      {"es_ES.UTF-8", "it", ""},
      {"C.UTF-8", "es", ""},
      // The Cherokee voice reads neither the syllabary nor digits, the
      // Konkani voice spells Devanagari's vowel signs: English.
      {"chr_US.UTF-8", "chr", ""},
      {"kok_IN.UTF-8", "kok", ""},
      // The words for "it is" where the time is in digits the voice reads.
      {"uz_UZ.UTF-8", "uz", "Hozir soat 15:05, Dushanba, 20-Yanvar, 2003"},
      {"af_ZA.UTF-8", "af", "Dit is 15:05, Maandag 20 Januarie 2003"},
      // The slash between the date and the time is no comma after the date.
      {"az_AZ.UTF-8", "az", "Saat 15:05, 20 yanvar 2003, bazar ertəsi"},
      {"yue_HK.UTF-8", "yue", "而家係下午3:05, 2003年1月20日 星期一"},
  };
  const DateTime moment = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    const std::string tmpl = CldrDefaultTemplate(rs, c.voice);
    EXPECT_EQ(tmpl.empty() ? "" : modQuenvik::ExpandFormatTags(tmpl, moment, rs), c.sentence)
        << c.locale << " " << tmpl;
  }
}

// What the voice is given for tags and typed text: dates in the region's long
// form, numbers in words where the language's rules are known, else digits,
// and no separator left to be read aloud.
TEST(CldrLanguage, WordsOfDatesAndTimes) {
  const struct {
    const char* locale;
    const char* voice;
    const char* tmpl;
    int day;
    const char* words;
  } kCases[] = {
      {"es_ES.UTF-8", "es", "<ddddd>", 20, "veinte de enero de dos mil tres"},
      {"es_ES.UTF-8", "es", "<d/m/yyyy> a las <h:nn>", 1,
       "uno de enero de dos mil tres a las quince y cinco"},
      {"es_ES.UTF-8", "es", "1/2/2003 y 2003-02-01, 12:00", 20,
       "uno de febrero de dos mil tres y uno de febrero de dos mil tres, doce horas"},
      {"es_ES.UTF-8", "es", "<yyyy>, 1.5 y 31/2/2003", 20, "2003, 1.5 y 31/2/2003"},
      {"it_IT.UTF-8", "it", "<ddddd>", 1, "primo gennaio duemilatre"},
      {"it_IT.UTF-8", "it", "<c>", 2, "due gennaio duemilatre, quindici e cinque e sette secondi"},
      {"pt_BR.UTF-8", "pt-br", "<ddddd>", 1, "primeiro de janeiro de dois mil e três"},
      {"pt_PT.UTF-8", "pt", "<hh:nn>, 1:00", 20, "quinze e cinco, uma hora"},
      {"nl_NL.UTF-8", "nl", "<ddddd> <h:nn>", 20,
       "twintig januari tweeduizenddrie, vijftien uur vijf"},
      {"ru_RU.UTF-8", "ru", "<ddddd>", 20, "двадцатого января две тысячи третьего года"},
      {"ru_RU.UTF-8", "ru", "<h:nn>", 20, "пятнадцать ноль пять"},
      {"ru_RU.UTF-8", "ru", "<dddddd>", 20,
       "Понедельник, двадцатого января две тысячи третьего года"},
      {"sv_SE.UTF-8", "sv", "<ddddd> <h:nn>", 1, "första januari tvåtusen tre, femton och fem"},
      {"tr_TR.UTF-8", "tr", "<ddddd> <h:nn>", 20, "yirmi Ocak iki bin üç, on beş sıfır beş"},
      // Ordinal days and years where the language says them, in the case
      // the month asks for; the ordinal's point goes; a month after a day in
      // the partitive; seconds with their word, in its plural.
      {"pl_PL.UTF-8", "pl", "<ddddd> <ttttt>", 20,
       "dwudziestego stycznia dwa tysiące trzeciego roku, piętnasta zero pięć i siedem sekund"},
      {"fi_FI.UTF-8", "fi", "<ddddd> <ttttt>", 20,
       "kahdeskymmenes tammikuuta kaksituhattakolme, viisitoista nolla viisi ja seitsemän "
       "sekuntia"},
      {"cs_CZ.UTF-8", "cs", "20.01.2003", 20, "dvacátého ledna dva tisíce tři"},
      {"nb_NO.UTF-8", "nb", "<ttttt>, <d. mmm>", 20,
       "femten null fem og sju sekunder, tjueende januar"},
      // A time after a date's year is set apart, also past an abbreviation
      // that is not said ("2003 kl. 15.05.07"); a digit hour has no zero.
      {"nb_NO.UTF-8", "nb", "<c>", 20,
       "tjueende januar to tusen og tre, femten null fem og sju sekunder"},
      // Times in the digits the voice reads, joined by blanks (some voices
      // read a colon), seconds with the noun of the unit data.
      {"az_AZ.UTF-8", "az", "<hh:nn:ss>", 20, "15 05, 7 saniyə"},
      // Hours, minutes and seconds with their nouns in the form their number
      // asks for.
      {"be_BY.UTF-8", "be", "<hh:nn:ss>", 20, "пятнаццаць гадзін пяць хвілін сем секунд"},
      {"lt_LT.UTF-8", "lt", "<hh:nn:ss>", 20,
       "penkiolika valandų penkios minutės septynios sekundės"},
      // A marker after a joint goes too: on the 24-hour clock.
      {"sq_AL.UTF-8", "sq", "<ttttt>", 20, "15 e 5 e 7 sekonda"},
      // Separate tags of a day and a month: the month's form after a day.
      {"ru_RU.UTF-8", "ru", "<d> <mmmm>", 20, "двадцатого января"},
      {"uk_UA.UTF-8", "uk", "<d> <mmmm>", 1, "першого січня"},
      {"pl_PL.UTF-8", "pl", "<d> <mmmm> <yyyy>", 1,
       "pierwszego stycznia dwa tysiące trzeciego roku"},
      {"hu_HU.UTF-8", "hu", "<mmmm d.>, <yyyy.>", 1, "január elseje, 2003."},
      // Abbreviations left out, the year's said in full.
      {"lt_LT.UTF-8", "lt", "<dddddd> <ttttt>", 20,
       "du tūkstančiai trečiųjų metų sausio dvidešimtoji, Pirmadienis penkiolika valandų penkios "
       "minutės septynios sekundės"},
      // Names of another language than the voice's: the text as it stands.
      {"de_DE.UTF-8", "es", "<ddddd>", 20, "20.01.2003"},
  };
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    Sentence sentence;
    sentence.settings = &rs;
    sentence.text = modQuenvik::ExpandFormatTags(
        c.tmpl, DateTime::FromCivil(2003, 1, c.day, 15, 5, 7), rs, &sentence.tags);
    EXPECT_EQ(Words(sentence, c.voice), c.words) << c.locale << " " << c.tmpl;
  }
}

// Hours as each language says them at 20 January 2003, and seconds: none
// said when they are zero, else with their word.
TEST(CldrLanguage, HoursAndSeconds) {
  const struct {
    const char* locale;
    const char* voice;
    const char* tmpl;
    int hour, minute, second;
    const char* words;
  } kCases[] = {
      {"es_ES.UTF-8", "es", "Son las <h:nn>", 1, 5, 0, "Es la una y cinco"},
      {"es_ES.UTF-8", "es", "<c>", 12, 0, 0, "veinte de enero de dos mil tres, doce horas"},
      {"es_ES.UTF-8", "es", "<ttttt>", 21, 30, 1, "veintiuna y treinta y un segundo"},
      {"it_IT.UTF-8", "it", "Sono le <h:nn>", 1, 0, 0, "È l'una"},
      {"nl_NL.UTF-8", "nl", "om <h:nn>", 1, 1, 0, "om één uur één"},
      {"ru_RU.UTF-8", "ru", "<hh:nn:ss>", 9, 5, 22, "девять ноль пять и двадцать две секунды"},
      {"zh_CN.UTF-8", "cmn", "<h:nn>", 2, 0, 0, "两点"},
      {"ko_KR.UTF-8", "ko", "<ampm h:nn>", 19, 30, 0, "오후 일곱 시 삼십 분"},
      {"ro_RO.UTF-8", "ro", "<hh:nn>", 21, 0, 0, "douăzeci şi unu"},
      {"da_DK.UTF-8", "da", "<hh:nn>", 7, 21, 0, "syv enogtyve"},
      {"hu_HU.UTF-8", "hu", "<hh:nn>", 12, 2, 0, "tizenkét óra két perc"},
      {"fi_FI.UTF-8", "fi", "klo <hh.nn>", 0, 0, 0, "kello nolla"},
      // Basque: the verb agrees with one o'clock and midnight; "gauerdia"
      // only on the hour, hour 0 "gaueko hamabiak".
      {"eu_ES.UTF-8", "eu", "<h:nn> dira", 1, 0, 0, "ordu bata da"},
      {"eu_ES.UTF-8", "eu", "<h:nn> dira", 1, 5, 0, "ordu bata eta bost dira"},
      {"eu_ES.UTF-8", "eu", "<hh:nn> dira", 0, 0, 0, "gauerdia da"},
      {"eu_ES.UTF-8", "eu", "<hh:nn> dira", 0, 59, 0,
       "gaueko hamabiak eta berrogeita hemeretzi dira"},
      {"eu_ES.UTF-8", "eu", "<hh:nn:ss>, 15:30", 13, 5, 1,
       "hamahirurak eta bost eta segundo bat, hamabostak eta hogeita hamar"},
      // Swahili: the hours counted from six in the morning; the region's
      // 12-hour time ("03:30:07 alasiri") and a typed one alike, with the part
      // of the day for the marker, seconds left out.
      {"sw_KE.UTF-8", "sw", "<ttttt>, 0:05", 15, 30, 7,
       "saa tisa na nusu mchana, saa sita na dakika tano usiku"},
  };
  for (const auto& c : kCases) {
    RequireLocale(c.locale);
    const dates::RegionalSettings rs = dates::RegionalSettings::FromLocale(c.locale);
    Sentence sentence;
    sentence.settings = &rs;
    sentence.text = modQuenvik::ExpandFormatTags(
        c.tmpl, DateTime::FromCivil(2003, 1, 20, c.hour, c.minute, c.second), rs, &sentence.tags);
    EXPECT_EQ(Words(sentence, c.voice), c.words) << c.locale << " " << c.tmpl;
  }
}

}  // namespace
}  // namespace quenvik::spoken
