#include "spoken/words.h"

#include <gtest/gtest.h>

#include "announce/announce.h"

namespace quenvik::spoken {
namespace {

using dates::DateOrder;
using dates::DateTime;
using dates::RegionalSettings;

RegionalSettings Us() { return RegionalSettings::UsEnglish(); }

RegionalSettings Gb() {
  RegionalSettings s = Us();
  s.short_date = "dd/mm/yyyy";
  s.long_date = "dddd, d mmmm yyyy";
  s.long_time = "hh:nn:ss";
  s.order = DateOrder::kDayMonthYear;
  return s;
}

RegionalSettings De() {
  RegionalSettings s = Us();
  s.date_separator = ".";
  s.day_names = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  s.month_names = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                   "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  s.am = s.pm = "";
  s.short_date = "dd.mm.yyyy";
  s.long_date = "dddd, d. mmmm yyyy";
  s.long_time = "hh:nn:ss";
  s.order = DateOrder::kDayMonthYear;
  return s;
}

RegionalSettings Fr() {
  RegionalSettings s = Us();
  s.day_names = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  s.month_names = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                   "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  s.am = s.pm = "";
  s.short_date = "dd/mm/yyyy";
  s.long_date = "dddd d mmmm yyyy";
  s.long_time = "hh:nn:ss";
  s.order = DateOrder::kDayMonthYear;
  return s;
}

struct Case {
  const char* language;
  RegionalSettings (*settings)();
  const char* tmpl;
  DateTime value;
  const char* words;
};

// The sentence the expander writes for `tmpl`, then its words.
std::string Say(const Case& c) {
  const RegionalSettings settings = c.settings();
  Sentence sentence;
  sentence.settings = &settings;
  sentence.text = modQuenvik::ExpandFormatTags(c.tmpl, c.value, settings, &sentence.tags);
  return Words(sentence, c.language);
}

void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Say(c), c.words) << c.language << " " << c.tmpl;
  }
}

const DateTime k0930 = DateTime::FromCivil(2003, 2, 1, 9, 30);      // Saturday
const DateTime k1505 = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);  // Monday
constexpr const char* kDefault = "It's <h:mm am/pm> on <dddd, m/d/yyyy>.";

TEST(Words, EnglishDatesInTheRegionsOrder) {
  ExpectAll({
      {"en", Gb, kDefault, k0930,
       "It's nine thirty A M on Saturday, the first of February, two thousand and three."},
      {"en-us", Gb, kDefault, k0930,
       "It's nine thirty A M on Saturday, the first of February, two thousand three."},
      {"en-us", Us, kDefault, k0930,
       "It's nine thirty A M on Saturday, February first, two thousand three."},
      {"en-gb", Us, kDefault, k0930,
       "It's nine thirty A M on Saturday, February first, two thousand and three."},
      {"en-us", Us, "<d/m/yyyy>", k0930, "February first, two thousand three"},
      {"en", Gb, "<mmm d>", k0930, "the first of February"},
      {"en", Gb, "<dddddd>", k0930, "Saturday, the first of February, two thousand and three"},
      {"en-us", Us, "<ddddd>", DateTime::FromCivil(2000, 2, 29),
       "February twenty-ninth, two thousand"},
      {"en-us", Us, "<yyyy-mm-dd>", DateTime::FromCivil(2026, 12, 25),
       "December twenty-fifth, twenty twenty-six"},
      {"en", Gb, "<d.m.yy>", DateTime::FromCivil(1905, 1, 2),
       "the second of January, nineteen oh five"},
  });
}

TEST(Words, EnglishTimesAsBefore) {
  ExpectAll({
      {"en-us", Us, "<h:mm am/pm>", DateTime::FromCivil(2003, 1, 20, 12, 0), "twelve noon"},
      {"en-us", Us, "<h:mm am/pm>", DateTime::FromCivil(2003, 1, 20, 0, 0), "twelve midnight"},
      {"en-us", Us, "<h:mm AMPM>", DateTime::FromCivil(2003, 1, 20, 15, 0), "three o'clock P M"},
      {"en-us", Us, "<hh:nn:ss>", DateTime::FromCivil(2003, 1, 20, 9, 30, 1),
       "oh nine thirty and one second"},
      {"en-us", Us, "<h:nn>", DateTime::FromCivil(2003, 1, 20, 15, 0), "fifteen hundred"},
      {"en-us", Us, "<ttttt>", k1505, "three oh five and seven seconds P M"},
      {"en-us", Us, "<c>", k1505,
       "January twentieth, two thousand three three oh five and seven seconds P M"},
      {"en", Gb, "<>", k1505,
       "the twentieth of January, two thousand and three fifteen oh five and seven seconds"},
      {"en-us", Us, "<long time>", k1505, "three oh five and seven seconds P M"},
  });
}

TEST(Words, EnglishTextAroundAndBetweenTags) {
  ExpectAll({
      // Tags that write no whole time or date read as their text does: in the
      // region's order.
      {"en-us", Us, "<m>/<d>/<yyyy>", k0930, "February first, two thousand three"},
      {"en", Gb, "<m>/<d>/<yyyy>", k0930, "the second of January, two thousand and three"},
      {"en-us", Us, "<mmmm yyyy>, day <y>", k0930, "February 2003, day 32"},
      {"en-us", Us, "<h>:<nn>", k1505, "fifteen oh five"},
      // Typed text keeps its reading, the year rule included.
      {"en", Gb, "Due 2/1/2003 at <h:mm>, not <d mmmm>!", k1505,
       "Due the second of January, two thousand and three at fifteen oh five, not the "
       "twentieth of January!"},
      {"en-us", Us, "From <m/d> to <mmmm d, yyyy>", k1505,
       "From January twentieth to January twentieth, two thousand three"},
  });
}

TEST(Words, German) {
  ExpectAll({
      {"de", De, "Es ist <h:mm> Uhr.", k1505, "Es ist fünfzehn Uhr fünf."},
      {"de", De, "<dddd, d. mmmm yyyy>", k1505, "Montag, zwanzigster Januar zweitausenddrei"},
      {"de", De, "<d.m.yyyy>", DateTime::FromCivil(1999, 12, 31),
       "einunddreißigster Dezember neunzehnhundertneunundneunzig"},
      {"de", De, "<long date>", k0930, "Samstag, erster Februar zweitausenddrei"},
      {"de", De, "Um <hh:nn> Uhr oder <h:mm>Uhr", k0930,
       "Um neun Uhr dreißig oder neun Uhr dreißig"},  // "Uhr" said once
      {"de", De, "<h:mm> Uhrwerk, <h> Uhr", k0930, "neun Uhr dreißig Uhrwerk, 9 Uhr"},
      {"de", De, "<h:mm am/pm>", k1505, "drei Uhr fünf nachmittags"},
      {"de", De, "<ttttt>", DateTime::FromCivil(2003, 1, 20, 15, 5, 1),
       "fünfzehn Uhr fünf und eine Sekunde"},
      {"de", De, "<d> <yyyy> 15:05 Uhr 20.01.2003", k1505, "20 2003 15:05 Uhr 20.01.2003"},
      // A point after a day or month in digits belongs to the ordinal.
      {"de", De, "<dd.mm.>", DateTime::FromCivil(2004, 2, 29), "neunundzwanzigster Februar"},
      {"de", De, "Am <mmmm d>. war es", k1505, "Am zwanzigster Januar war es"},
      {"de", De, "Am <d. mmmm>. Gut.", k1505, "Am zwanzigster Januar. Gut."},
      {"de", De, "Am <d.m.yyyy>. Gut.", k1505, "Am zwanzigster Januar zweitausenddrei. Gut."},
  });
}

TEST(Words, French) {
  ExpectAll({
      {"fr", Fr, "Il est <h:mm>.", k1505, "Il est quinze heures cinq."},
      {"fr-fr", Fr, "<dddd d mmmm yyyy>", k0930, "samedi premier février deux mille trois"},
      {"fr", Fr, "<h:mm>", DateTime::FromCivil(2003, 2, 1), "minuit"},
      {"fr", Fr, "<h:mm am/pm>", k1505, "trois heures cinq de l'après-midi"},
      {"fr-be", Fr, "<d/m/yyyy>", DateTime::FromCivil(1979, 7, 17),
       "dix-sept juillet mille neuf cent septante-neuf"},
      {"fr-ch", Fr, "<c>", DateTime::FromCivil(1990, 7, 1, 21, 1),
       "premier juillet mille neuf cent nonante vingt et une heures une"},
      {"fr", Fr, "<d> à 15:05, le 20/01/2003", k1505, "20 à 15:05, le 20/01/2003"},
  });
}

TEST(Words, OtherLanguagesGetTheText) {
  for (const char* language : {"", "pt", "e", "english", "eng", "d", "fra", "zh"}) {
    EXPECT_EQ(Say({language, Us, kDefault, k0930, ""}), "It's 9:30 am on Saturday, 2/1/2003.")
        << language;
  }
}

TEST(Words, RecordsThatDoNotFitAreReadAsText) {
  const RegionalSettings us = Us();
  Sentence sentence;
  sentence.settings = &us;
  sentence.text = "at 9:30 am";
  const DateTime v = k0930;
  for (const TagWrite& bad :
       {TagWrite{3, 7, v, "h:mm"},         // writes something else
        TagWrite{3, 99, v, "h:mm am/pm"},  // beyond the end
        TagWrite{99, 0, v, "h:mm am/pm"}, TagWrite{3, 7, v, "d;d;d;d;d"}}) {  // a rejected pattern
    sentence.tags = {bad};
    EXPECT_EQ(Words(sentence, "en-us"), "at nine thirty A M") << bad.pattern;
  }
  sentence.tags = {{3, 7, v, "h:mm am/pm"}, {3, 7, v, "h:mm am/pm"}};  // overlapping
  EXPECT_EQ(Words(sentence, "en"), "at nine thirty A M");
  sentence.settings = nullptr;  // read as United States English
  EXPECT_EQ(Words(sentence, "en"), "at nine thirty A M");
}

}  // namespace
}  // namespace quenvik::spoken
