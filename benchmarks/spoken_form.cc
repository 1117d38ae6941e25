// Prints the words an English voice is given for the argument text.
#include <cstdio>

#include "dates/regional.h"
#include "engines/spoken_english.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto settings = quenvik::dates::RegionalSettings::FromEnvironment();
  std::puts(quenvik::engines::SpeakableEnglish(argv[1], settings).c_str());
  return 0;
}
