#include "dates/failure.h"
#include "dates/format.h"
#include "fuzzers/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  static const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const dates::DateTime value = fuzzing::TakeValue(data, size);
  try {
    (void)dates::FormatDate(value, fuzzing::Text(data, size), us);
  } catch (const dates::DateError&) {
  }
  return 0;
}
