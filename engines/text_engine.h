#pragma once

#include <memory>

#include "engines/engine.h"

namespace quenvik::engines {

// "Speaks" by writing the text as one line on standard output. No voices.
std::unique_ptr<VoiceEngine> MakeTextEngine();

}  // namespace quenvik::engines
