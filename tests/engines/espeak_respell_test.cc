/*
 * Checks RespellForEspeak against a table, where each row gives a voice language, the words given
 * and the respelling expected, and the loop compares the result with that respelling.
 */
#include "engines/espeak_respell.h"

#include <gtest/gtest.h>

namespace quenvik::engines {
namespace {

// The rows show that a region tag such as "de-de" or "fr-be" follows its language's rules. A
// hyphened or capitalised form ("sechsten-Tag", "Sechster") stays, and words of another language
// stay. An empty text or an empty language gives the input back.
TEST(RespellForEspeak, WholeWordsOfTheVoicesLanguage) {
  const struct {
    const char* language;
    const char* words;
    const char* respelt;
  } kCases[] = {
      {"de", "zweitausendsechsundzwanzig", "zweitausend sechsundzwanzig"},
      {"de", "zweitausend", "zweitausend"},
      {"de", "dreitausendfünf.", "dreitausend fünf."},
      {"de", "tausendsechsundsechzig", "tausend sechsundsechzig"},
      {"de", "neunzehnhundertneunzig", "neunzehnhundertneunzig"},
      {"de-de", "am sechsten Mai, der sechste, sechster", "am sexten Mai, der sexte, sexter"},
      {"de", "sechsundzwanzigster sechsten-Tag Sechster",
       "sechsundzwanzigster sechsten-Tag Sechster"},
      {"de", "", ""},
      {"fr", "vingt heures cinq", "vinte heures cinq"},
      {"fr-be", "Il est vingt heures.", "Il est vinte heures."},
      {"fr", "vingt et une heures, vingt heure", "vingt et une heures, vingt heure"},
      {"fr", "mille neuf cent quatre-vingt-onze", "mille neuf cent quatre-vingts onze"},
      {"fr", "quatre-vingt-deux, quatre-vingt-onzième, quatre-vingts",
       "quatre-vin-deux, quatre-vin-onzième, quatre-vingts"},
      {"fr", "quinze heures et vingt secondes, deux minutes et",
       "quinze heure et vingt secondes, deux minute et"},
      {"en-gb", "one AM, one AM. AMEN AM-", "one A.M., one A.M. AMEN AM-"},
      {"en", "nine AM", "nine A.M."},
      {"en", "zweitausendsechs vingt heures", "zweitausendsechs vingt heures"},
      {"", "sechster", "sechster"},
  };
  for (const auto& c : kCases) {
    // A failure names the language and the input words, so the row that broke can be found.
    EXPECT_EQ(RespellForEspeak(c.words, c.language), c.respelt) << c.language << ": " << c.words;
  }
}

}  // namespace
}  // namespace quenvik::engines
