/*
 * Checks that ArgumentText drops the program name at the start of a Windows-style command line,
 * quoted or not, with the spaces and tabs after it, and returns the rest byte for byte.
 */
#include "start/command_line.h"

#include <gtest/gtest.h>

namespace quenvik::modMain {
namespace {

// Only a space or tab ends an unquoted name, so a newline stays inside it. A quote ends a quoted
// name even with nothing after it. A name whose quote never closes takes the whole line. A quote
// inside an unquoted name starts nothing.
TEST(ArgumentText, SkipsTheProgramNameAndTheBlanksAfterIt) {
  const struct {
    const char* label;
    std::string_view line;
    std::string_view text;
  } kCases[] = {
      {"empty", "", ""},
      {"name only", "Quenvik.exe", ""},
      {"name and blanks", "Quenvik.exe  \t ", ""},
      {"plain", "Quenvik.exe now", "now"},
      {"tabs and blanks", "Quenvik.exe\t \tnow", "now"},
      {"quoted name", "\"C:\\Program Files\\Quenvik.exe\" now", "now"},
      {"quoted name, tab", "\"C:\\Program Files\\Quenvik.exe\"\t\tcus \"<dddd>\"",
       "cus \"<dddd>\""},
      {"quoted name, nothing between", "\"Q.exe\"now", "now"},
      {"quoted name never closed", "\"C:\\Q.exe now", ""},
      {"empty quoted name", "\"\" now", "now"},
      {"rest as typed", "q.exe  now  \"It's  <h:mm>\"\t\"x\"  ", "now  \"It's  <h:mm>\"\t\"x\"  "},
      {"case kept", "q.exe NOW", "NOW"},
      {"quote inside an unquoted name", "C:\\a\"b.exe c", "c"},
      {"leading blank: empty name", " now", "now"},
      {"a newline is no separator", "q.exe\nnow", ""},
      {"UTF-8 kept", "\"\xc3\xa9.exe\" cus \"<d> \xc3\xa9t\xc3\xa9\"",
       "cus \"<d> \xc3\xa9t\xc3\xa9\""},
  };
  for (const auto& c : kCases) EXPECT_EQ(ArgumentText(c.line), c.text) << c.label;
}

}  // namespace
}  // namespace quenvik::modMain
