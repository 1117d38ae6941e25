/*
 * Checks the spoken German forms of times, hours, dates, ordinals, years and cardinals, both
 * through the direct functions and through Words on typed text with the de tag. A key part is
 * GermanEndingBefore. It looks at the text before a date and returns the ordinal ending (er, e or
 * en). Through an out parameter it also returns an article to insert when a weekday stands between
 * a preposition and the date. The typed cases show that rule working together with year wording,
 * time detection, abbreviations and ranges. All typed cases share the kUs settings.
 */
#include "spoken/german.h"

#include <gtest/gtest.h>

#include "spoken/words.h"
#include "tests/support/time_value.h"

namespace quenvik::spoken {
namespace {

using testing::Time;

// These settings live at namespace scope, so every Sentence that points at them stays valid. The
// weekday test copies them instead of changing them.
const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();

// The words a German voice is given for a typed text without tags.
std::string Typed(std::string_view text) {
  // The Sentence holds the address of kUs, which outlives the call. Its second member is left
  // empty.
  return Words(Sentence{std::string(text), {}, &kUs}, "de");
}

// Rows without a marker use the 24-hour hour with Uhr. The marker rows switch to the 12-hour hour
// and add a word for the part of the day, with each band tested at its first and last minute. For
// example, 0:30 gives zwölf Uhr dreißig nachts, and 13:01 gives ein Uhr eins mittags.
TEST(German, Times) {
  const struct {
    TimeValue time;
    const char* words;
  } kCases[] = {
      {Time(15, 5), "fünfzehn Uhr fünf"},
      {Time(15, 0), "fünfzehn Uhr"},
      {Time(1, 1), "ein Uhr eins"},
      {Time(21, 21), "einundzwanzig Uhr einundzwanzig"},
      {Time(0, 0), "null Uhr"},
      {Time(0, 59), "null Uhr neunundfünfzig"},
      {Time(12, 0), "zwölf Uhr"},
      {Time(23, 31), "dreiundzwanzig Uhr einunddreißig"},
      // Seconds: the minutes and seconds with their words; 0 is not said.
      {Time(15, 5, 20), "fünfzehn Uhr, fünf Minuten und zwanzig Sekunden"},
      {Time(1, 1, 1), "ein Uhr, eine Minute und eine Sekunde"},
      {Time(15, 21, 21), "fünfzehn Uhr, einundzwanzig Minuten und einundzwanzig Sekunden"},
      {Time(15, 0, 20), "fünfzehn Uhr und zwanzig Sekunden"},
      {Time(0, 0, 1), "null Uhr und eine Sekunde"},
      {Time(15, 5, 0), "fünfzehn Uhr fünf"},
      {Time(15, 0, 0), "fünfzehn Uhr"},
      // With a marker: the 12-hour hour and each part of the day at its edges.
      {Time(0, 30, -1, true), "zwölf Uhr dreißig nachts"},
      {Time(4, 59, -1, true), "vier Uhr neunundfünfzig nachts"},
      {Time(5, 0, -1, true), "fünf Uhr morgens"},
      {Time(9, 59, -1, true), "neun Uhr neunundfünfzig morgens"},
      {Time(10, 0, -1, true), "zehn Uhr vormittags"},
      {Time(11, 59, -1, true), "elf Uhr neunundfünfzig vormittags"},
      {Time(12, 0, -1, true), "zwölf Uhr mittags"},
      {Time(13, 1, -1, true), "ein Uhr eins mittags"},
      {Time(14, 0, -1, true), "zwei Uhr nachmittags"},
      {Time(17, 59, 1, true), "fünf Uhr, neunundfünfzig Minuten und eine Sekunde nachmittags"},
      {Time(18, 0, -1, true), "sechs Uhr abends"},
      {Time(21, 59, -1, true), "neun Uhr neunundfünfzig abends"},
      {Time(22, 0, -1, true), "zehn Uhr nachts"},
      {Time(23, 59, -1, true), "elf Uhr neunundfünfzig nachts"},
  };
  for (const auto& c : kCases) {
    // The message prints hour, minute and marker, since the time value itself is not streamed.
    EXPECT_EQ(GermanTime(c.time), c.words)
        << c.time.hour << ":" << c.time.minute << (c.time.marker ? " marker" : "");
  }
  // GermanHour says ein before Uhr, while GermanCardinal(1) below gives eins, so the two must not
  // be swapped.
  EXPECT_EQ(GermanHour(0), "null Uhr");
  EXPECT_EQ(GermanHour(1), "ein Uhr");
  EXPECT_EQ(GermanHour(13), "dreizehn Uhr");
  EXPECT_EQ(GermanHour(21), "einundzwanzig Uhr");
}

// With no word before it, the day is an ordinal ending in er. A false fourth field drops the year,
// as in erster Februar.
TEST(German, Dates) {
  const struct {
    DateValue date;
    const char* words;
  } kCases[] = {
      {{2003, 1, 20, true}, "zwanzigster Januar zweitausenddrei"},
      {{2003, 2, 1, false}, "erster Februar"},
      {{1999, 12, 31, true}, "einunddreißigster Dezember neunzehnhundertneunundneunzig"},
      {{2000, 2, 29, true}, "neunundzwanzigster Februar zweitausend"},
      {{2026, 3, 3, true}, "dritter März zweitausendsechsundzwanzig"},
      {{2026, 5, 7, false}, "siebter Mai"},
      {{2026, 8, 8, false}, "achter August"},
      {{2026, 10, 16, false}, "sechzehnter Oktober"},
      {{2026, 11, 21, false}, "einundzwanzigster November"},
      {{2026, 6, 30, false}, "dreißigster Juni"},
  };
  for (const auto& c : kCases) EXPECT_EQ(GermanDate(c.date), c.words) << c.words;
}

// Each number is checked with all three endings. The rows cover the stems that are not regular,
// erst, dritt, sieb and acht, and the switch from t to st at 20. For example, 19 gives neunzehnter
// and 20 gives zwanzigster.
TEST(German, OrdinalEndings) {
  const struct {
    int n;
    const char* er;
    const char* e;
    const char* en;
  } kCases[] = {
      {1, "erster", "erste", "ersten"},
      {2, "zweiter", "zweite", "zweiten"},
      {3, "dritter", "dritte", "dritten"},
      {6, "sechster", "sechste", "sechsten"},
      {7, "siebter", "siebte", "siebten"},
      {8, "achter", "achte", "achten"},
      {12, "zwölfter", "zwölfte", "zwölften"},
      {19, "neunzehnter", "neunzehnte", "neunzehnten"},
      {20, "zwanzigster", "zwanzigste", "zwanzigsten"},
      {21, "einundzwanzigster", "einundzwanzigste", "einundzwanzigsten"},
      {31, "einunddreißigster", "einunddreißigste", "einunddreißigsten"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GermanOrdinal(c.n, GermanEnding::kEr), c.er);
    EXPECT_EQ(GermanOrdinal(c.n, GermanEnding::kE), c.e);
    EXPECT_EQ(GermanOrdinal(c.n, GermanEnding::kEn), c.en);
  }
}

// The nearest word before the date, past blanks, commas and one weekday.
TEST(German, EndingFollowsTheWordBefore) {
  // Each row gives the text just before a date, the ending expected, and whether an article has to
  // be inserted.
  const struct {
    const char* before;
    GermanEnding ending;
    bool article_missing;
  } kCases[] = {
      {"", GermanEnding::kEr, false},
      {"Montag, ", GermanEnding::kEr, false},
      {"Heute ist ", GermanEnding::kEr, false},
      {"am ", GermanEnding::kEn, false},
      {"Am ", GermanEnding::kEn, false},
      {"im ", GermanEnding::kEn, false},
      {"vom ", GermanEnding::kEn, false},
      {"zum ", GermanEnding::kEn, false},
      {"beim ", GermanEnding::kEn, false},
      {"dem ", GermanEnding::kEn, false},
      {"Berlin, den ", GermanEnding::kEn, false},
      {"des ", GermanEnding::kEn, false},
      {"seit ", GermanEnding::kEn, false},
      {"ab ", GermanEnding::kEn, false},
      {"bis ", GermanEnding::kEn, false},
      {"der ", GermanEnding::kE, false},
      {"Die ", GermanEnding::kE, false},
      {"das ", GermanEnding::kE, false},
      {"am Montag, ", GermanEnding::kEn, true},
      {"am Mo., ", GermanEnding::kEn, true},
      {"seit Sonnabend ", GermanEnding::kEn, true},
      {"bis Freitag, ", GermanEnding::kEn, true},
      {"ab Donnerstag, ", GermanEnding::kEn, true},
      {"für Donnerstag, ", GermanEnding::kEn, true},  // "für Donnerstag, den fünften"
      {"für ", GermanEnding::kEn, true},
      {"dieser ", GermanEnding::kE, false},
      {"diese ", GermanEnding::kE, false},
      {"jeder ", GermanEnding::kE, false},
      {"diesem ", GermanEnding::kEn, false},
      {"diesen ", GermanEnding::kEn, false},
      {"jeden ", GermanEnding::kEn, false},
      {"am kommenden ", GermanEnding::kEn, false},
      {"der nächste ", GermanEnding::kE, false},
      {"Vom 1. bis ", GermanEnding::kEn, false},  // a bare ordinal's ending goes on
      {"Der 1. bis ", GermanEnding::kE, false},
      {"Am 5. und ", GermanEnding::kEn, false},
      {"die 5., ", GermanEnding::kE, false},
      {"vom 1.-", GermanEnding::kEn, false},
      {"Heute - ", GermanEnding::kEr, false},
      {"Heute 1. und ", GermanEnding::kEr, false},
      {"am Montag, dem ", GermanEnding::kEn, false},
      {"der Montag, ", GermanEnding::kE, false},
      {"am Montag, Dienstag, ", GermanEnding::kEr, false},  // one weekday only
      {"Dam ", GermanEnding::kEr, false},                   // whole words
      {"Zeit am,", GermanEnding::kEn, false},
      {"am. ", GermanEnding::kEr, false},
      {"Sonntag ", GermanEnding::kEr, false},
  };
  for (const auto& c : kCases) {
    // Starting from a non-empty value makes sure the function writes the out parameter on every
    // row. If it left the parameter alone, the rows that expect no article would still see it
    // non-empty and fail.
    std::string_view article = "?";
    EXPECT_EQ(GermanEndingBefore(c.before, kUs, article), c.ending) << "[" << c.before << "]";
    // A non-empty article means one must go before the date. The typed cases show its effect: am
    // Montag, 20. Januar becomes am Montag, dem zwanzigsten Januar.
    EXPECT_EQ(!article.empty(), c.article_missing) << "[" << c.before << "]";
  }
  // The weekday names of the regional settings count too.
  dates::RegionalSettings fr = kUs;
  // One weekday name is replaced by a French name, to show that the weekday skipped on the way
  // back comes from the regional settings and not from a fixed German list.
  fr.day_names[1] = "lundi";
  std::string_view article;
  EXPECT_EQ(GermanEndingBefore("am lundi, ", fr, article), GermanEnding::kEn);
  // The article comes back with its trailing blank, ready to go straight before the ordinal.
  EXPECT_EQ(article, "dem ");
}

// Years from 1100 to 1999 are read in hundreds, for example elfhundert and neunzehnhundertfünf.
// Years from 1000 to 1099 and from 2000 up are read in thousands. So 1100 gives elfhundert, 1000
// gives tausend and 2100 gives zweitausendeinhundert.
TEST(German, Years) {
  const struct {
    int year;
    const char* words;
  } kCases[] = {
      {1999, "neunzehnhundertneunundneunzig"},
      {1900, "neunzehnhundert"},
      {1905, "neunzehnhundertfünf"},
      {1901, "neunzehnhunderteins"},
      {1100, "elfhundert"},
      {1000, "tausend"},
      {1001, "tausendeins"},
      {1066, "tausendsechsundsechzig"},
      {1099, "tausendneunundneunzig"},
      {2000, "zweitausend"},
      {2003, "zweitausenddrei"},
      {2026, "zweitausendsechsundzwanzig"},
      {2099, "zweitausendneunundneunzig"},
      {2100, "zweitausendeinhundert"},
      {999, "neunhundertneunundneunzig"},
      {100, "hundert"},
      {9999, "neuntausendneunhundertneunundneunzig"},
  };
  for (const auto& c : kCases) EXPECT_EQ(GermanYear(c.year), c.words) << c.year;
  // As cardinals, the same digits are read in thousands. The typed case 1999 Tage gives
  // tausendneunhundertneunundneunzig, so the hundreds wording is kept for context that marks a
  // year.
  EXPECT_EQ(GermanCardinal(0), "null");
  EXPECT_EQ(GermanCardinal(1), "eins");
  EXPECT_EQ(GermanCardinal(101), "hunderteins");
  EXPECT_EQ(GermanCardinal(1001), "tausendeins");
}

// Dotted times need Uhr, as in 9.30 Uhr, while colon times stand alone. A date followed by a time
// gets um, but a time followed by a date gets nothing. The ending changes with the word before, so
// Am gives zwanzigsten and der gives zwanzigste.
TEST(German, TypedTimesAndDates) {
  const struct {
    const char* text;
    const char* words;
  } kCases[] = {
      {"Es ist 15:05 Uhr.", "Es ist fünfzehn Uhr fünf."},
      {"Es ist 15:05.", "Es ist fünfzehn Uhr fünf."},
      {"9.30 Uhr", "neun Uhr dreißig"},
      {"09:30Uhr", "neun Uhr dreißig"},
      {"0:00 Uhr", "null Uhr"},
      {"1:01", "ein Uhr eins"},
      {"21:21", "einundzwanzig Uhr einundzwanzig"},
      {"15:05:20 Uhr", "fünfzehn Uhr, fünf Minuten und zwanzig Sekunden"},
      {"15:00:00", "fünfzehn Uhr"},
      {"20.01.2003", "zwanzigster Januar zweitausenddrei"},
      {"20.1.03", "zwanzigster Januar zweitausenddrei"},
      {"20. Januar 2003", "zwanzigster Januar zweitausenddrei"},
      {"20.Januar", "zwanzigster Januar"},
      {"1.2.", "erster Februar"},
      {"29.2.", "neunundzwanzigster Februar"},
      {"29.02.2004", "neunundzwanzigster Februar zweitausendvier"},
      {"1. März 1066", "erster März tausendsechsundsechzig"},
      {"31.12.99", "einunddreißigster Dezember neunzehnhundertneunundneunzig"},
      // The ending follows the word before.
      {"Am 20. Januar", "Am zwanzigsten Januar"},
      {"Heute ist der 20. Januar 2003", "Heute ist der zwanzigste Januar zweitausenddrei"},
      {"Berlin, den 20.01.2003", "Berlin, den zwanzigsten Januar zweitausenddrei"},
      {"am Montag, 20. Januar", "am Montag, dem zwanzigsten Januar"},
      {"Montag, 20. Januar 2003", "Montag, zwanzigster Januar zweitausenddrei"},
      {"bis 1.2. und ab 3.4.", "bis ersten Februar und ab dritten April"},
      // A date and then its time.
      {"am 20.01.2003 15:05 Uhr", "am zwanzigsten Januar zweitausenddrei um fünfzehn Uhr fünf"},
      {"20.01.2003, 15:05", "zwanzigster Januar zweitausenddrei um fünfzehn Uhr fünf"},
      {"20.01.2003 um 15:05", "zwanzigster Januar zweitausenddrei um fünfzehn Uhr fünf"},
      {"15:05 20.01.2003", "fünfzehn Uhr fünf zwanzigster Januar zweitausenddrei"},
      {"Von 8:00 bis 17:30 Uhr.", "Von acht Uhr bis siebzehn Uhr dreißig."},
  };
  // Every row runs through Typed with the de tag and the kUs settings.
  for (const auto& c : kCases) EXPECT_EQ(Typed(c.text), c.words) << c.text;
}

// Counts before the words they count, their sign, years of their own, hours
// before "Uhr" or "h" with their minutes, ordinals in ranges and lists.
TEST(German, TypedCountsYearsHoursAndRanges) {
  // Each row holds a typed text and the exact words Words must return for it. Counts agree with
  // the noun after them, as in eine Woche against ein Tag, and a bare 1 gives eins. A bare ordinal
  // keeps the ending of the one before it across bis, und and a dash. An ISO date that cannot
  // exist, 2026-02-30, stays as written. Abbreviated days and months are spelled out only next to
  // a date.
  const struct {
    const char* text;
    const char* words;
  } kCases[] = {
      {"Noch -70 Tage", "Noch minus siebzig Tage"},
      {"1 Tag, 1 Woche, 1 Stunde, 1 Jahr, 1 Monat, 1 Minute, 1 Sekunde, 1",
       "ein Tag, eine Woche, eine Stunde, ein Jahr, ein Monat, eine Minute, eine Sekunde, eins"},
      {"101 Tage, 100, 1001, 2101, 121000",
       "hunderteins Tage, hundert, tausendeins, zweitausendeinhunderteins, "
       "hunderteinundzwanzigtausend"},
      {"im Jahr 1999, seit 1900, 2005",
       "im Jahr neunzehnhundertneunundneunzig, seit "
       "neunzehnhundert, zweitausendfünf"},
      {"Es war 1848.", "Es war achtzehnhundertachtundvierzig."},
      {"1999 Tage", "tausendneunhundertneunundneunzig Tage"},
      {"15 Uhr, 9 Uhr 05, 13.05 h, 13:05 h, 0 Uhr 30",
       "fünfzehn Uhr, neun Uhr fünf, dreizehn Uhr fünf, dreizehn Uhr fünf, null Uhr dreißig"},
      {"Vom 1. bis 5. März", "Vom ersten bis fünften März"},
      {"Am 5. und 6. März", "Am fünften und sechsten März"},
      {"Der 5., 6. oder 7. Mai", "Der fünfte, sechste oder siebte Mai"},
      {"vom 1.-5. März", "vom ersten-fünften März"},
      {"vom 1.\u20135. März", "vom ersten\u2013fünften März"},
      {"am 2026-03-05, 2026-02-30", "am fünften März zweitausendsechsundzwanzig, 2026-02-30"},
      {"20 Januar", "zwanzig Januar"},
      // "bis" takes the accusative; both days of "zwischen dem 1. und dem 3."
      {"bis Donnerstag, 5. März", "bis Donnerstag, den fünften März"},
      {"Am kommenden Montag, 9. März", "Am kommenden Montag, dem neunten März"},
      {"bis nächsten Montag, 9. März", "bis nächsten Montag, den neunten März"},
      {"Zwischen dem 1. und dem 3. Oktober", "Zwischen dem ersten und dem dritten Oktober"},
      // Abbreviations in full, Austria's names as written, days as ordinals.
      {"Am Mo., 5.1.", "Am Montag, dem fünften Januar"},
      {"Am 3. Feb., 3. Okt. 2026, 9. Sept.",
       "Am dritten Februar, dritter Oktober zweitausendsechsundzwanzig, neunter September"},
      {"Am 3. Feber, am 1. Jänner", "Am dritten Feber, am ersten Jänner"},
      {"So. Das war es, Feb.", "So. Das war es, Feb."},
      // 24:00 is the end of the day; a range's dash is "bis".
      {"24:00 Uhr", "vierundzwanzig Uhr"},
      {"9:00\u201318:30 Uhr", "neun Uhr bis achtzehn Uhr dreißig"},
      {"9:00 - 18:30", "neun Uhr bis achtzehn Uhr dreißig"},
  };
  // Every row runs through Typed with the de tag and the kUs settings.
  for (const auto& c : kCases) EXPECT_EQ(Typed(c.text), c.words) << c.text;
}

// Numbers that are no complete time or date stay as written.
TEST(German, TypedNumbersThatAreNoTimeOrDate) {
  // Each entry fails one check: a dotted time with no Uhr (9.30), a month or day out of range, 29
  // February in a year that is not a leap year, 24:01, minute 60, a one-digit minute, second 61,
  // too many fields, a three- or five-digit year, letters joined before the digits, an abbreviated
  // month with no dot, stray bytes, and the empty string.
  for (const char* text : {"9.30",        "3.14",    "1.2",         "1.5 Liter",   "20.13.2003",
                           "32.1.",       "30.2.",   "29.02.2003",  "2.0.0",       "2.1.0",
                           "24:01 Uhr",   "15:60",   "15:5",        "1:234",       "1.2.3",
                           "20.01.200",   "20. Jan", "x20.01.2003", "1.1.2003.5",  "12:30:61",
                           "15:05:07:09", "",        "Uhr",         "\xff 1.\xff", "20.01.20031"}) {
    // The whole text must come back unchanged, so no piece of these inputs may be turned into
    // words.
    EXPECT_EQ(Typed(text), text);
  }
}

}  // namespace
}  // namespace quenvik::spoken
