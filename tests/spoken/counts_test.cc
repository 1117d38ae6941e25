#include "spoken/counts.h"

#include <gtest/gtest.h>

#include "announce/announce.h"
#include "dates/date_time.h"

namespace quenvik::spoken {
namespace {

using dates::DateTime;

const DateTime kFrom = DateTime::FromCivil(2026, 6, 13, 12, 0);

// The sentence `unt` builds for `tmpl` with one interval code counting
// `count`, its nouns agreed for a voice of `voice` in a region of `locale`.
Sentence Counted(const char* tmpl, long long count, const char* locale, const char* voice,
                 dates::RegionalSettings& rs) {
  rs = dates::RegionalSettings::UsEnglish();
  rs.cldr_locale = locale;
  Sentence s;
  s.settings = &rs;
  const DateTime to = DateTime::FromDays(
      std::chrono::sys_days(std::chrono::year{2026} / 6 / 13) + std::chrono::days(count * 7),
      12 * 3600);
  s.text = modQuenvik::ExpandDifferenceTags(tmpl, kFrom, to, rs, &s.counts);
  AgreeCounts(s, voice);
  return s;
}

// The noun after a count takes the form the count asks for, in the case the
// template wrote it in; the count's words take the noun's gender and case.
// (Every count here is of weeks, as `<w>` writes them.)
TEST(Counts, NounAndNumberAgree) {
  const struct {
    const char* locale;
    const char* voice;
    const char* tmpl;
    long long count;
    const char* text;   // printed
    const char* words;  // given to the voice
  } kCases[] = {
      {"en_US", "en-us", "<w> weeks to Christmas", 1, "1 week to Christmas", "1 week to Christmas"},
      {"en_US", "en-us", "<w> week to go", 3, "3 weeks to go", "3 weeks to go"},
      {"en_GB", "en-gb", "<w> Weeks", -1, "-1 Weeks", "-1 Weeks"},  // not a form: left
      {"de_DE", "de", "Noch <w> Wochen", 1, "Noch 1 Woche", "Noch eine Woche"},
      {"de_DE", "de", "Noch eine Woche", 1, "Noch eine Woche", "Noch eine Woche"},
      {"de_DE", "de", "In <w> Wochen", 1, "In 1 Woche", "In einer Woche"},
      {"de_DE", "de", "seit <w> Woche", 2, "seit 2 Wochen", "seit zwei Wochen"},
      {"fr_FR", "fr", "<w> semaines", 1, "1 semaine", "une semaine"},
      {"fr_FR", "fr", "<w> semaine", 0, "0 semaine", "zéro semaine"},
      {"fr_FR", "fr", "<w> semaine", -2, "-2 semaines", "moins deux semaines"},
      {"es_ES", "es", "<w> semanas para la fiesta", 1, "1 semana para la fiesta",
       "una semana para la fiesta"},
      {"es_ES", "es", "<w> semana", -1, "-1 semana", "menos una semana"},
      {"ru_RU", "ru", "<w> недель", 1, "1 неделя", "одна неделя"},
      {"ru_RU", "ru", "<w> недель", 2, "2 недели", "две недели"},
      {"ru_RU", "ru", "<w> неделя", 5, "5 недель", "пять недель"},
      {"ru_RU", "ru", "через <w> недель", 21, "через 21 неделю", "через двадцать одну неделю"},
      {"pt_BR", "pt-br", "<w> semana", 2, "2 semanas", "duas semanas"},
      {"ar_EG", "ar", "<w> أسابيع", 2, "أسبوعان", "أسبوعان"},
      {"zh_CN", "cmn", "<w>周", 2, "2周", "两周"},
      // The noun first where the data put it first, the sign before it.
      {"sw_KE", "sw", "<w> wiki zimebaki", 1, "wiki 1 zimebaki", "wiki 1 zimebaki"},
      {"sw_KE", "sw", "<w> wiki", -3, "kasoro wiki 3", "kasoro wiki 3"},
      // ICU's Slovak hundreds are wrong ("jednasto"): digits from 100 on.
      {"sk_SK", "sk", "<w> týždňov", 108, "108 týždňov", "108 týždňov"},
      {"sk_SK", "sk", "<w> týždňov", -108, "-108 týždňov", "mínus 108 týždňov"},
      {"zh_CN", "cmn", "<w>个苹果", 3, "3个苹果", "三个苹果"},
      // A voice in a region of another language (none on Windows): the
      // count in the voice's words, as its noun is.
      {"en_US", "es", "<w> semanas para la fiesta", 1, "1 semana para la fiesta",
       "una semana para la fiesta"},
      {"", "es-es", "<w> semana", 2, "2 semanas", "dos semanas"},
      {"de_DE", "ru", "<w> недель", 2, "2 недели", "две недели"},
  };
  for (const auto& c : kCases) {
    dates::RegionalSettings rs;
    const Sentence s = Counted(c.tmpl, c.count, c.locale, c.voice, rs);
    EXPECT_EQ(s.text, c.text) << c.voice << " " << c.tmpl << " " << c.count;
    EXPECT_EQ(Words(s, c.voice), c.words) << c.voice << " " << c.tmpl << " " << c.count;
  }
}

// A noun that only the relative times name ("dag", "dzień"): its gender is
// known only where the unit has no names of its own ("dygn"), not where they
// are another word ("doba").
TEST(Counts, NounsOfRelativeTimes) {
  const struct {
    const char* locale;
    const char* text;
    long long count;
    const char* agreed;
    const char* words;
  } kCases[] = {
      {"sv_SE", "1 dagar", 1, "1 dag", "en dag"},
      {"pl_PL", "-1 dni", -1, "-1 dzień", "minus jeden dzień"},
      {"pl_PL", "2 dni", 2, "2 dni", "dwa dni"},
  };
  for (const auto& c : kCases) {
    dates::RegionalSettings rs = dates::RegionalSettings::UsEnglish();
    rs.cldr_locale = c.locale;
    Sentence s;
    s.settings = &rs;
    s.text = c.text;
    s.counts = {{0, std::string_view(c.text).find(' '), c.count, {}, {}}};
    AgreeCounts(s, c.locale);
    EXPECT_EQ(s.text, c.agreed) << c.text;
    EXPECT_EQ(Words(s, c.locale), c.words) << c.text;
  }
}

TEST(Counts, GermanOneTakesTheCaseOfItsPreposition) {
  const struct {
    const char* before;
    const char* noun;
    const char* one;
  } kCases[] = {
      {"Noch", "Tag", "ein"},   {"In", "Minute", "einer"}, {"seit", "Tag", "einem"},
      {"vor", "Jahr", "einem"}, {"für", "Tag", "einen"},   {"für", "Jahr", "ein"},
      {"für", "Woche", "eine"}, {"um", "Stunde", "eine"},  {"nach", "Monat", "einem"},
      {"Noch", "Jahr", "ein"},  {"in", "", "eins"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GermanOne(c.noun, GermanCaseAfter(c.before)), c.one) << c.before << " " << c.noun;
  }
}

// Agreement moves what comes after it; a count with no noun of time after it
// stays as written.
TEST(Counts, TagsAfterAChangeMove) {
  dates::RegionalSettings rs = dates::RegionalSettings::UsEnglish();
  Sentence s;
  s.settings = &rs;
  s.text = "1 weeks, 2 weeks, 3 apples";
  s.counts = {{0, 1, 1, {}, {}}, {9, 1, 2, {}, {}}, {18, 1, 3, {}, {}}};
  s.tags = {{25, 1, kFrom, "d"}};
  AgreeCounts(s, "en");
  EXPECT_EQ(s.text, "1 week, 2 weeks, 3 apples");
  EXPECT_EQ(s.counts[1].begin, 8u);
  EXPECT_EQ(s.counts[2].begin, 17u);
  EXPECT_EQ(s.tags[0].begin, 24u);
}

// Large counts said as counts: English 1100 to 1999 not as years, French
// whole millions with "de" before their noun.
TEST(Counts, LargeCountsAsNumbers) {
  const struct {
    const char* voice;
    const char* text;
    long long count;  // written first in the text
    const char* words;
  } kCases[] = {
      {"en-us", "1926 years since", 1926, "one thousand nine hundred twenty-six years since"},
      {"en-gb", "-1100 days", -1100, "minus one thousand one hundred days"},
      {"en-us", "2026 years", 2026, "2026 years"},  // the voice says these as numbers
      {"fr", "1000000 minutes", 1000000, "un million de minutes"},
      {"fr", "2000000 années", 2000000, "deux millions d'années"},
      {"fr", "-1000000 heures", -1000000, "moins un million d'heures"},
      {"fr", "1000001 minutes", 1000001, "1000001 minutes"},
  };
  for (const auto& c : kCases) {
    dates::RegionalSettings rs = dates::RegionalSettings::UsEnglish();
    Sentence s;
    s.settings = &rs;
    s.text = c.text;
    s.counts = {{0, std::string_view(c.text).find(' '), c.count, {}, {}}};
    EXPECT_EQ(Words(s, c.voice), c.words) << c.text;
  }
  // Typed numbers are read as before: "in 1926" a year.
  dates::RegionalSettings rs = dates::RegionalSettings::UsEnglish();
  EXPECT_EQ(Words({"in 1926", {}, &rs}, "en-us"), "in nineteen twenty-six");
}

}  // namespace
}  // namespace quenvik::spoken
