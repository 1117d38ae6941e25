/*
 * Picks a line's route: the console handle first, then a redirected file or pipe, then the
 * parent's console, else nowhere.
 */
#include "engines/standard_output.h"

namespace quenvik::engines {

Route ChooseRoute(const StandardHandle& handle, bool parent_console) {
  if (handle.present && handle.console) return Route::kConsoleCharacters;
  if (handle.present && handle.file) return Route::kUtf8Bytes;
  return parent_console ? Route::kParentConsole : Route::kNowhere;
}

}  // namespace quenvik::engines
