// Per-call cost of writing by pattern, reading dates, and tag expansion.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "dates/regional.h"

namespace {

using quenvik::dates::DateTime;
using quenvik::dates::RegionalSettings;

// One set of US English regional settings, built once and shared by every case, so none of them
// times its construction.
const RegionalSettings kUs = RegionalSettings::UsEnglish();
// A fixed moment, so each run formats the same value and timings can be compared.
const DateTime kMoment = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);

// Each entry is one benchmark case, picked by its index; the list holds an empty pattern and
// patterns that are not plain date fields.
constexpr std::array<const char*, 10> kPatterns = {
    "h:mm am/pm", "dddd, m/d/yyyy", "",         "long date",     "hh:nn:ss AM/PM",
    "ww w q y",   "dddddd ttttt",   "#,##0.00", "\"Day\" \\d d", ">@@@@@@@@@@@@",
};

// The last text cannot be read as a date, so that case times the failing path.
constexpr std::array<const char*, 8> kTexts = {
    "1/20/2003",       "2003-01-20 15:05:07",       "Jan 20, 2003", "3:05 PM",
    "20 January 2003", "Tuesday, January 06, 1998", "06-Jan-98",    "not a date",
};

void BM_Format(benchmark::State& state) {
  const char* pattern = kPatterns[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(pattern);
  for (auto _ : state) benchmark::DoNotOptimize(quenvik::dates::FormatDate(kMoment, pattern, kUs));
}
// DenseRange runs one case for every index of kPatterns, from 0 to its last.
BENCHMARK(BM_Format)->DenseRange(0, kPatterns.size() - 1);

void BM_Parse(benchmark::State& state) {
  const char* text = kTexts[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(text);
  for (auto _ : state) {
    try {
      // 2026 is the year passed to ParseDate; a text that throws is caught, so the failing parse
      // is timed too.
      benchmark::DoNotOptimize(quenvik::dates::ParseDate(text, kUs, std::chrono::year{2026}));
    } catch (const std::exception&) {
    }
  }
}
BENCHMARK(BM_Parse)->DenseRange(0, kTexts.size() - 1);

// A 100 000-character template holding 10 000 tags.
void BM_ExpandLongTemplate(benchmark::State& state) {
  // Built once, outside the timed loop: ten characters times 10000 tags gives 100 000 characters.
  std::string tmpl;
  for (int i = 0; i < 10000; ++i) tmpl += "at <h:nn> ";
  state.SetLabel(std::to_string(tmpl.size()) + " characters, 10000 tags");
  for (auto _ : state) {
    benchmark::DoNotOptimize(quenvik::modQuenvik::ExpandFormatTags(tmpl, kMoment, kUs));
  }
}
BENCHMARK(BM_ExpandLongTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
