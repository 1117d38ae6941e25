// Prints the words a voice of LANGUAGE is given for TEMPLATE written at the
// present moment, with the regional settings of the environment.
//   spoken_form en-us "It's <h:mm am/pm> on <dddd, m/d/yyyy>."
#include <cstdio>

#include "announce/announce.h"
#include "dates/clock.h"
#include "dates/regional.h"
#include "spoken/words.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  using namespace quenvik;
  const auto settings = dates::RegionalSettings::FromEnvironment();
  spoken::Sentence sentence;
  sentence.settings = &settings;
  try {
    sentence.text =
        modQuenvik::ExpandFormatTags(argv[2], dates::SystemClock().Now(), settings, &sentence.tags);
  } catch (const std::exception&) {
    return 1;
  }
  std::puts(spoken::Words(sentence, argv[1]).c_str());
  return 0;
}
