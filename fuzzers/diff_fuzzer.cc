/*
 * Checks that DateDiff and RealTimeDateDiff are antisymmetric: swapping the two dates must negate
 * the result for every interval code the bytes spell.
 */
#include "dates/diff.h"
#include "dates/failure.h"
#include "fuzzers/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  const dates::DateTime a = fuzzing::TakeValue(data, size);
  const dates::DateTime b = fuzzing::TakeValue(data, size);
  // Codes or values that are refused throw DateError, which is ignored; only a sign mismatch
  // traps.
  try {
    const std::string_view code = fuzzing::Text(data, size);
    if (dates::DateDiff(code, a, b) != -dates::DateDiff(code, b, a)) __builtin_trap();
    // Real time: the clock's changes are whole hours in the zones tried.
    if (dates::RealTimeDateDiff(code, a, b) != -dates::RealTimeDateDiff(code, b, a)) {
      __builtin_trap();
    }
  } catch (const dates::DateError&) {
  }
  return 0;
}
