#include "dates/failure.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "fuzzers/fuzz_input.h"

namespace {

// A region unlike the US one: year-day-month with a final point, the marker
// before a 24-hour time, a month name that changes with a day (and stands
// alone before it), words between the fields of its long date, a day and
// month of its own, and an era.
quenvik::dates::RegionalSettings Unusual() {
  auto s = quenvik::dates::RegionalSettings::UsEnglish();
  s.date_separator = ". ";
  s.time_separator = ".";
  s.short_date = "yyyy/dd/mm\\.";
  s.long_time = "AMPM hh:nn:ss";
  s.time_clock = quenvik::dates::HourClock::kTwentyFourHour;
  s.am = "vorm.";
  s.pm = "nachm.";
  s.month_names[0] = "januara";
  s.standalone_month_names[0] = "januar";
  s.long_date = "dddd, \"den\" d mmmm yyyy \"g.\"";
  s.order = quenvik::dates::DateOrder::kYearDayMonth;
  s.months_alone_before_day = true;
  s.month_day = "\"den\" d mmmm";
  s.eras = {"A.D."};
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  static const dates::RegionalSettings regions[] = {dates::RegionalSettings::UsEnglish(),
                                                    Unusual()};
  for (const dates::RegionalSettings& region : regions) {
    try {
      const dates::DateTime v =
          dates::ParseDate(fuzzing::Text(data, size), region, std::chrono::year{2026});
      // Whatever is read must be a value that writes and reads back the same:
      // as year-month-day with a blank or a T before the time (in every
      // region, year-day-month too, where the year has four digits), and in
      // the region's own general and long date.
      if (v.year() >= 1000 || region.order != dates::DateOrder::kYearDayMonth) {
        for (const char* iso : {"yyyy-mm-dd hh:nn:ss", "yyyy-mm-dd\\Thh:nn:ss"}) {
          const std::string text = dates::FormatDate(v, iso, region);
          if (!(dates::ParseDate(text, region, std::chrono::year{2026}) == v)) __builtin_trap();
        }
      }
      const std::string general = dates::FormatDate(v, "c", region);
      if (!(dates::ParseDate(general, region, std::chrono::year{2026}) == v)) __builtin_trap();
      const std::string long_date = dates::FormatDate(v, "dddddd", region);
      if (!(dates::ParseDate(long_date, region, std::chrono::year{2026}).day() == v.day())) {
        __builtin_trap();
      }
    } catch (const dates::DateError&) {
    }
  }
  return 0;
}
