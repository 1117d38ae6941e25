// One call of the words step on a sentence of 110,000 characters, for
// counting instructions with callgrind:
//   valgrind --tool=callgrind --toggle-collect='quenvik::spoken::Words*'
//     build/release/benchmarks/words_cost de   (one line)
// The sentence mixes what tags write with times, dates, counts and
// abbreviations typed by hand, in the three languages that have words.
#include <cstdio>
#include <string>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "dates/regional.h"
#include "spoken/words.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using namespace quenvik;
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  constexpr const char* kPiece =
      "At <h:nn> on <dddd, d mmmm yyyy> (<ddd> <mmm>, <yyyy>) it was <ttttt>; "
      "typed 3:05 PM, 1/20/2003, Tue, Sept. 5, in 1984, 15:05 Uhr, 13.05 h, 9 Uhr 05, "
      "am 1. und 2. März, 2026-03-05, 15h05, 9 heures 05, 1er mars, 21 heures, -70 jours. ";
  std::string tmpl;
  while (tmpl.size() < 110000) tmpl += kPiece;
  spoken::Sentence sentence;
  sentence.settings = &kUs;
  sentence.text = modQuenvik::ExpandFormatTags(
      tmpl, dates::DateTime::FromCivil(2003, 1, 20, 10, 5, 7), kUs, &sentence.tags);
  const std::string words = spoken::Words(sentence, argv[1]);
  std::printf("%zu characters in, %zu out\n", sentence.text.size(), words.size());
  return 0;
}
