#include "dates/failure.h"
#include "dates/format.h"
#include "fuzzers/fuzz_input.h"

namespace {

// A region as Windows gives one: month names that change with a day and
// stand alone before it, and a long date that puts the month first.
quenvik::dates::RegionalSettings MonthsBeforeTheirDay() {
  auto s = quenvik::dates::RegionalSettings::UsEnglish();
  for (std::size_t i = 0; i < 12; ++i) {
    s.standalone_month_names[i] = s.month_names[i];
    s.month_names[i] = "de " + s.month_names[i];
  }
  s.long_date = "yyyy mmmm d, dddd";
  s.months_alone_before_day = true;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  static const dates::RegionalSettings regions[] = {dates::RegionalSettings::UsEnglish(),
                                                    MonthsBeforeTheirDay()};
  const dates::DateTime value = fuzzing::TakeValue(data, size);
  for (const dates::RegionalSettings& region : regions) {
    try {
      (void)dates::FormatDate(value, fuzzing::Text(data, size), region);
    } catch (const dates::DateError&) {
    }
  }
  return 0;
}
