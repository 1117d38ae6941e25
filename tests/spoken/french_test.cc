/*
 * Checks the spoken French forms of numbers, clock times, dates and hours in two ways: by calling
 * the direct functions with FrenchNumbers values that pick France or Belgium wording, and by
 * reading typed text through Words. Typed text goes through the Typed helper, which wraps the text
 * in a Sentence that carries US English regional settings, and the language tag (fr, fr-be, fr-ch)
 * then picks the wording. Each table pairs an input with the exact expected string. Every failure
 * message carries that input, so a broken row can be found without counting entries.
 */
#include "spoken/french.h"

#include <gtest/gtest.h>

#include "spoken/words.h"
#include "tests/support/time_value.h"

namespace quenvik::spoken {
namespace {

// Built with defaults, this gives the France wording: the expected words use soixante-dix for 70
// and quatre-vingt-dix for 90.
constexpr FrenchNumbers kFrance{};
// Built with true, the expected words switch 70 to septante and 90 to nonante, while 80 stays
// quatre-vingts.
constexpr FrenchNumbers kBelgium{true};

using testing::Time;

// The words a French voice is given for a typed text without tags.
std::string Typed(std::string_view text, std::string_view language = "fr") {
  // The Sentence keeps only the address of these settings, so they must outlive the Words call.
  // This local does, because the call returns inside its scope.
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  // The second member of the Sentence is left empty, so only the text, the settings and the
  // language string reach Words.
  return Words(Sentence{std::string(text), {}, &us}, language);
}

// The rows sit at the edges where the wording changes: 16 and 17, where compounds begin; et un in
// 21, 61 and 71; the plural s of 80 against 81; cent against cents for 200 and 201; and four-digit
// years.
TEST(French, Cardinals) {
  const struct {
    int n;
    const char* france;
    const char* belgium;
  } kCases[] = {
      {0, "zéro", "zéro"},
      {1, "un", "un"},
      {16, "seize", "seize"},
      {17, "dix-sept", "dix-sept"},
      {21, "vingt et un", "vingt et un"},
      {22, "vingt-deux", "vingt-deux"},
      {61, "soixante et un", "soixante et un"},
      {70, "soixante-dix", "septante"},
      {71, "soixante et onze", "septante et un"},
      {77, "soixante-dix-sept", "septante-sept"},
      {80, "quatre-vingts", "quatre-vingts"},
      {81, "quatre-vingt-un", "quatre-vingt-un"},
      {90, "quatre-vingt-dix", "nonante"},
      {91, "quatre-vingt-onze", "nonante et un"},
      {99, "quatre-vingt-dix-neuf", "nonante-neuf"},
      {100, "cent", "cent"},
      {101, "cent un", "cent un"},
      {200, "deux cents", "deux cents"},
      {201, "deux cent un", "deux cent un"},
      {1000, "mille", "mille"},
      {1980, "mille neuf cent quatre-vingts", "mille neuf cent quatre-vingts"},
      {1999, "mille neuf cent quatre-vingt-dix-neuf", "mille neuf cent nonante-neuf"},
      {2003, "deux mille trois", "deux mille trois"},
      {9999, "neuf mille neuf cent quatre-vingt-dix-neuf", "neuf mille neuf cent nonante-neuf"},
  };
  // Each number is checked in both variants, so one row shows where France and Belgium part, as at
  // 70, 71, 77, 90, 91, 99 and 1999.
  for (const auto& c : kCases) {
    EXPECT_EQ(FrenchCardinal(c.n, kFrance), c.france) << c.n;
    EXPECT_EQ(FrenchCardinal(c.n, kBelgium), c.belgium) << c.n;
  }
  // The third argument asks for the feminine form. Un turns into une, also inside vingt et une and
  // quatre-vingt-une, while 71 keeps onze because it has no un to change.
  EXPECT_EQ(FrenchCardinal(1, kFrance, true), "une");
  EXPECT_EQ(FrenchCardinal(21, kFrance, true), "vingt et une");
  EXPECT_EQ(FrenchCardinal(81, kFrance, true), "quatre-vingt-une");
  EXPECT_EQ(FrenchCardinal(71, kFrance, true), "soixante et onze");
}

// Times take three shapes: hour and minute, hour, minute and seconds, and the marker rows. Noon
// and midnight become midi and minuit unless seconds add words, and a minute of 1 follows the
// feminine une.
TEST(French, Times) {
  const struct {
    TimeValue time;
    const char* words;
  } kCases[] = {
      {Time(15, 5), "quinze heures cinq"},
      {Time(1, 0), "une heure"},
      {Time(1, 1), "une heure une"},
      {Time(21, 21), "vingt et une heures vingt et une"},
      {Time(15, 31), "quinze heures trente et une"},
      {Time(15, 41), "quinze heures quarante et une"},
      {Time(15, 51), "quinze heures cinquante et une"},
      {Time(12, 0), "midi"},
      {Time(0, 0), "minuit"},
      {Time(12, 15), "midi quinze"},
      {Time(0, 15), "minuit quinze"},
      // Seconds: the minutes and seconds with their words; 0 is not said.
      {Time(15, 5, 20), "quinze heures, cinq minutes et vingt secondes"},
      {Time(1, 1, 1), "une heure, une minute et une seconde"},
      {Time(15, 5, 41), "quinze heures, cinq minutes et quarante et une secondes"},
      {Time(21, 21, 21), "vingt et une heures, vingt et une minutes et vingt et une secondes"},
      {Time(15, 0, 20), "quinze heures et vingt secondes"},
      {Time(12, 0, 1), "midi et une seconde"},
      {Time(15, 5, 0), "quinze heures cinq"},
      // With a marker.
      {Time(1, 0, -1, true), "une heure du matin"},
      {Time(11, 59, -1, true), "onze heures cinquante-neuf du matin"},
      {Time(12, 0, -1, true), "midi"},
      {Time(12, 30, -1, true), "midi trente"},
      {Time(0, 0, -1, true), "minuit"},
      {Time(0, 5, 1, true), "minuit, cinq minutes et une seconde"},
      {Time(13, 0, -1, true), "une heure de l'après-midi"},
      {Time(17, 59, -1, true), "cinq heures cinquante-neuf de l'après-midi"},
      {Time(18, 0, -1, true), "six heures du soir"},
      {Time(23, 1, -1, true), "onze heures une du soir"},
  };
  for (const auto& c : kCases) {
    // The message prints hour, minute and marker, because the time value itself has no printable
    // form here.
    EXPECT_EQ(FrenchTime(c.time, kFrance), c.words)
        << c.time.hour << ":" << c.time.minute << (c.time.marker ? " marker" : "");
  }
}

// The fourth field decides whether the year is said, since the false row ends at premier février.
// Day 1 is read as premier, and only the Belgium row reads its year with septante.
TEST(French, Dates) {
  const struct {
    DateValue date;
    FrenchNumbers numbers;
    const char* words;
  } kCases[] = {
      {{2003, 2, 1, true}, kFrance, "premier février deux mille trois"},
      {{2003, 1, 20, true}, kFrance, "vingt janvier deux mille trois"},
      {{2003, 2, 1, false}, kFrance, "premier février"},
      {{2000, 2, 29, true}, kFrance, "vingt-neuf février deux mille"},
      {{1999, 12, 31, true},
       kFrance,
       "trente et un décembre mille neuf cent quatre-vingt-dix-neuf"},
      {{1979, 8, 21, true}, kBelgium, "vingt et un août mille neuf cent septante-neuf"},
  };
  // The expected words double as the failure message, since a date value cannot be streamed
  // directly.
  for (const auto& c : kCases) EXPECT_EQ(FrenchDate(c.date, c.numbers), c.words) << c.words;
}

// FrenchHour says the bare hour, so 0 gives zéro heure, while FrenchTime at 0:00 gives minuit.
TEST(French, Hours) {
  const struct {
    int hour;
    const char* words;
  } kCases[] = {
      {0, "zéro heure"},          {1, "une heure"},     {2, "deux heures"},
      {12, "douze heures"},       {20, "vingt heures"}, {21, "vingt et une heures"},
      {23, "vingt-trois heures"},
  };
  for (const auto& c : kCases) EXPECT_EQ(FrenchHour(c.hour, kFrance), c.words) << c.hour;
}

// Typed times accept h, H, a colon and blanks on either side of h. A two-digit year such as 03 is
// read as 2003. A date followed by a time gets à between them, whether or not the text already had
// à.
TEST(French, TypedTimesAndDates) {
  const struct {
    const char* text;
    const char* words;
  } kCases[] = {
      {"Il est 15h05.", "Il est quinze heures cinq."},
      {"15 h 05", "quinze heures cinq"},
      {"15H05", "quinze heures cinq"},
      {"15 h05", "quinze heures cinq"},
      {"15:05", "quinze heures cinq"},
      {"15h", "quinze heures"},
      {"de 9 h à 17 h.", "de neuf heures à dix-sept heures."},
      {"1h01", "une heure une"},
      {"21h21", "vingt et une heures vingt et une"},
      {"0h", "minuit"},
      {"12h00", "midi"},
      {"15:05:20", "quinze heures, cinq minutes et vingt secondes"},
      {"3h du matin", "trois heures du matin"},
      {"01/02/2003", "premier février deux mille trois"},
      {"1/2/03", "premier février deux mille trois"},
      {"20.01.2003", "vingt janvier deux mille trois"},
      {"1er février", "premier février"},
      {"le 1er Février 2003", "le premier février deux mille trois"},
      {"20 janvier 2003", "vingt janvier deux mille trois"},
      {"31 décembre", "trente et un décembre"},
      {"le 21 août 1990", "le vingt et un août mille neuf cent quatre-vingt-dix"},
      // A date and then its time.
      {"le 20/01/2003 15h05", "le vingt janvier deux mille trois à quinze heures cinq"},
      {"20/01/2003, 12:00", "vingt janvier deux mille trois à midi"},
      {"le 20/01/2003 à 15h05", "le vingt janvier deux mille trois à quinze heures cinq"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Typed(c.text), c.words) << c.text;
  // Only the language tag differs from the default call here, and it turns 1990 into mille neuf
  // cent nonante.
  EXPECT_EQ(Typed("le 21/08/1990", "fr-be"), "le vingt et un août mille neuf cent nonante");
}

// Counts agree with the feminine words they count and say their sign;
// ordinals, abbreviations and dates of the international standard are read.
TEST(French, TypedCountsOrdinalsAndAbbreviations) {
  // Each row holds a typed text and the exact words Words must return for it. The count words show
  // agreement: une heure against un jour, and 81 as quatre-vingt-une before semaines. The last row
  // keeps lun, mars, lune., 1,5, v2.0 and a long digit run as written.
  const struct {
    const char* text;
    const char* words;
  } kCases[] = {
      {"Encore -70 jours", "Encore moins soixante-dix jours"},
      {"-1 heure", "moins une heure"},
      {"1 heure, 21 heures, 31 minutes, 41 secondes, 1 semaine, 81 semaines",
       "une heure, vingt et une heures, trente et une minutes, quarante et une secondes, une "
       "semaine, quatre-vingt-une semaines"},
      {"1 jour, 21 jours, 15 hommes, 0 mai, 30 février",
       "un jour, vingt et un jours, quinze hommes, zéro mai, trente février"},
      {"80, 82, 89, 1982, 200000, 80000",
       "quatre-vingts, quatre-vingt-deux, quatre-vingt-neuf, mille neuf cent quatre-vingt-deux, "
       "deux cent mille, quatre-vingt mille"},
      {"15 heures", "quinze heures"},
      {"9 heures 05, 21 heures 30, 1 heure 01",
       "neuf heures cinq, vingt et une heures trente, une heure une"},
      {"1er, 1re, 1ère, 2e, 2ème, 5e, 9e, 21e, 80e, 100e",
       "premier, première, première, deuxième, deuxième, cinquième, neuvième, vingt et unième, "
       "quatre-vingtième, centième"},
      // "1e" as people also write it, and a range's dash.
      {"la 1e semaine, le 1e jour", "la première semaine, le premier jour"},
      {"9:00\u201318:30, 9h - 12h", "neuf heures à dix-huit heures trente, neuf heures à midi"},
      {"2026-03-05", "cinq mars deux mille vingt-six"},
      {"le 2026-03-01 à 9h05", "le premier mars deux mille vingt-six à neuf heures cinq"},
      {"lun. 5 févr. 2026, sam., janv., déc.",
       "lundi cinq février deux mille vingt-six, samedi, janvier, décembre"},
      {"lun, mars, lune., 1,5, v2.0, 0612345678", "lun, mars, lune., 1,5, v2.0, 0612345678"},
  };
  // Every row uses the default fr tag, so France wording applies throughout.
  for (const auto& c : kCases) EXPECT_EQ(Typed(c.text), c.words) << c.text;
  // The Swiss tag says huitante for 80 and nonante for 90.
  EXPECT_EQ(Typed("80, 81, 82, 91", "fr-ch"),
            "huitante, huitante et un, huitante-deux, nonante et un");
  // The Belgian tag keeps quatre-vingts for 80 but says nonante for 90, which matches the kBelgium
  // numbers above.
  EXPECT_EQ(Typed("80, 81, 82, 91", "fr-be"),
            "quatre-vingts, quatre-vingt-un, quatre-vingt-deux, nonante et un");
  // Times with a point: Swiss "14.30", and "13.05 h" everywhere.
  EXPECT_EQ(Typed("14.30, 13.05 h, 3.14, 01.02.2003", "fr-ch"),
            "quatorze heures trente, treize heures cinq, 3.14, premier février deux mille trois");
  // Under plain fr, 14.30 with no h stays as written, but 13.05 h is read. A third dotted field,
  // as in 14.30.5, leaves the text unchanged.
  EXPECT_EQ(Typed("14.30, 13.05 h, 14.30.5"), "14.30, treize heures cinq, 14.30.5");
}

// Numbers that are no complete time or date stay as written.
TEST(French, TypedNumbersThatAreNoTimeOrDate) {
  // Each entry fails one check: a one-digit minute (15h5), hour 24, minute 60, day 32, 29 February
  // in a year that is not a leap year, month 13, a short year of one digit, extra fields, a wrong
  // ordinal suffix, letters joined to the digits, a stray byte, and the empty string.
  for (const char* text :
       {"15h5", "24h", "15h60", "15:60", "01/02", "1,5", "3.14", "32/01/2003", "29/02/2003",
        "01/13/2003", "1/2/3", "2er mai", "20mai", "x15h05", "15hx", "", "h",
        "\xff"
        "1h",
        "1/2/2003/4"}) {
    // The whole text must come back unchanged, which also shows that no part of it was read as a
    // number.
    EXPECT_EQ(Typed(text), text);
  }
}

}  // namespace
}  // namespace quenvik::spoken
