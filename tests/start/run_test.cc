#include "start/run.h"

#include <gtest/gtest.h>

#include "tests/support/recording_engine.h"

namespace quenvik::modMain {
namespace {

TEST(JoinArguments, RebuildsOneText) {
  const struct {
    std::vector<std::string> arguments;
    const char* text;
  } kCases[] = {
      {{}, ""},
      {{"now"}, "now"},
      {{"now", "It's <h:mm>"}, "now \"It's <h:mm>\""},
      {{"until", "<d> days", "12/25/2026"}, "until \"<d> days\" \"12/25/2026\""},
      {{"cus \"<dddd>\" \"1/20/2003\""}, "cus \"<dddd>\" \"1/20/2003\""},
      {{"now", ""}, "now \"\""},
      {{"now", "say \"hi\""}, "now say \"hi\""},  // holds a quote: as typed
      {{"cus", "<d> \xc3\xa9t\xc3\xa9", "1/20/2003"},
       "cus \"<d> \xc3\xa9t\xc3\xa9\" \"1/20/2003\""},
      {{"  now", "a  b"}, "  now \"a  b\""},
  };
  for (const auto& c : kCases) EXPECT_EQ(JoinArguments(c.arguments), c.text);
}

TEST(Main, ExitStatusesAndOneSentence) {
  const dates::FixedClock clock(dates::DateTime::FromCivil(2003, 1, 20, 15, 5));
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const struct {
    const char* text;
    bool fail_create, fail_speak;
    int status;
  } kCases[] = {
      {"", false, false, kSpoken},           {"abo", false, false, kSpoken},
      {"bad", false, false, kFailureSpoken}, {"", true, false, kNothingSpoken},
      {"bad", false, true, kNothingSpoken},
  };
  for (const auto& c : kCases) {
    auto r = std::make_shared<testing::Recording>();
    r->fail_create = c.fail_create;
    r->fail_speak = c.fail_speak;
    const std::string text = c.text;
    EXPECT_EQ(Main(text, {clock, us, testing::RecordingFactory(r), ""}), c.status) << c.text;
    EXPECT_EQ(text, c.text);  // the caller's text is untouched
    EXPECT_EQ(r->spoken.size(), c.fail_create || c.fail_speak ? 0u : 1u);
  }
}

}  // namespace
}  // namespace quenvik::modMain
