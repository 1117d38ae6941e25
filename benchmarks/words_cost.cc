// One call of the words step on a sentence of 110,000 characters, for
// counting instructions with callgrind:
//   valgrind --tool=callgrind --toggle-collect='quenvik::spoken::Words*'
//     build/release/benchmarks/words_cost de [mixed|tags|typed]   (one line)
// The sentence mixes what tags write with times, dates, counts and
// abbreviations typed by hand, in the three languages that have words.
#include <cstdio>
#include <string>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "dates/regional.h"
#include "spoken/words.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  using namespace quenvik;
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  // mixed (the default): tags and typed text of every kind the three
  // languages read; tags: times and dates written by tags; typed: typed
  // times and dates of the three languages.
  const std::string kind = argc == 3 ? argv[2] : "mixed";
  const char* piece =
      "At <h:nn> on <dddd, d mmmm yyyy> (<ddd> <mmm>, <yyyy>) it was <ttttt>; "
      "typed 3:05 PM, 1/20/2003, Tue, Sept. 5, in 1984, 15:05 Uhr, 13.05 h, 9 Uhr 05, "
      "am 1. und 2. März, 2026-03-05, 15h05, 9 heures 05, 1er mars, 21 heures, -70 jours. ";
  if (kind == "tags") piece = "at <h:nn> on <d/m/yyyy> ";
  if (kind == "typed") {
    piece =
        "It's 3:05 pm on Monday, 1/20/2003. Es ist 15:05 Uhr am Montag, dem 20.01.2003, bis 1.2. "
        "oder 3.14. Il est 15h05, le lundi 20/01/2003, et 1er février 15 h. ";
  }
  std::string tmpl;
  while (tmpl.size() < 110000) tmpl += piece;
  spoken::Sentence sentence;
  sentence.settings = &kUs;
  sentence.text = modQuenvik::ExpandFormatTags(
      tmpl, dates::DateTime::FromCivil(2003, 1, 20, 10, 5, 7), kUs, &sentence.tags);
  const std::string words = spoken::Words(sentence, argv[1]);
  std::printf("%zu characters in, %zu out\n", sentence.text.size(), words.size());
  return 0;
}
