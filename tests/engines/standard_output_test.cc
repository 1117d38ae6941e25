/*
 * Checks ChooseRoute against a table of standard-handle states, each paired with whether a parent
 * console exists, covering the console-character, UTF-8 byte, parent-console and nowhere routes.
 */
#include "engines/standard_output.h"

#include <gtest/gtest.h>

namespace quenvik::engines {
namespace {

// The cases fix a precedence: a console handle wins even with no parent console, a redirected
// handle gives UTF-8 bytes either way, and only then does a parent console count; with neither,
// the route is kNowhere.
TEST(ChooseRoute, ConsoleThenRedirectionThenTheParentsConsole) {
  const struct {
    const char* label;
    StandardHandle handle;
    bool parent_console;
    Route route;
  } kCases[] = {
      {"a console of its own", {true, true, false}, false, Route::kConsoleCharacters},
      {"an inherited console handle", {true, true, true}, true, Route::kConsoleCharacters},
      {"redirected to a file or pipe", {true, false, true}, true, Route::kUtf8Bytes},
      {"redirected, no console anywhere", {true, false, true}, false, Route::kUtf8Bytes},
      {"no handle, started from cmd.exe", {false, false, false}, true, Route::kParentConsole},
      {"a handle of unknown kind", {true, false, false}, true, Route::kParentConsole},
      {"started from Explorer", {false, false, false}, false, Route::kNowhere},
      {"a handle of unknown kind, no console", {true, false, false}, false, Route::kNowhere},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(ChooseRoute(c.handle, c.parent_console), c.route) << c.label;
}

}  // namespace
}  // namespace quenvik::engines
