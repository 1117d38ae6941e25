#include <cstdlib>
#include <string_view>

#include "engines/espeak_engine.h"
#include "engines/output.h"
#include "engines/text_engine.h"
#include "text/shown_text.h"

namespace quenvik::engines {

std::string VoiceLanguageFromEnvironment() {
  std::string_view locale;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // "de_DE.UTF-8@euro" -> language "de", territory "DE"
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language.empty() || language == "C" || language == "POSIX") return {};
  std::string out;
  for (char c : language) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (out == "en" && locale.substr(language.size()).starts_with("_US")) out += "-us";
  return out;
}

EngineFactory MakeEngineFactory(const Output& output, const std::string& voice_language,
                                const SoundSettings& sound) {
  switch (output.kind) {
    case OutputKind::kDevice:
      return [voice_language, sound] {
        return MakeEspeakEngine(voice_language, MakeDeviceSink("Quenvik"), sound);
      };
    case OutputKind::kWav:
      return [voice_language, sound, path = output.path] {
        return MakeEspeakEngine(voice_language, MakeWavSink(path), sound);
      };
    case OutputKind::kText:
      return [] { return MakeTextEngine(); };
    case OutputKind::kInvalid:
      break;
  }
  return [value = output.path]() -> std::unique_ptr<VoiceEngine> {
    throw EngineError("unknown QUENVIK_OUTPUT value " + text::Quoted(value) +
                      " (accepted: device, wav:PATH, wav:- for standard output, text)");
  };
}

}  // namespace quenvik::engines
