#include "engines/output.h"
#include "engines/sapi_engine.h"
#include "engines/text_engine.h"

namespace quenvik::engines {

// Windows speaks through SAPI; the voice's language comes from the voice
// itself, so the language is not needed here.
EngineFactory MakeEngineFactory(const Output& output, const std::string&,
                                const SoundSettings& sound) {
  switch (output.kind) {
    case OutputKind::kDevice:
      return [sound] { return MakeSapiEngine(sound); };
    case OutputKind::kText:
      return [] { return MakeTextEngine(); };
    case OutputKind::kWav:  // not offered by this build
    case OutputKind::kInvalid:
      break;
  }
  return []() -> std::unique_ptr<VoiceEngine> { throw EngineError("unknown output"); };
}

}  // namespace quenvik::engines
