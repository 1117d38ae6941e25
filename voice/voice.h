// The one speech voice of a run: created and chosen once, then used to speak
// one text. Every failure is swallowed; a missing engine never stops the run.
#pragma once

#include <string>

#include "engines/engine.h"

namespace quenvik::modVoices {

// Creates the voice through `create_voice` and walks the installed voices:
// each one whose description equals `preferred_name` exactly (case-sensitive)
// is selected, so the last match wins. A failure ends the walk quietly and
// keeps whatever was selected before it.
void InitVoice(const engines::EngineFactory& create_voice,
               const std::string& preferred_name) noexcept;

// Speaks `text` and returns when it has been spoken. Returns false, quietly,
// when there is no voice or speaking failed.
bool SayText(const std::string& text) noexcept;

// Drops the voice; the end of the process does this too.
void ReleaseVoice() noexcept;

}  // namespace quenvik::modVoices
