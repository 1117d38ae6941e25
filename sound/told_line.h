// A line for the user from the sound layer, for a run that goes on or ends
// well (a chime that could not be played, a sentence another program
// stopped): the run's own report is not reached from here.
#pragma once

#include <string_view>

namespace quenvik::sound {

// Writes "quenvik: " and `line`, escaped so that it stays one line, to
// standard error.
void TellLine(std::string_view line);

}  // namespace quenvik::sound
