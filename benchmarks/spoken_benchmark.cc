// Per-call cost of the words step: what a voice is given for a sentence.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "announce/announce.h"
#include "dates/date_time.h"
#include "dates/regional.h"
#include "spoken/words.h"

namespace {

using quenvik::dates::DateTime;
using quenvik::dates::RegionalSettings;

const RegionalSettings kUs = RegionalSettings::UsEnglish();
const DateTime kMoment = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);
constexpr const char* kLanguages[] = {"en-us", "en", "de", "fr", "pt"};

quenvik::spoken::Sentence Expanded(const std::string& tmpl) {
  quenvik::spoken::Sentence sentence;
  sentence.settings = &kUs;
  sentence.text = quenvik::modQuenvik::ExpandFormatTags(tmpl, kMoment, kUs, &sentence.tags);
  return sentence;
}

// The default sentence for each kind of voice.
void BM_WordsDefaultSentence(benchmark::State& state) {
  const char* language = kLanguages[state.range(0)];
  const auto sentence = Expanded(std::string(quenvik::modQuenvik::kDefaultTemplate));
  state.SetLabel(language);
  for (auto _ : state) benchmark::DoNotOptimize(quenvik::spoken::Words(sentence, language));
}
BENCHMARK(BM_WordsDefaultSentence)->DenseRange(0, std::size(kLanguages) - 1);

// A 100 000-character template of 10 000 tags, half of them times and dates,
// with typed text between them.
void BM_WordsLongSentence(benchmark::State& state) {
  std::string tmpl;
  for (int i = 0; i < 5000; ++i) tmpl += "at <h:nn> on <d/m/yyyy> ";
  const auto sentence = Expanded(tmpl);
  const char* language = kLanguages[state.range(0)];
  state.SetLabel(std::string(language) + ", " + std::to_string(sentence.text.size()) +
                 " characters");
  for (auto _ : state) benchmark::DoNotOptimize(quenvik::spoken::Words(sentence, language));
}
BENCHMARK(BM_WordsLongSentence)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// 20 000 hours, minutes and seconds from tags of their own, joined into times
// or alone.
void BM_WordsClockFieldsApart(benchmark::State& state) {
  std::string tmpl;
  for (int i = 0; i < 2500; ++i) tmpl += "at <hh>:<nn>:<ss>, <hh> <nn> <ss> ";
  const auto sentence = Expanded(tmpl);
  const char* language = kLanguages[state.range(0)];
  state.SetLabel(std::string(language) + ", " + std::to_string(sentence.text.size()) +
                 " characters");
  for (auto _ : state) benchmark::DoNotOptimize(quenvik::spoken::Words(sentence, language));
}
BENCHMARK(BM_WordsClockFieldsApart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Typed times and dates read by each kind of voice, on 100 000 characters.
void BM_WordsTypedText(benchmark::State& state) {
  constexpr const char* kTyped[][2] = {
      {"en-us", "It's 3:05 pm on Monday, 1/20/2003. "},
      {"de", "Es ist 15:05 Uhr am Montag, dem 20.01.2003, bis 1.2. oder 3.14. "},
      {"fr", "Il est 15h05, le lundi 20/01/2003, et 1er février 15 h. "},
  };
  const char* language = kTyped[state.range(0)][0];
  std::string text;
  while (text.size() < 100000) text += kTyped[state.range(0)][1];
  state.SetLabel(std::string(language) + ", " + std::to_string(text.size()) + " characters");
  const quenvik::spoken::Sentence typed{text, {}, &kUs};
  for (auto _ : state) benchmark::DoNotOptimize(quenvik::spoken::Words(typed, language));
}
BENCHMARK(BM_WordsTypedText)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
