// Lines for a person to read: the text output, answers such as the list of
// voices, and the line that says why nothing was spoken. Each platform writes
// them its own way (standard_output_posix.cc, standard_output_win32.cc).
#pragma once

#include <string_view>

namespace quenvik::engines {

enum class Stream { kOutput, kError };

// Writes `line` (UTF-8) and a line end to standard output or standard error;
// false when it could not be written whole, or there is nowhere to write it.
bool WriteLine(Stream stream, std::string_view line);

// How a Windows program, which starts without a console of its own, reaches
// a reader. Portable, so that the choice is tested everywhere.
struct StandardHandle {
  bool present = false;  // neither missing nor invalid
  bool console = false;  // a console screen buffer (its mode can be read)
  bool file = false;     // a disk file, a pipe or a character device such as NUL
};
enum class Route {
  kConsoleCharacters,  // WriteConsoleW to the handle: characters, whatever the code page
  kUtf8Bytes,          // WriteFile: UTF-8 bytes, for whoever redirected the stream
  kParentConsole,      // WriteConsoleW to the console of the process that started this one
  kNowhere,            // started from Explorer, a shortcut or the Task Scheduler
};
Route ChooseRoute(const StandardHandle& handle, bool parent_console);

}  // namespace quenvik::engines
