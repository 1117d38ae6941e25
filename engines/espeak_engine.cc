#include "engines/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "engines/espeak_respell.h"
#include "engines/text_engine.h"
#include "engines/wav_file.h"

namespace quenvik::engines {
namespace {

// libespeak-ng and the audio libraries below it print to stderr when there is
// no sound device or a dictionary is missing. Nothing may be shown, so file
// descriptor 2 points at /dev/null while they run.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// Failures read as the one line a user is shown: what could not be done, and
// why.
std::string Message(espeak_ng_STATUS status) {
  char message[512] = {};
  espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
  return message;
}

void Check(espeak_ng_STATUS status, const char* what) {
  if (status == ENS_OK) return;
  if (status == ENS_AUDIO_ERROR)
    throw EngineError("no sound server or sound device can be reached");
  throw EngineError(std::string(what) + ": " + Message(status));
}

std::string DataPath() {
  const char* path = nullptr;
  espeak_Info(&path);
  return path != nullptr ? path : "";
}

// Where the synchronous callback puts the samples of a WAV file, and how many
// bytes of them it has put there.
OutputFile* g_wav = nullptr;
std::uint32_t g_wav_bytes = 0;

int CollectSamples(short* wav, int count, espeak_EVENT*) {
  if (g_wav == nullptr || wav == nullptr || count <= 0) return 0;
  const auto n = static_cast<std::size_t>(count);
  if constexpr (std::endian::native == std::endian::big) {
    for (std::size_t i = 0; i < n; ++i) {
      const auto u = static_cast<std::uint16_t>(wav[i]);
      wav[i] = static_cast<short>(static_cast<std::uint16_t>(u << 8 | u >> 8));
    }
  }
  g_wav->Write(std::string_view(reinterpret_cast<const char*>(wav), n * sizeof(short)));
  g_wav_bytes += static_cast<std::uint32_t>(n * sizeof(short));
  return 0;  // go on
}

void PutLe(unsigned char* out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// The 44-byte header of a PCM WAV file, mono, 16-bit.
std::string WavHeader(std::uint32_t data_bytes, int rate) {
  unsigned char header[44] = {'R', 'I', 'F', 'F', 0, 0, 0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                              ' ', 0,   0,   0,   0, 0, 0,   0,   0,   0,   0,   0,   0,   0,   0,
                              0,   0,   0,   0,   0, 0, 'd', 'a', 't', 'a', 0,   0,   0,   0};
  PutLe(header + 4, 36 + data_bytes, 4);
  PutLe(header + 16, 16, 4);  // size of the format chunk
  PutLe(header + 20, 1, 2);   // PCM
  PutLe(header + 22, 1, 2);   // mono
  PutLe(header + 24, static_cast<std::uint32_t>(rate), 4);
  PutLe(header + 28, static_cast<std::uint32_t>(rate) * 2, 4);
  PutLe(header + 32, 2, 2);   // bytes per frame
  PutLe(header + 34, 16, 2);  // bits per sample
  PutLe(header + 40, data_bytes, 4);
  return std::string(reinterpret_cast<const char*>(header), sizeof header);
}

// The International Phonetic Alphabet for `text`, as the selected voice will
// say it: the library's phonemizer, one clause at a time.
std::string Phonemes(const std::string& text) {
  std::string out;
  const void* next = text.c_str();
  while (next != nullptr) {
    const char* clause = espeak_TextToPhonemes(&next, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (clause == nullptr || *clause == '\0') continue;
    if (!out.empty()) out += ' ';
    out += clause;
  }
  // A clause may end in a line break of its own.
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  for (char& c : out) {
    if (c == '\n') c = ' ';
  }
  return out;
}

class EspeakEngine final : public VoiceEngine {
 public:
  // Speaks to the sound device when `audio`, else writes `wav_path` (or, when
  // that is empty too, only lists voices). A `print` engine prints the words
  // or their phonemes instead of making sound.
  EspeakEngine(const std::string& language, bool audio, std::string wav_path,
               std::optional<EspeakText> print = std::nullopt,
               std::function<void(const std::string&)> write = {})
      : wav_path_(std::move(wav_path)), print_(print), write_(std::move(write)) {
    QuietStderr quiet;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
      throw EngineError("espeak-ng voice data missing in " + DataPath() + ": " + Message(status));
    }
    try {
      Check(espeak_ng_InitializeOutput(
                audio ? static_cast<espeak_ng_OUTPUT_MODE>(ENOUTPUT_MODE_SYNCHRONOUS |
                                                           ENOUTPUT_MODE_SPEAK_AUDIO)
                      : ENOUTPUT_MODE_SYNCHRONOUS,
                0, nullptr),
            "espeak-ng has no output");
      if (!audio) espeak_SetSynthCallback(CollectSamples);
      const Choice choice = DefaultVoice(language);
      const espeak_ng_STATUS selected = espeak_ng_SetVoiceByName(choice.identifier.c_str());
      if (selected != ENS_OK) {
        throw EngineError("espeak-ng voice data missing in " + DataPath() + ": voice " +
                          choice.identifier + ": " + Message(selected));
      }
      language_ = choice.language;
      default_ = choice.index;
    } catch (...) {
      espeak_ng_Terminate();  // no destructor runs for a half-built engine
      throw;
    }
    initialized_ = true;
  }

  ~EspeakEngine() override {
    if (initialized_) {
      QuietStderr quiet;
      espeak_ng_Terminate();
    }
  }

  std::vector<std::string> ListVoices() override {
    std::vector<std::string> names;
    for (const VoiceInfo& v : Installed()) names.push_back(v.name);
    return names;
  }

  std::vector<VoiceEntry> Entries() {
    std::vector<VoiceEntry> out;
    for (const VoiceInfo& v : Installed()) out.push_back({v.name, v.language, false});
    if (default_ < out.size()) out[default_].chosen = true;
    return out;
  }

  void SelectVoice(std::size_t index) override {
    const std::vector<VoiceInfo>& voices = Installed();
    if (index >= voices.size()) throw EngineError("no voice at that place");
    QuietStderr quiet;
    Check(espeak_ng_SetVoiceByName(voices[index].identifier.c_str()), "voice cannot be selected");
    language_ = voices[index].language;
  }

  std::string Language() const override { return language_; }

  void Speak(const std::string& words) override {
    if (print_ == EspeakText::kWords) return Print(words);
    const std::string text = RespellForEspeak(words, language_);
    QuietStderr quiet;
    if (print_ == EspeakText::kIpa) return Print(Phonemes(text));
    // The samples go to the file as they come, after a header whose sizes are
    // filled in at the end.
    std::optional<OutputFile> wav;
    if (!wav_path_.empty()) {
      wav.emplace(wav_path_);
      wav->Write(WavHeader(0, 0));
    }
    g_wav = wav ? &*wav : nullptr;
    g_wav_bytes = 0;
    // Without espeakPHONEMES (which espeak-ng's own command sets), "[[...]]"
    // is read as the text it is, not as phoneme codes.
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_AUTO | espeakENDPAUSE, nullptr, nullptr);
    const espeak_ng_STATUS sync = status == ENS_OK ? espeak_ng_Synchronize() : status;
    g_wav = nullptr;
    Check(status, "cannot speak");
    Check(sync, "cannot speak");
    if (wav) {
      wav->Overwrite(0, WavHeader(g_wav_bytes, espeak_ng_GetSampleRate()));
      wav->Finish();
    }
  }

 private:
  void Print(const std::string& line) {
    if (write_) return write_(line);
    SpeakLine(line);
  }

  struct VoiceInfo {
    std::string name;                                    // the description
    std::string identifier;                              // what selects it
    std::string language;                                // its own language
    std::vector<std::pair<int, std::string>> languages;  // priority, language
  };

  // The installed voices in the library's order. Listing reads every voice
  // file, so it is done once per engine: the list does not change during a run.
  const std::vector<VoiceInfo>& Installed() {
    if (voices_) return *voices_;
    QuietStderr quiet;
    std::vector<VoiceInfo> out;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (std::size_t i = 0; list != nullptr && list[i] != nullptr; ++i) {
      const espeak_VOICE* v = list[i];
      if (v->identifier == nullptr) continue;
      VoiceInfo info{v->name != nullptr ? v->name : "", v->identifier, "", {}};
      // Entries of a priority byte and a NUL-terminated name, ended by a zero
      // byte; the first is the voice's own language.
      for (const char* p = v->languages; p != nullptr && *p != '\0';) {
        const int priority = static_cast<unsigned char>(*p++);
        const std::string_view name = p;
        info.languages.emplace_back(priority, name);
        p += name.size() + 1;
      }
      if (!info.languages.empty()) info.language = info.languages.front().second;
      out.push_back(std::move(info));
    }
    voices_ = std::move(out);
    return *voices_;
  }

  struct Choice {
    std::string identifier;
    std::string language;
    std::size_t index = static_cast<std::size_t>(-1);  // in Installed()
  };

  // The voice that lists `language` with the best priority (the first listed
  // on a tie), else the one that lists its language without the region, else
  // the library's default voice. The default is looked up in
  // the list already read, as the library would find it ("en" is the voice
  // file gmw/en): asking the library for it by that name makes it read every
  // voice file a second time.
  Choice DefaultVoice(const std::string& language) {
    const std::vector<VoiceInfo>& voices = Installed();
    // The region's own voice first ("fr-be"), then the language's ("fr").
    for (const std::string_view wanted :
         {std::string_view(language), std::string_view(language).substr(0, language.find('-'))}) {
      int best_priority = 256;
      Choice best;
      for (std::size_t i = 0; i < voices.size() && !wanted.empty(); ++i) {
        for (const auto& [priority, name] : voices[i].languages) {
          if (name == wanted && priority < best_priority) {
            best = {voices[i].identifier, voices[i].language, i};
            best_priority = priority;
          }
        }
      }
      if (!best.identifier.empty()) return best;
    }
    const std::string_view fallback = ESPEAKNG_DEFAULT_VOICE;
    for (std::size_t i = 0; i < voices.size(); ++i) {
      const std::string_view id = voices[i].identifier;
      if (id == fallback || (id.ends_with(fallback) && id.size() > fallback.size() &&
                             id[id.size() - fallback.size() - 1] == '/')) {
        return {voices[i].identifier, voices[i].language, i};
      }
    }
    return {ESPEAKNG_DEFAULT_VOICE, ESPEAKNG_DEFAULT_VOICE};
  }

  std::string wav_path_;
  std::optional<EspeakText> print_;
  std::function<void(const std::string&)> write_;
  std::optional<std::vector<VoiceInfo>> voices_;
  std::string language_;                                // of the selected voice
  std::size_t default_ = static_cast<std::size_t>(-1);  // the voice chosen at creation
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              const std::string& wav_path) {
  return std::make_unique<EspeakEngine>(language, wav_path.empty(), wav_path);
}

std::unique_ptr<VoiceEngine> MakeEspeakTextEngine(const std::string& language, EspeakText what,
                                                  std::function<void(const std::string&)> write) {
  return std::make_unique<EspeakEngine>(language, false, "", what, std::move(write));
}

std::vector<VoiceEntry> ListEspeakVoices(const std::string& language) {
  EspeakEngine engine(language, false, "");
  return engine.Entries();
}

}  // namespace quenvik::engines
