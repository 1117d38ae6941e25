// Checks both tag expanders against the loop written the simplest way (find
// the first "<", the first ">" after it, replace, search the whole text
// again), and what the format expander records of each tag; then makes the
// words of the sentence for each kind of voice, also voices of languages
// whose words come from the CLDR data.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "announce/announce.h"
#include "dates/diff.h"
#include "dates/failure.h"
#include "dates/format.h"
#include "fuzzers/fuzz_input.h"
#include "spoken/words.h"

namespace {

using namespace quenvik;

struct Reference {
  std::string text;
  std::vector<spoken::TagWrite> written;
};

// Work allowed to the reference, well below the expanders' own limit: a
// template it does not finish is not compared.
constexpr std::size_t kReferenceWork = std::size_t{1} << 20;

template <typename Replace>
std::optional<Reference> Expand(std::string t, const dates::DateTime& value, Replace replace) {
  Reference out;
  std::size_t work = 0;
  for (;;) {
    const std::size_t p = t.find('<');
    if (p == std::string::npos) break;
    const std::size_t q = t.find('>', p + 1);
    if (q == std::string::npos) break;
    const std::string content = t.substr(p + 1, q - p - 1);
    const std::string r = replace(content);
    work += r.size() + content.size();
    if (work > kReferenceWork) return std::nullopt;
    // Nothing before the first "<" changes again, so a replacement without
    // "<" stays where it is.
    if (!r.empty() && r.find('<') == std::string::npos)
      out.written.push_back({p, r.size(), value, content});
    t = t.substr(0, p) + r + t.substr(q + 1);
  }
  out.text = std::move(t);
  return out;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckFormat(const std::string& tmpl, const dates::DateTime& value,
                 const dates::RegionalSettings& settings) {
  std::optional<Reference> want;
  bool rejected = false;
  try {
    want = Expand(tmpl, value, [&](const std::string& pattern) {
      return dates::FormatDate(value, pattern, settings);
    });
  } catch (const dates::DateError&) {
    rejected = true;
  }
  spoken::Sentence got;
  got.settings = &settings;
  try {
    got.text = modQuenvik::ExpandFormatTags(tmpl, value, settings, &got.tags);
  } catch (const dates::DateError&) {
    Check(rejected);
    return;
  } catch (const std::length_error&) {
    Check(!want.has_value() && !rejected);
    return;
  }
  Check(!rejected);
  if (want) {
    Check(got.text == want->text);
    Check(got.tags.size() == want->written.size());
    for (std::size_t i = 0; i < got.tags.size(); ++i) {
      Check(got.tags[i].begin == want->written[i].begin);
      Check(got.tags[i].length == want->written[i].length);
      Check(got.tags[i].pattern == want->written[i].pattern);
    }
  }
  Check(spoken::Words(got, "") == got.text);
  for (const char* language : {"en-us", "en", "de", "fr", "fr-be", "fr-ch", "es", "pl", "ja", "ru",
                               "lt", "ky", "uz", "te", "yue"}) {
    (void)spoken::Words(got, language);
  }
}

void CheckDifference(const std::string& tmpl, const dates::DateTime& first,
                     const dates::DateTime& second, const dates::RegionalSettings& settings) {
  std::optional<Reference> want;
  bool rejected = false;
  try {
    want = Expand(tmpl, first, [&](const std::string& code) {
      return std::to_string(dates::DateDiff(code, first, second, settings.first_day_of_week));
    });
  } catch (const dates::DateError&) {
    rejected = true;
  }
  try {
    const std::string got = modQuenvik::ExpandDifferenceTags(tmpl, first, second, settings);
    Check(!rejected);
    if (want) Check(got == want->text);
  } catch (const dates::DateError&) {
    Check(rejected);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  static const dates::RegionalSettings day_first = [] {
    dates::RegionalSettings s = dates::RegionalSettings::UsEnglish();
    s.date_separator = ".";
    s.short_date = "dd.mm.yyyy";
    s.long_date = "dddd, d. mmmm yyyy";
    s.long_time = "hh:nn:ss";
    s.order = dates::DateOrder::kDayMonthYear;
    s.first_day_of_week = 2;
    return s;
  }();
  const dates::DateTime value = fuzzing::TakeValue(data, size);
  const std::string tmpl(fuzzing::Text(data, size));
  CheckFormat(tmpl, value, us);
  CheckFormat(tmpl, value, day_first);
  // Spanish words from the CLDR data and ICU's spell-out, Polish ordinals of
  // our own, Uzbek numbers of our own, Telugu markers before the hour and
  // Cantonese months in words.
  for (const char* locale :
       {"es_ES.UTF-8", "pl_PL.UTF-8", "uz_UZ.UTF-8", "te_IN.UTF-8", "yue_HK.UTF-8"}) {
    dates::RegionalSettings s = day_first;
    s.cldr_locale = locale;
    CheckFormat(tmpl, value, s);
  }
  CheckDifference(tmpl, value, dates::DateTime{}, us);
  CheckDifference(tmpl, value, dates::DateTime{}, day_first);
  return 0;
}
