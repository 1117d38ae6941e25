#include "start/answers.h"

#include <gtest/gtest.h>

#include "start/command_line.h"

namespace quenvik::modMain {
namespace {

TEST(VoiceLine, ThreeFieldsOnOneLine) {
  EXPECT_EQ(VoiceLine("Microsoft Zira Desktop - English (United States)", "en-us", true),
            "Microsoft Zira Desktop - English (United States)\ten-us\tdefault");
  EXPECT_EQ(VoiceLine("Anna", "en-us", false), "Anna\ten-us");
  EXPECT_EQ(VoiceLine("Hedda", "", false), "Hedda\t");  // the voice names no language
  // A tab or line end inside a name would make another field or line.
  EXPECT_EQ(VoiceLine("a\tb\nc\x7f", "x\ry", false), "a?b?c?\tx?y");
  EXPECT_EQ(VoiceLine("M\xc3\xa4rta", "sv-se", false), "M\xc3\xa4rta\tsv-se");
}

// Escaped as on every platform: nothing in a quoted value breaks the line,
// moves the cursor or turns the text around.
TEST(ReportLine, NamedAndOneLine) {
  EXPECT_EQ(ReportLine("no voice list"), "quenvik: no voice list");
  EXPECT_EQ(ReportLine("QUENVIK_VOICE \"a\nb\x1b\""), "quenvik: QUENVIK_VOICE \"a\\x0ab\\x1b\"");
  EXPECT_EQ(ReportLine("\"\xe2\x80\xae"
                       "Anna\xff\""),
            "quenvik: \"\\u202eAnna\\xff\"");
}

TEST(OptionOf, WholeWordsOnly) {
  const struct {
    const char* text;
    Option option;
  } kCases[] = {
      {"--help", Option::kHelp},
      {"--version", Option::kVersion},
      {"--voices", Option::kVoices},
      {"--voices \t ", Option::kVoices},  // a shell or shortcut may leave blanks
      {"", Option::kNone},
      {"--Help", Option::kNone},
      {"\"--help\"", Option::kNone},
      {"--help now", Option::kNone},
      {"--helpful", Option::kNone},
      {"--voices\n", Option::kNone},
      {"now \"<h:mm>\"", Option::kNone},
  };
  for (const auto& c : kCases) EXPECT_EQ(OptionOf(c.text), c.option) << c.text;
}

}  // namespace
}  // namespace quenvik::modMain
