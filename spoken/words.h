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

// A sentence as it was built.
struct Sentence {
  std::string text;
  std::vector<TagWrite> tags;  // in order, none overlapping another
  // What the tags were written with, and how typed dates are read; null means
  // United States English.
  const dates::RegionalSettings* settings = nullptr;
};

// The words for a voice of `language` (a tag such as "en-us", "de", "fr-be"):
//   en, en-*   times and dates in words; dates made from a value in the
//              region's order; every voice but en-us says "two thousand and
//              three"; typed times and dates are read too
//   de, de-*   "fünfzehn Uhr fünf", "zwanzigster Januar zweitausenddrei"
//   fr, fr-*   "quinze heures cinq", "premier février deux mille trois"
// Any other language gets the text as it stands. A tag whose recorded span no
// longer holds what its pattern writes is read as text.
std::string Words(const Sentence& sentence, std::string_view language);

}  // namespace quenvik::spoken
