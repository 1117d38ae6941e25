#include "text/shown_text.h"

#include <gtest/gtest.h>

namespace quenvik::text {
namespace {

TEST(EscapedLine, KeepsTextAndEscapesWhatCouldDisturbTheLine) {
  const struct {
    const char* label;
    std::string in;
    std::string out;
  } kCases[] = {
      {"plain and accented text", "été – 3:05 \"x\"", "été – 3:05 \"x\""},
      {"C0 and DEL", "a\nb\x1b[2J\x7f", "a\\x0ab\\x1b[2J\\x7f"},
      {"C1 as a character",
       "\xc2\x9b"
       "1m",
       "\\u009b1m"},
      {"a lone C1 byte",
       "\x9b"
       "1m",
       "\\x9b1m"},
      {"bidi overrides and isolates",
       "a\xe2\x80\xae"
       "b\xe2\x81\xa6"
       "c\xe2\x81\xa9",
       "a\\u202eb\\u2066c\\u2069"},
      {"every other bidi control and the separators",
       "\xd8\x9c"
       "a\xe2\x80\x8e"
       "b\xe2\x80\x8f"
       "c\xe2\x80\xa8"
       "d\xe2\x80\xa9",
       "\\u061ca\\u200eb\\u200fc\\u2028d\\u2029"},
      {"other format characters stay",
       "a\xe2\x80\x8b"
       "b",
       "a\xe2\x80\x8b"
       "b"},
      {"overlong, surrogate, past U+10FFFF", "\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80",
       "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80"},
      {"cut sequence at the end", "ok\xe2\x80", "ok\\xe2\\x80"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& c : kCases) EXPECT_EQ(EscapedLine(c.in), c.out) << c.label;
}

// A CR LF pair counts as one break, so it gives one blank, while two separate newlines give two. A
// tab is escaped here, not folded.
TEST(OneLine, FoldsLineBreaksAndEscapesControls) {
  const struct {
    const char* label;
    std::string in;
    std::string out;
  } kCases[] = {
      {"plain text, right-to-left marks included",
       "été 3:05 \xe2\x80\x8f"
       "x",
       "été 3:05 \xe2\x80\x8f"
       "x"},
      {"line breaks, one blank each", "a\nb\r\nc\rd\ve\ff", "a b c d e f"},
      {"two line breaks, two blanks", "a\n\nb", "a  b"},
      {"NEL and the Unicode separators",
       "a\xc2\x85"
       "b\xe2\x80\xa8"
       "c\xe2\x80\xa9"
       "d",
       "a b c d"},
      {"other controls escaped",
       "a\tb\x1b[2J\x7f\xc2\x9b"
       "1m",
       "a\\x09b\\x1b[2J\\x7f\\u009b1m"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"bytes that are not UTF-8 stay", "\xe9t\xe9", "\xe9t\xe9"},
  };
  for (const auto& c : kCases) EXPECT_EQ(OneLine(c.in), c.out) << c.label;
}

// The limit counts characters, not bytes. 201 two-byte characters keep their first 400 bytes, so
// no character is split. Each invalid byte counts as one character. Exactly 200 characters get no
// ellipsis.
TEST(Quoted, CutsAtTwoHundredCharacters) {
  EXPECT_EQ(Quoted(""), "\"\"");
  EXPECT_EQ(Quoted(std::string(200, 'a')), "\"" + std::string(200, 'a') + "\"");
  EXPECT_EQ(Quoted(std::string(131072, 'a')), "\"" + std::string(200, 'a') + "…\"");
  std::string accents;
  for (int i = 0; i < 201; ++i) accents += "é";
  EXPECT_EQ(Quoted(accents), "\"" + accents.substr(0, 400) + "…\"");  // never inside a character
  EXPECT_EQ(Quoted(std::string(201, '\xff')), "\"" + std::string(200, '\xff') + "…\"");
}

}  // namespace
}  // namespace quenvik::text
