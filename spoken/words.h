// The words a voice is given for a sentence. Where a tag wrote a complete
// time (an hour with its minutes) or a complete date (a day with its month),
// the words are made from the value the tag wrote, in the voice's language;
// the rest of the sentence is read as text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dates/date_time.h"
#include "dates/regional.h"

namespace quenvik::spoken {

// The bytes [begin, begin + length) of a sentence are `value` written by
// `pattern`.
struct TagWrite {
  std::size_t begin = 0;
  std::size_t length = 0;
  dates::DateTime value;
  std::string pattern;
};

// The bytes [begin, begin + length) of a sentence are the count `value` that
// a tag of intervals wrote ("<d>"), in digits; once the noun after it agrees
// with it (spoken/counts.h), what that noun asks of the count's words.
struct CountWrite {
  std::size_t begin = 0;
  std::size_t length = 0;  // 0: the noun's form holds the number ("يومان")
  long long value = 0;
  std::string gender;            // of the noun: "masculine", "feminine", ...; empty if unknown
  std::string grammatical_case;  // of the noun: empty for the nominative, else "dative", ...
  std::string unit = {};         // the unit of time the noun names ("day"); empty: none
};

// A sentence as it was built.
struct Sentence {
  std::string text;
  std::vector<TagWrite> tags;  // in order, none overlapping another
  // What the tags were written with, and how typed dates are read; null means
  // United States English.
  const dates::RegionalSettings* settings = nullptr;
  std::vector<CountWrite> counts = {};  // in order, none overlapping another or a tag
};

// The words for a voice of `language` (a tag such as "en-us", "de", "fr-be"):
//   en, en-*   "three oh five PM", "one o'clock" up to "twelve o'clock",
//              "twelve oh five" (0:05), "midnight"; dates in the region's
//              order (month first in Canada); every voice but en-us says "two
//              thousand and three"; a date and then its time joined by ", at ";
//              a year alone said as a year, an abbreviated weekday or month
//              (a tag's alone, or typed before a date) in full
//   de, de-*   "fünfzehn Uhr fünf"; the ordinal's ending as the article,
//              preposition, "dieser", "jeden" or adjective before the date
//              asks: "am zwanzigsten Januar", "der zwanzigste", else
//              "zwanzigster", and in ranges "vom ersten bis fünften März";
//              "<h> Uhr" is "ein Uhr", "<h> Uhr <nn>" "neun Uhr fünf"; months
//              as a German region writes them ("Jänner"); counts in words
//              ("ein Tag", "eine Woche", "hunderteins", "minus siebzig")
//   fr, fr-*   "quinze heures cinq", "premier février deux mille trois";
//              "<h> heures" is "une heure", "vingt et une heures", "<h> heures
//              <nn>" "neuf heures cinq"; a date and then its time joined by
//              " à "; counts in words, feminine before feminine nouns ("moins
//              soixante-dix"); "1re", "2e" as ordinals; "lun.", "févr." in
//              full; Belgium "septante", "nonante", Switzerland also
//              "huitante"
// Times and dates typed into the text are read like those the tags wrote
// ("15:05 Uhr", "20.01.2003", "15h05", "01/02/2003", "Jan 20, 2003",
// "2026-03-05"); other whole numbers are German and French counts, and a
// number that is none of these stays as written ("3.14"). "Uhr" and
// "heure(s)" typed right after a time are said once. Any other language gets
// the words of CldrWords (spoken/cldr_language.h). A tag whose recorded span no longer holds what
// its pattern writes is read as text.
std::string Words(const Sentence& sentence, std::string_view language);

// Whether a voice of `language` speaks `base`: the tag is `base` itself or
// `base` with a sub-tag ("de", "de-at"), ASCII case ignored.
bool IsLanguage(std::string_view language, std::string_view base);

}  // namespace quenvik::spoken
