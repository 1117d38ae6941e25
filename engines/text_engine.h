#pragma once

#include <memory>
#include <string>

#include "engines/engine.h"

namespace quenvik::engines {

// Writes `line` and a line end on standard output; throws EngineError when
// it cannot be written whole.
void SpeakLine(const std::string& line);

// "Speaks" by writing the text as one line on standard output. No voices.
std::unique_ptr<VoiceEngine> MakeTextEngine();

// Lists and selects the voices of `voice` and reports its language, but
// prints the words it is given instead of speaking them.
std::unique_ptr<VoiceEngine> MakeWordsEngine(std::unique_ptr<VoiceEngine> voice);

// The same, but given the sentence as it was written: text output whose
// built-in sentences are in the language of the voice that would speak.
std::unique_ptr<VoiceEngine> MakeSentenceEngine(std::unique_ptr<VoiceEngine> voice);

}  // namespace quenvik::engines
