/*
 * Turns the user's locale into a voice language and turns a parsed output into an engine factory.
 * VoiceLanguageFromEnvironment works on its own. MakeEngineFactory only chooses a lambda by the
 * output kind. Each lambda copies the voice language, sound settings and path it needs, so it does
 * not depend on the caller's objects. The engine, and any sound device or WAV file, is made only
 * when the factory is called.
 */
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "engines/espeak_engine.h"
#include "engines/output.h"
#include "engines/speech_service_engine.h"
#include "engines/text_engine.h"
#include "sound/chime_sink.h"
#include "text/shown_text.h"
#include "text/text_util.h"

namespace quenvik::engines {

namespace {

// Regions whose Spanish is the Latin American one.
constexpr std::string_view kLatinAmerica[] = {"AR", "BO", "BR", "BZ", "CL", "CO", "CR", "CU",
                                              "DO", "EC", "GT", "HN", "MX", "NI", "PA", "PE",
                                              "PR", "PY", "SV", "US", "UY", "VE"};

// Lowers byte by byte through text::AsciiLower.
std::string Lower(std::string_view s) {
  std::string out;
  for (char c : s) out += text::AsciiLower(c);
  return out;
}

}  // namespace

std::string VoiceLanguageFromEnvironment() {
  std::string_view locale;
  // Only the first set, non-empty variable counts; when none is set, `locale` stays empty and the
  // language check below returns empty.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // "de_DE.UTF-8@euro" -> language "de", region "DE"
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language.empty() || language == "C" || language == "POSIX") return {};
  std::string_view region;
  // A region is taken only when '_' directly follows the language, so "de.UTF-8" gives "de" with
  // no region.
  if (language.size() < locale.size() && locale[language.size()] == '_') {
    region = locale.substr(language.size() + 1);
    region = region.substr(0, region.find_first_of(".@"));
  }
  std::string out = Lower(language);
  if (region.empty()) return out;
  // The region is compared as written, before lowering, against the upper-case table:
  // "es_MX.UTF-8" gives language "es" and region "MX", so the result is "es-419".
  if (out == "es" && std::find(std::begin(kLatinAmerica), std::end(kLatinAmerica), region) !=
                         std::end(kLatinAmerica)) {
    return "es-419";
  }
  // For example, "fr_BE@euro" gives "fr" and "BE", so the result is "fr-be".
  return out + "-" + Lower(region);
}

namespace {

// The sink, with the chime first when there is one.
std::unique_ptr<sound::AudioSink> WithChime(std::unique_ptr<sound::AudioSink> sink,
                                            const SoundSettings& settings) {
  if (!settings.chime) return sink;
  return sound::WithChime(std::move(sink), *settings.chime, settings.volume);
}

}  // namespace

EngineFactory MakeEngineFactory(const Output& output, const std::string& voice_language,
                                const SoundSettings& sound) {
  switch (output.kind) {
    case OutputKind::kDevice:
      // Each call of the factory opens a new device sink, with the chime in front when one is set.
      return [voice_language, sound] {
        return MakeEspeakEngine(voice_language,
                                WithChime(quenvik::sound::MakeDeviceSink("Quenvik"), sound), sound);
      };
    case OutputKind::kWav:
      return [voice_language, sound, path = output.path] {
        return MakeEspeakEngine(voice_language, WithChime(quenvik::sound::MakeWavSink(path), sound),
                                sound);
      };
    case OutputKind::kSpeechDispatcher:
      return [voice_language, sound] { return MakeSpeechServiceEngine(voice_language, sound); };
    case OutputKind::kText:
      // The sentence as written, in the language of the voice that would
      // speak it; without voice data, in the built-in language.
      return [voice_language]() -> std::unique_ptr<VoiceEngine> {
        try {
          return MakeSentenceEngine(MakeEspeakTextEngine(voice_language, EspeakText::kWords));
        } catch (const EngineError&) {
          return MakeTextEngine();
        }
      };
    case OutputKind::kWords:
      return [voice_language] { return MakeEspeakTextEngine(voice_language, EspeakText::kWords); };
    case OutputKind::kIpa:
      return [voice_language] { return MakeEspeakTextEngine(voice_language, EspeakText::kIpa); };
    case OutputKind::kInvalid:
      break;
  }
  // kInvalid and any kind the switch does not return for end here. The error is thrown only when
  // the factory is called, and it quotes the value as given, which ParseOutput keeps in `path`.
  return [value = output.path]() -> std::unique_ptr<VoiceEngine> {
    throw EngineError("unknown QUENVIK_OUTPUT value " + text::Quoted(value) +
                      " (accepted: device, wav:PATH, wav:- for standard output, speech-dispatcher, "
                      "text, words, ipa)");
  };
}

}  // namespace quenvik::engines
