/*
 * Tests that Words turns a sentence written by ExpandFormatTags, together with the records of
 * which span each tag wrote, into the words a voice says in English, German, French and several
 * locale-backed languages. Small factories build regional settings: a United States base, a
 * British-style copy, and German and French copies. Say expands a template at a moment with one of
 * them and hands the text and its tag records to Words, and ExpectAll compares each case's result
 * with the expected words. The cases cover days said as ordinals, dates in the region's order, 12-
 * and 24-hour clocks, a date followed by its time, typed text beside tags, German ordinal endings,
 * hour words, unsupported languages and tag records that do not fit the text.
 */
#include "spoken/words.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <limits>

#include "announce/announce.h"
#include "tests/support/require_locale.h"

namespace quenvik::spoken {
namespace {

using dates::DateOrder;
using dates::DateTime;
using dates::RegionalSettings;

// The base that Gb, De and Fr copy and change. Its AM/PM words and month-first order are what the
// "en-us" cases read.
RegionalSettings Us() { return RegionalSettings::UsEnglish(); }

// Only the order, the date patterns and the long time change here, so British-style order goes
// with United States names and AM/PM words. Whether a year gets "and" follows the voice ("en" or
// "en-us"), not these settings.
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
  // With both markers empty, patterns that ask for am/pm come out on the 24-hour clock; the German
  // cases rely on this for "fünfzehn Uhr fünf".
  s.am = s.pm = "";
  s.short_date = "dd.mm.yyyy";
  s.long_date = "dddd, d. mmmm yyyy";
  s.long_time = "hh:nn:ss";
  s.order = DateOrder::kDayMonthYear;
  return s;
}

// Like De, but with "/" kept as the date separator and no point after the day in the long date.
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

// settings is a factory rather than a value, so each case builds its own settings when it is run.
// words is the expected speech, or the expanded text itself for voices with no rules.
struct Case {
  const char* language;
  RegionalSettings (*settings)();
  const char* tmpl;
  DateTime value;
  const char* words;
};

// The sentence the expander writes for `tmpl`, then its words.
std::string Say(const Case& c) {
  // Kept as a local ahead of the sentence, because the sentence stores only a pointer to it, and
  // that pointer must stay valid until Words returns.
  const RegionalSettings settings = c.settings();
  Sentence sentence;
  sentence.settings = &settings;
  // The expander appends one record per tag, giving the offset and length of the text it wrote
  // plus the moment and pattern. Words says those spans from the values and reads the rest as
  // typed text.
  sentence.text = modQuenvik::ExpandFormatTags(c.tmpl, c.value, settings, &sentence.tags);
  return Words(sentence, c.language);
}

void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // The language and template label a failure, since several cases can share the same expected
    // words.
    EXPECT_EQ(Say(c), c.words) << c.language << " " << c.tmpl;
  }
}

// February 1 makes "2/1/2003" mean February first in month-first regions and January second in
// day-first ones, which is what the text-between-tags cases check.
const DateTime k0930 = DateTime::FromCivil(2003, 2, 1, 9, 30);      // Saturday
// Five minutes tests "oh five" and "Uhr fünf", and the nonzero seconds test how seconds are joined
// to a time.
const DateTime k1505 = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);  // Monday
// Typed text around two tags. For a voice with no rules, Words returns the expansion unchanged:
// "It's 9:30 am on Saturday, 2/1/2003."
constexpr const char* kDefault = "It's <h:mm am/pm> on <dddd, m/d/yyyy>.";

// The date is held at January 20, 2003, the day of k1505, so that only the clock varies. Seconds
// default to zero, and with zero seconds the expected words say no seconds.
DateTime At(int hour, int minute, int second = 0) {
  return DateTime::FromCivil(2003, 1, 20, hour, minute, second);
}

// A day (or a quarter) that a tag writes alone is an ordinal where natives
// say one, and a number as written elsewhere.
TEST(Words, DaysAloneAsOrdinals) {
  const DateTime march9 = DateTime::FromCivil(2026, 3, 9);
  const DateTime jan8 = DateTime::FromCivil(2026, 1, 8);
  // The first of a month separates French "premier" from "neuf"; "le <d>" with no month after it
  // stays the cardinal "un".
  const DateTime first = DateTime::FromCivil(2026, 3, 1);
  // An ordinal appears only where natives say one. English "Q<q>" stays "Q1". German "im <q>.
  // Quartal" becomes "ersten", while "Quartal <q>. ende" keeps "1." because the number comes after
  // the noun.
  ExpectAll({
      {"en-us", Us, "<mmm> <d>", march9, "March ninth"},
      {"en-us", Us, "<mmmm> <dd>", march9, "March ninth"},
      {"en-gb", Gb, "the <d>", march9, "the ninth"},
      {"en-us", Us, "<d> apples", march9, "9 apples"},
      {"en-us", Us, "Q<q>", march9, "Q1"},
      {"de", De, "der <d>.", jan8, "der achte"},
      {"de", De, "am <d>. Januar", jan8, "am achten Januar"},
      {"de", De, "im <q>. Quartal", jan8, "im ersten Quartal"},
      {"de", De, "<d> Äpfel", jan8, "acht Äpfel"},
      {"de", De, "Quartal <q>. ende", jan8, "Quartal 1. ende"},
      {"fr", Fr, "le <d> mars", first, "le premier mars"},
      {"fr", Fr, "le <d> mars", march9, "le neuf mars"},
      {"fr", Fr, "le <d>", first, "le un"},
  });
}

// Two inputs pick the reading. The region's order chooses "the first of February" or "February
// first", and the voice chooses whether a year has "and". The years 1066, 1905 and 999 check the
// paired, "oh" and hundreds readings.
TEST(Words, EnglishDatesInTheRegionsOrder) {
  ExpectAll({
      {"en", Gb, kDefault, k0930,
       "It's nine thirty AM on Saturday, the first of February, two thousand and three."},
      {"en-us", Gb, kDefault, k0930,
       "It's nine thirty AM on Saturday, the first of February, two thousand three."},
      {"en-us", Us, kDefault, k0930,
       "It's nine thirty AM on Saturday, February first, two thousand three."},
      {"en-gb", Us, kDefault, k0930,
       "It's nine thirty AM on Saturday, February first, two thousand and three."},
      {"en-us", Us, "<d/m/yyyy>", k0930, "February first, two thousand three"},
      {"en", Gb, "<mmm d>", k0930, "the first of February"},
      {"en", Gb, "<dddddd>", k0930, "Saturday, the first of February, two thousand and three"},
      {"en-us", Us, "<ddddd>", DateTime::FromCivil(2000, 2, 29),
       "February twenty-ninth, two thousand"},
      {"en-us", Us, "<yyyy-mm-dd>", DateTime::FromCivil(2026, 12, 25),
       "December twenty-fifth, twenty twenty-six"},
      {"en", Gb, "<d.m.yy>", DateTime::FromCivil(1905, 1, 2),
       "the second of January, nineteen oh five"},
      {"en", Gb, "<d mmmm yyyy>", DateTime::FromCivil(1066, 10, 14),
       "the fourteenth of October, ten sixty-six"},
      {"en-us", Us, "<mmmm d, yyyy>", DateTime::FromCivil(3005, 1, 1),
       "January first, three thousand five"},
      {"en", Gb, "<d mmmm yyyy>", DateTime::FromCivil(999, 1, 1),
       "the first of January, nine hundred and ninety-nine"},
  });
}

// A 12-hour pattern gives AM/PM, or noon and midnight at twelve. A 24-hour pattern gives "o'clock"
// for some whole hours and "hundred" for others, and "hh" adds a leading "oh". Zero seconds are
// dropped, as 21:21:00 shows.
TEST(Words, EnglishTimes) {
  ExpectAll({
      {"en-us", Us, "<h:mm am/pm>", At(12, 0), "twelve noon"},
      {"en-us", Us, "<h:mm am/pm>", At(0, 0), "twelve midnight"},
      {"en-us", Us, "<h:mm AMPM>", At(15, 0), "three PM"},
      {"en-us", Us, "<h:mm am/pm>", At(9, 30), "nine thirty AM"},
      {"en-us", Us, "It's <h:mm>.", At(1, 0), "It's one o'clock."},
      {"en-us", Us, "<h:mm>", At(9, 0), "nine o'clock"},
      {"en-us", Us, "<h:mm>", At(0, 0), "midnight"},
      {"en", Gb, "<hh:mm>", At(0, 0), "midnight"},
      {"en", Gb, "<hh:mm>", At(8, 0), "oh eight hundred"},
      {"en-us", Us, "<h:mm>", At(10, 0), "ten o'clock"},
      {"en-us", Us, "<h:mm:ss>", At(15, 0, 20), "fifteen hundred hours and twenty seconds"},
      {"en-us", Us, "<h:mm:ss>", At(1, 0, 1), "one o'clock and one second"},
      {"en-us", Us, "<h:mm:ss>", At(0, 0, 5), "midnight and five seconds"},
      {"en-us", Us, "<h:mm:ss>", At(21, 21, 0), "twenty-one twenty-one"},
      {"en-us", Us, "<hh:nn:ss>", At(9, 30, 1), "oh nine thirty and one second"},
      {"en-us", Us, "<h:mm:ss am/pm>", At(15, 5, 21), "three oh five PM and twenty-one seconds"},
      {"en-us", Us, "<h:nn>", At(15, 0), "fifteen hundred"},
      {"en-us", Us, "<ttttt>", k1505, "three oh five PM and seven seconds"},
      {"en-us", Us, "<long time>", k1505, "three oh five PM and seven seconds"},
  });
}

// A date and then its time: one tag, or tags with only blanks or a comma
// between.
TEST(Words, EnglishDateThenTime) {
  // Only one tag, or tags separated by nothing but blanks or a comma, get ", at" between the date
  // and the time. Typed "at" is kept as written, and a time placed before its date is not joined.
  ExpectAll({
      {"en-us", Us, "<c>", k1505,
       "January twentieth, two thousand three, at three oh five PM and seven seconds"},
      {"en", Gb, "<>", k1505,
       "the twentieth of January, two thousand and three, at fifteen oh five and seven seconds"},
      {"en-us", Us, "<dddd, mmmm d, yyyy> <h:mm am/pm>", k1505,
       "Monday, January twentieth, two thousand three, at three oh five PM"},
      {"en-us", Us, "<mmmm d>, <h:mm>", k1505, "January twentieth, at fifteen oh five"},
      {"en-us", Us, "<mmmm d><h:mm>", k1505, "January twentieth, at fifteen oh five"},
      {"en-us", Us, "<mmmm d> at <h:mm>", k1505, "January twentieth at fifteen oh five"},
      {"en-us", Us, "<h:mm> <mmmm d>", k1505, "fifteen oh five January twentieth"},
  });
}

// The parts written by "<m>/<d>/<yyyy>" are read in the region's order like typed text. "<h>
// o'clock" stays a numeral. A "the" before a British date is said once, but only directly before
// the date.
TEST(Words, EnglishTextAroundAndBetweenTags) {
  ExpectAll({
      // Tags that write no whole time or date read as their text does: in the
      // region's order.
      {"en-us", Us, "<m>/<d>/<yyyy>", k0930, "February first, two thousand three"},
      {"en", Gb, "<m>/<d>/<yyyy>", k0930, "the second of January, two thousand and three"},
      {"en-us", Us, "<mmmm yyyy>, day <y>", k0930, "February two thousand three, day 32"},
      {"en-us", Us, "<h>:<nn>", k1505, "fifteen oh five"},
      {"en-us", Us, "<h> o'clock", At(9, 0), "9 o'clock"},
      // Typed text keeps its reading, the year rule included.
      {"en", Gb, "Due 2/1/2003 at <h:mm>, not <d mmmm>!", k1505,
       "Due the second of January, two thousand and three at fifteen oh five, not the "
       "twentieth of January!"},
      {"en-us", Us, "From <m/d> to <mmmm d, yyyy>", k1505,
       "From January twentieth to January twentieth, two thousand three"},
      {"en-us", Us, "from 1:00 to <h:mm>", At(2, 0), "from one o'clock to two o'clock"},
      // "the" before a date said "the first of ..." is said once.
      {"en", Gb, "Today is the <d mmmm>", k1505, "Today is the twentieth of January"},
      {"en", Gb, "The <d mmmm> it is", k1505, "The twentieth of January it is"},
      {"en", Gb, "Other <d mmmm>", k1505, "Other the twentieth of January"},
      {"en-us", Us, "the <d mmmm>", k1505, "the January twentieth"},
  });
}

// "Uhr" following a time is said once, and "Uhrwerk" is left alone. Seconds turn the time into
// hours, minutes and seconds; zero minutes are dropped, and zero seconds give the short form.
TEST(Words, German) {
  ExpectAll({
      {"de", De, "Es ist <h:mm> Uhr.", k1505, "Es ist fünfzehn Uhr fünf."},
      {"de", De, "<dddd, d. mmmm yyyy>", k1505, "Montag, zwanzigster Januar zweitausenddrei"},
      {"de", De, "<d.m.yyyy>", DateTime::FromCivil(1999, 12, 31),
       "einunddreißigster Dezember neunzehnhundertneunundneunzig"},
      {"de", De, "<long date>", k0930, "Samstag, erster Februar zweitausenddrei"},
      {"de", De, "Um <hh:nn> Uhr oder <h:mm>Uhr", k0930,
       "Um neun Uhr dreißig oder neun Uhr dreißig"},  // "Uhr" said once
      {"de", De, "<h:mm> Uhrwerk", k0930, "neun Uhr dreißig Uhrwerk"},
      // A region with AM/PM words writes the 12-hour clock; one without, the
      // 24-hour clock.
      {"de", Us, "<h:mm am/pm>", k1505, "drei Uhr fünf nachmittags"},
      {"de", De, "<h:mm am/pm>", k1505, "fünfzehn Uhr fünf"},
      {"de", De, "Es ist <h:mm AMPM> Uhr", k1505, "Es ist fünfzehn Uhr fünf"},
      {"de", De, "<ttttt>", At(15, 5, 1), "fünfzehn Uhr, fünf Minuten und eine Sekunde"},
      {"de", De, "<h:mm:ss> Uhr", At(15, 5, 20), "fünfzehn Uhr, fünf Minuten und zwanzig Sekunden"},
      {"de", De, "<h:mm:ss>", At(1, 1, 1), "ein Uhr, eine Minute und eine Sekunde"},
      {"de", De, "<h:mm:ss>", At(15, 0, 20), "fünfzehn Uhr und zwanzig Sekunden"},
      {"de", De, "<h:mm:ss>", At(15, 5, 0), "fünfzehn Uhr fünf"},
      // A point after a day or month in digits belongs to the ordinal.
      {"de", De, "<dd.mm.>", DateTime::FromCivil(2004, 2, 29), "neunundzwanzigster Februar"},
      {"de", De, "Am <mmmm d>. war es", k1505, "Am zwanzigsten Januar war es"},
      {"de", De, "Am <d. mmmm>. Gut.", k1505, "Am zwanzigsten Januar. Gut."},
      {"de", De, "Am <d.m.yyyy>. Gut.", k1505, "Am zwanzigsten Januar zweitausenddrei. Gut."},
      // A date and then its time.
      {"de", De, "<c>", k1505,
       "zwanzigster Januar zweitausenddrei um fünfzehn Uhr, fünf Minuten und sieben Sekunden"},
  });
}

// "<h> Uhr": the hour said as a time, "Uhr" once.
TEST(Words, GermanHourTags) {
  // Before "Uhr" the hour is a time, "ein Uhr", and a lowercase "uhr" is written back as "Uhr".
  // Before other words, and alone, the hour is a number: "eine", "ein", "eins". With United States
  // settings the marker is kept, so "Uhr" stays separate.
  ExpectAll({
      {"de", De, "Es ist <h> Uhr.", At(1, 0), "Es ist ein Uhr."},
      {"de", De, "Es ist <h> Uhr.", At(0, 0), "Es ist null Uhr."},
      {"de", De, "Es ist <h> Uhr.", At(13, 0), "Es ist dreizehn Uhr."},
      {"de", De, "<hh> Uhr", At(9, 0), "neun Uhr"},
      {"de", De, "<hh>Uhr", At(21, 0), "einundzwanzig Uhr"},
      {"de", De, "<h> uhr", At(12, 0), "zwölf Uhr"},
      {"de", De, "<h> Uhrzeit, <h> Stunden, <h>", At(1, 0), "eine Uhrzeit, ein Stunden, eins"},
      {"de", Us, "<h am/pm> Uhr", At(13, 0), "eins pm Uhr"},
      {"de", De, "<h am/pm> Uhr", At(13, 0), "dreizehn Uhr"},
  });
}

// The ordinal's ending follows the nearest article or preposition.
TEST(Words, GermanOrdinalEndings) {
  // am, im, vom, zum, beim, seit, ab, den, des and dem give "-en"; der, die and das give "-e";
  // with no article the ending is "-er". When a weekday comes before the date and no article
  // follows it, "dem" is inserted.
  const DateTime day = k1505;
  ExpectAll({
      {"de", De, "Am <d. mmmm> hat sie Geburtstag.", day,
       "Am zwanzigsten Januar hat sie Geburtstag."},
      {"de", De, "Heute ist der <d. mmmm yyyy>", day,
       "Heute ist der zwanzigste Januar zweitausenddrei"},
      {"de", De, "Berlin, den <dd.mm.yyyy>", day, "Berlin, den zwanzigsten Januar zweitausenddrei"},
      {"de", De, "am <dddd>, <d. mmmm>", day, "am Montag, dem zwanzigsten Januar"},
      {"de", De, "am <dddd, d. mmmm>", day, "am Montag, dem zwanzigsten Januar"},
      {"de", De, "<dddd, d. mmmm yyyy>", day, "Montag, zwanzigster Januar zweitausenddrei"},
      {"de", De, "im <d.m.>", day, "im zwanzigsten Januar"},
      {"de", De, "vom <d.m.> bis zum <d.m.>", day,
       "vom zwanzigsten Januar bis zum zwanzigsten Januar"},
      {"de", De, "beim <d.m.>, seit <d.m.>, ab <d.m.>", day,
       "beim zwanzigsten Januar, seit zwanzigsten Januar, ab zwanzigsten Januar"},
      {"de", De, "des <d.m.>, die <d.m.>, das <d.m.>", day,
       "des zwanzigsten Januar, die zwanzigste Januar, das zwanzigste Januar"},
      {"de", De, "Es ist <h:mm> Uhr am <dddd>, dem <d. mmmm yyyy>.", At(9, 30),
       "Es ist neun Uhr dreißig am Montag, dem zwanzigsten Januar zweitausenddrei."},
  });
}

// Typed "15:05 Uhr" and "20.01.2003" are said as a time and a date. The "<d>" tag, which writes a
// bare day, stays the cardinal "zwanzig".
TEST(Words, GermanTypedBesideTags) {
  ExpectAll({
      {"de", De, "<d> <yyyy> 15:05 Uhr 20.01.2003", k1505,
       "zwanzig zweitausenddrei fünfzehn Uhr fünf zwanzigster Januar zweitausenddrei"},
      {"de", De, "<h>:<nn> Uhr", k1505, "fünfzehn Uhr fünf"},
      {"de", De, "am <d.m.yyyy> um 15:05 Uhr", k1505,
       "am zwanzigsten Januar zweitausenddrei um fünfzehn Uhr fünf"},
  });
}

// "heures" after a time is said once, and "heureux" is left alone. The voices "fr-be" and "fr-ch"
// say "septante" and "nonante". The quoted " h " inside a tag is part of that tag's time.
TEST(Words, French) {
  ExpectAll({
      {"fr", Fr, "Il est <h:mm>.", k1505, "Il est quinze heures cinq."},
      {"fr-fr", Fr, "<dddd d mmmm yyyy>", k0930, "samedi premier février deux mille trois"},
      {"fr", Fr, "<h:mm>", DateTime::FromCivil(2003, 2, 1), "minuit"},
      {"fr", Us, "<h:mm am/pm>", k1505, "trois heures cinq de l'après-midi"},
      {"fr", Fr, "<h:mm a/p>", k1505, "quinze heures cinq"},
      {"fr-be", Fr, "<d/m/yyyy>", DateTime::FromCivil(1979, 7, 17),
       "dix-sept juillet mille neuf cent septante-neuf"},
      {"fr-be", Fr, "<d mmmm yyyy>", DateTime::FromCivil(1990, 7, 1),
       "premier juillet mille neuf cent nonante"},
      {"fr", Fr, "<d> à 15:05, le 20/01/2003", k1505,
       "vingt à quinze heures cinq, le vingt janvier deux mille trois"},
      {"fr", Fr, "<h:mm:ss>", At(15, 5, 20), "quinze heures, cinq minutes et vingt secondes"},
      {"fr", Fr, "<h:mm:ss>", At(15, 0, 20), "quinze heures et vingt secondes"},
      {"fr", Fr, "Il est <h\" h \"nn>, le <dddd d mmmm yyyy>.", At(9, 30),
       "Il est neuf heures trente, le lundi vingt janvier deux mille trois."},
      // "heure(s)" after a time said from its value is said once.
      {"fr", Fr, "Il est <h:mm> heures.", k1505, "Il est quinze heures cinq."},
      {"fr", Fr, "Il est <h:mm> heures.", At(12, 0), "Il est midi."},
      {"fr", Fr, "Il est <hh:mm> heure.", At(1, 0), "Il est une heure."},
      {"fr", Fr, "<h:mm> heureux", k1505, "quinze heures cinq heureux"},
  });
}

// "<h> heures": feminine, singular or plural, "heure(s)" once.
TEST(Words, FrenchHourTags) {
  // The hour is feminine ("vingt et une") and the noun agrees with it: singular for zero and one,
  // plural otherwise, whatever the typed word's number.
  ExpectAll({
      {"fr", Fr, "Il est <h> heures.", At(21, 0), "Il est vingt et une heures."},
      {"fr", Fr, "Il est <h> heures.", At(1, 0), "Il est une heure."},
      {"fr", Fr, "Il est <h> heure.", At(2, 0), "Il est deux heures."},
      {"fr", Fr, "Il est <hh> heures.", At(0, 0), "Il est zéro heure."},
      {"fr", Fr, "Il est <h> heures.", At(12, 0), "Il est douze heures."},
      {"fr", Fr, "<h>heures", At(15, 0), "quinze heures"},
      {"fr", Fr, "<h> h", At(15, 0), "quinze heures"},  // read as typed
      {"fr", Fr, "<h> heureux", At(15, 0), "quinze heureux"},
  });
}

// A date and then its time are joined by "à".
TEST(Words, FrenchDateThenTime) {
  // Both typed separators work the same way: a comma becomes "à", and a typed preposition such as
  // "vers" is kept instead of one being added.
  ExpectAll({
      {"fr", Fr, "<dddd d mmmm yyyy> <h:mm>", k1505,
       "lundi vingt janvier deux mille trois à quinze heures cinq"},
      {"fr-ch", Fr, "<c>", DateTime::FromCivil(1990, 7, 1, 21, 1),
       "premier juillet mille neuf cent nonante à vingt et une heures une"},
      {"fr", Fr, "<d mmmm>, <h:mm>", At(12, 0), "vingt janvier à midi"},
      {"fr", Fr, "<d mmmm> vers <h:mm>", At(12, 0), "vingt janvier vers midi"},
  });
}

// The empty string, partial and three-letter codes, a full language name and "zh" all get no words
// and return the expanded text as written.
TEST(Words, OtherLanguagesGetTheText) {
  for (const char* language : {"", "pt", "e", "english", "eng", "d", "fra", "zh"}) {
    EXPECT_EQ(Say({language, Us, kDefault, k0930, ""}), "It's 9:30 am on Saturday, 2/1/2003.")
        << language;
  }
}

// Each bad record is ignored, and the typed "9:30 am" is still read from the text.
TEST(Words, RecordsThatDoNotFitAreReadAsText) {
  const RegionalSettings us = Us();
  Sentence sentence;
  sentence.settings = &us;
  sentence.text = "at 9:30 am";
  const DateTime v = k0930;
  // Offset 3 and length 7 cover "9:30 am" in the text. Each bad record differs from that in one
  // field: a pattern that does not write that span, a length running past the end, a start past
  // the end, or a pattern that is not accepted.
  for (const TagWrite& bad :
       {TagWrite{3, 7, v, "h:mm"},         // writes something else
        TagWrite{3, 99, v, "h:mm am/pm"},  // beyond the end
        TagWrite{99, 0, v, "h:mm am/pm"}, TagWrite{3, 7, v, "d;d;d;d;d"}}) {  // a rejected pattern
    sentence.tags = {bad};
    EXPECT_EQ(Words(sentence, "en-us"), "at nine thirty AM") << bad.pattern;
  }
  // Two identical records over the same span must not make the time be said twice.
  sentence.tags = {{3, 7, v, "h:mm am/pm"}, {3, 7, v, "h:mm am/pm"}};  // overlapping
  EXPECT_EQ(Words(sentence, "en"), "at nine thirty AM");
  sentence.settings = nullptr;  // read as United States English
  EXPECT_EQ(Words(sentence, "en"), "at nine thirty AM");
}

using testing::RequireLocale;

// An hour and its minutes (and seconds) from tags of their own, joined by a
// colon, a point or the region's time separator, are said as the one tag
// that writes them together would be; a field of the clock alone is a number
// ("07" is "seven", never "zero seven"), the language's words where it
// spells numbers out. At 0:00, 7:05, 12:00 and 23:59.
TEST(Words, ClockFieldsFromTagsOfTheirOwn) {
  // alone gives the expected words for "<hh> <nn>" at each of the four moments. English keeps
  // numerals, but without the leading zero. Japanese gives each field its counter.
  const struct {
    const char* locale;
    const char* voice;
    const char* alone[4];  // "<hh> <nn>" at each moment
  } kLanguages[] = {
      {"en_US.UTF-8", "en-us", {"0 0", "7 5", "12 0", "23 59"}},
      {"de_DE.UTF-8",
       "de",
       {"null null", "sieben fünf", "zwölf null", "dreiundzwanzig neunundfünfzig"}},
      {"fr_FR.UTF-8", "fr", {"zéro zéro", "sept cinq", "douze zéro", "vingt-trois cinquante-neuf"}},
      {"es_ES.UTF-8",
       "es",
       {"cero cero", "siete cinco", "doce cero", "veintitrés cincuenta y nueve"}},
      {"ru_RU.UTF-8",
       "ru",
       {"ноль ноль", "семь пять", "двенадцать ноль", "двадцать три пятьдесят девять"}},
      {"fi_FI.UTF-8",
       "fi",
       {"nolla nolla", "seitsemän viisi", "kaksitoista nolla",
        "kaksikymmentäkolme viisikymmentäyhdeksän"}},
      {"mk_MK.UTF-8",
       "mk",
       {"нула нула", "седум пет", "дванаесет нула", "дваесет и три педесет и девет"}},
      {"ja_JP.UTF-8",
       "ja",
       {"れいじ れいふん", "しちじ ごふん", "じゅうにじ れいふん",
        "にじゅうさんじ ごじゅうきゅうふん"}},
  };
  // Two of the moments have nonzero seconds, so the joined patterns with seconds are compared on
  // more than whole minutes.
  const DateTime kMoments[] = {At(0, 0), At(7, 5, 9), At(12, 0), At(23, 59, 30)};
  // Each pair must be said alike. The last pair puts German and French typed words around the same
  // tags in one sentence.
  const struct {
    const char* apart;
    const char* together;
  } kJoined[] = {
      {"<hh>:<nn>", "<hh:nn>"},
      {"<h>.<nn>", "<h:nn>"},
      {"<hh>:<nn>:<ss>", "<hh:nn:ss>"},
      {"um <h>:<nn> Uhr, à <h>:<nn> heures", "um <h:nn> Uhr, à <h:nn> heures"},
  };
  // The same steps as Say, but the settings and the voice are passed directly instead of coming
  // from a Case.
  const auto say = [](const char* tmpl, const DateTime& moment, const RegionalSettings& rs,
                      const char* voice) {
    Sentence sentence;
    sentence.settings = &rs;
    sentence.text = modQuenvik::ExpandFormatTags(tmpl, moment, rs, &sentence.tags);
    return Words(sentence, voice);
  };
  for (const auto& l : kLanguages) {
    RequireLocale(l.locale);
    const RegionalSettings rs = RegionalSettings::FromLocale(l.locale);
    // m is an index rather than a range loop because it also selects alone[m] and labels failures.
    for (std::size_t m = 0; m < std::size(kMoments); ++m) {
      const DateTime& moment = kMoments[m];
      for (const auto& j : kJoined) {
        EXPECT_EQ(say(j.apart, moment, rs, l.voice), say(j.together, moment, rs, l.voice))
            << l.voice << " " << j.apart << " at " << m;
      }
      EXPECT_EQ(say("<hh> <nn>", moment, rs, l.voice), l.alone[m]) << l.voice << " at " << m;
    }
  }
  // A marker after them too, on the 12-hour clock; an hour on the 24-hour
  // clock before one stays apart from it.
  const RegionalSettings us = Us();
  // At 7:05 the hour fits the 12-hour clock, so the marker follows the time.
  EXPECT_EQ(say("<h>:<nn> <AM/PM>", At(7, 5), us, "en-us"), "seven oh five AM");
  // Hour 19 was written on the 24-hour clock, so it stays "nineteen" and the marker is said after
  // it separately.
  EXPECT_EQ(say("<h>:<nn> <AM/PM>", At(19, 5), us, "en-us"), "nineteen oh five PM");
  // A number before a word, set apart from it.
  EXPECT_EQ(say("<hh>h<nn>", At(7, 5), De(), "de"), "sieben Uhr fünf");
  // So are the words of the other languages, from Latin letters also where
  // a letter joins the next word (Hebrew).
  const struct {
    // Typed "h" and "min" directly after the numbers stay as letters, apart from the number words,
    // even in a right-to-left script.
    const char* locale;
    const char* voice;
    const char* said;
  } kApart[] = {
      {"es_ES.UTF-8", "es", "siete h cinco, cinco min"},
      {"ru_RU.UTF-8", "ru", "семь h пять, пять min"},
      {"he_IL.UTF-8", "he", "שבע h חמש, חמש min"},
  };
  for (const auto& a : kApart) {
    RequireLocale(a.locale);
    EXPECT_EQ(say("<hh>h<nn>, <n>min", At(7, 5), RegionalSettings::FromLocale(a.locale), a.voice),
              a.said);
  }
  // Records of spans beyond the text are read as text, as if there were none.
  Sentence sentence;
  sentence.settings = &us;
  sentence.text = "at 07:05";
  // The largest offset or length makes start plus length wrap around. Such records must be
  // rejected rather than read past the text.
  const std::size_t kFar = std::numeric_limits<std::size_t>::max();
  for (const TagWrite& bad : {TagWrite{3, kFar, At(7, 5), "hh"}, TagWrite{kFar, 2, At(7, 5), "hh"},
                              TagWrite{kFar, kFar, At(7, 5), "hh"}}) {
    // Each bad hour record is paired with a valid record for the minutes at offset 6. Together
    // they are read as if there were none, so "07:05" is said the way typed text is, "oh seven oh
    // five".
    sentence.tags = {bad, {6, 2, At(7, 5), "nn"}};
    EXPECT_EQ(Words(sentence, "en-us"), "at oh seven oh five");
  }
}

}  // namespace
}  // namespace quenvik::spoken
