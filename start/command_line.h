// The argument text of a program that receives its command line whole, as
// Windows programs do.
#pragma once

#include <string_view>

namespace quenvik::modMain {

// What follows the program's own name in `command_line`: a name that starts
// with a double quote runs to the closing quote (or to the end when there is
// none), any other name to the first blank or tab; the blanks and tabs after
// it are skipped. The rest is returned exactly as typed.
//   "\"C:\\Quenvik.exe\"\tnow \"<h:mm>\""  ->  now "<h:mm>"
std::string_view ArgumentText(std::string_view command_line);

// The options a program that reads its argument text whole understands: the
// text is exactly "--help", "--version" or "--voices", blanks and tabs after
// it aside (case counts, as for every option).
enum class Option { kNone, kHelp, kVersion, kVoices };
Option OptionOf(std::string_view argument_text);

}  // namespace quenvik::modMain
