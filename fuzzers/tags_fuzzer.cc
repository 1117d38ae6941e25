#include <stdexcept>
#include <string>

#include "announce/announce.h"
#include "dates/failure.h"
#include "fuzzers/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  static const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const dates::DateTime value = fuzzing::TakeValue(data, size);
  const std::string tmpl(fuzzing::Text(data, size));
  try {
    (void)modQuenvik::ExpandFormatTags(tmpl, value, us);
  } catch (const dates::DateError&) {
  } catch (const std::length_error&) {
  }
  try {
    (void)modQuenvik::ExpandDifferenceTags(tmpl, value, dates::DateTime{});
  } catch (const dates::DateError&) {
  }
  return 0;
}
