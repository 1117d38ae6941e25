#include "dates/failure.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "fuzzers/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  static const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  try {
    const dates::DateTime v =
        dates::ParseDate(fuzzing::Text(data, size), us, std::chrono::year{2026});
    // Whatever is read must be a value that writes and reads back the same.
    const std::string text = dates::FormatDate(v, "yyyy-mm-dd hh:nn:ss", us);
    if (!(dates::ParseDate(text, us, std::chrono::year{2026}) == v)) __builtin_trap();
  } catch (const dates::DateError&) {
  }
  return 0;
}
