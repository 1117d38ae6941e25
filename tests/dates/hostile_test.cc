// Any text at all goes into the date services: nothing but DateError may come
// out, and nothing may crash or hang.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dates/date_time.h"
#include "dates/diff.h"
#include "dates/failure.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "dates/regional.h"

namespace quenvik::dates {
namespace {

// Fixed settings and a fixed moment, so that only the text changes from call to call.
const RegionalSettings kUs = RegionalSettings::UsEnglish();
const DateTime kMoment = DateTime::FromCivil(2003, 1, 20, 15, 5, 7);

// Feeds the text to all three services, as a format pattern, as a date to parse and as a DateDiff
// code. Each DateError is swallowed, so any other exception fails the test, and a crash or hang
// stops it.
void Exercise(const std::string& text) {
  try {
    (void)FormatDate(kMoment, text, kUs);
  } catch (const DateError&) {
  }
  try {
    (void)ParseDate(text, kUs, std::chrono::year{2026});
  } catch (const DateError&) {
  }
  try {
    (void)DateDiff(text, kMoment, DateTime{});
  } catch (const DateError&) {
  }
}

TEST(Hostile, EveryByteValue) {
  // Each byte value is tried alone, three times over, after a valid date and before a pattern, so
  // it meets the start, middle and end of the input.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    Exercise(std::string(1, c));
    Exercise(std::string(3, c));
    Exercise("1/20/2003" + std::string(1, c));
    Exercise(std::string(1, c) + "d m y h:n");
  }
}

TEST(Hostile, InvalidUtf8AndNulBytes) {
  for (const std::string& s :
       {std::string("\xff\xfe"), std::string("\xc3"), std::string("\\\xe2\x82"),
        std::string("\xf0\x9f\x98"), std::string("\"\xc3"), std::string("Jan\xc3 1 2003")}) {
    Exercise(s);
  }
  // A NUL inside a pattern is copied as a literal between the two tokens and does not end the
  // pattern.
  EXPECT_EQ(FormatDate(kMoment, std::string("d\0m", 3), kUs), std::string("20\0"
                                                                          "1",
                                                                          4));
  // A NUL after an otherwise valid date makes the text unreadable, so the parser reads the full
  // length.
  EXPECT_THROW(ParseDate(std::string("1/20/2003\0", 10), kUs, std::chrono::year{2026}), DateError);
}

TEST(Hostile, HundredThousandCharacters) {
  constexpr std::size_t kLength = 100000;
  // Each unit is repeated to about 100000 characters; the units that open quotes, escapes,
  // sections or markers check that long runs still finish.
  for (std::string_view unit : {"d", "m", "y", "c", "\\", "\"", "am/pm", "0", "@", "<", ";", "h",
                                "1 ", "Jan ", ":", "/", " ", ",", "1"}) {
    std::string s;
    while (s.size() < kLength) s += unit;
    Exercise(s);
  }
  // A fixed seed, so the noise is the same bytes on every run.
  std::mt19937 random(20030120);
  std::string noise(kLength, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  Exercise(noise);
}

}  // namespace
}  // namespace quenvik::dates
