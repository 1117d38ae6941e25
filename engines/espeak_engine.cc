#include "engines/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engines/spoken_english.h"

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

void Check(espeak_ng_STATUS status, const char* what) {
  if (status == ENS_OK) return;
  char message[512] = {};
  espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
  throw EngineError(std::string(what) + ": " + message);
}

std::vector<short>* g_samples = nullptr;  // where the synchronous callback writes

int CollectSamples(short* wav, int count, espeak_EVENT*) {
  if (g_samples != nullptr && wav != nullptr && count > 0) {
    g_samples->insert(g_samples->end(), wav, wav + count);
  }
  return 0;  // go on
}

void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Writes the whole file under a temporary name beside `path`, then renames it,
// so that `path` holds either the old file or the complete new one.
void WriteWav(const std::string& path, const std::vector<short>& samples, int rate) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string file;
  file.reserve(44 + data_bytes);
  file += "RIFF";
  PutLe(file, 36 + data_bytes, 4);
  file += "WAVEfmt ";
  PutLe(file, 16, 4);
  PutLe(file, 1, 2);  // PCM
  PutLe(file, 1, 2);  // mono
  PutLe(file, static_cast<std::uint32_t>(rate), 4);
  PutLe(file, static_cast<std::uint32_t>(rate) * 2, 4);
  PutLe(file, 2, 2);
  PutLe(file, 16, 2);
  file += "data";
  PutLe(file, data_bytes, 4);
  for (short s : samples) PutLe(file, static_cast<std::uint16_t>(s), 2);

  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) throw EngineError("cannot create " + temp + ": " + std::strerror(errno));
  std::string_view left = file;
  bool ok = true;
  while (ok && !left.empty()) {
    const ssize_t n = write(fd, left.data(), left.size());
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) left.remove_prefix(static_cast<std::size_t>(n));
  }
  fchmod(fd, 0644);
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    throw EngineError("cannot write " + path + ": " + std::strerror(err));
  }
}

class EspeakEngine final : public VoiceEngine {
 public:
  EspeakEngine(const std::string& language, std::string wav_path,
               const dates::RegionalSettings& settings)
      : wav_path_(std::move(wav_path)), settings_(settings) {
    QuietStderr quiet;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    Check(status, "espeak-ng cannot start");
    try {
      const bool to_file = !wav_path_.empty();
      Check(espeak_ng_InitializeOutput(
                to_file ? ENOUTPUT_MODE_SYNCHRONOUS
                        : static_cast<espeak_ng_OUTPUT_MODE>(ENOUTPUT_MODE_SYNCHRONOUS |
                                                             ENOUTPUT_MODE_SPEAK_AUDIO),
                0, nullptr),
            "espeak-ng has no output");
      if (to_file) espeak_SetSynthCallback(CollectSamples);
      const Choice choice = DefaultVoice(language);
      Check(espeak_ng_SetVoiceByName(choice.identifier.c_str()), "no voice");
      english_ = IsEnglish(choice.language);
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
    for (const espeak_VOICE* v : Installed()) names.emplace_back(v->name != nullptr ? v->name : "");
    return names;
  }

  void SelectVoice(std::size_t index) override {
    const std::vector<const espeak_VOICE*> voices = Installed();
    if (index >= voices.size() || voices[index]->identifier == nullptr) {
      throw EngineError("no voice at that place");
    }
    QuietStderr quiet;
    Check(espeak_ng_SetVoiceByName(voices[index]->identifier), "voice cannot be selected");
    english_ = IsEnglish(PrimaryLanguage(voices[index]));
  }

  void Speak(const std::string& text) override {
    QuietStderr quiet;
    std::vector<short> samples;
    g_samples = &samples;
    const std::string words = english_ ? SpeakableEnglish(text, settings_) : text;
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_AUTO | espeakPHONEMES | espeakENDPAUSE, nullptr, nullptr);
    const espeak_ng_STATUS sync = status == ENS_OK ? espeak_ng_Synchronize() : status;
    g_samples = nullptr;
    Check(status, "cannot speak");
    Check(sync, "cannot speak");
    if (!wav_path_.empty()) WriteWav(wav_path_, samples, espeak_ng_GetSampleRate());
  }

 private:
  static std::vector<const espeak_VOICE*> Installed() {
    std::vector<const espeak_VOICE*> out;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (std::size_t i = 0; list != nullptr && list[i] != nullptr; ++i) out.push_back(list[i]);
    return out;
  }

  struct Choice {
    std::string identifier;
    std::string language;
  };

  // `languages` holds entries of a priority byte followed by a NUL-terminated
  // name, ended by a zero byte; the first entry is the voice's own language.
  static std::string PrimaryLanguage(const espeak_VOICE* v) {
    return v->languages != nullptr && v->languages[0] != '\0' ? v->languages + 1 : "";
  }

  static bool IsEnglish(std::string_view language) {
    return language == "en" || language.starts_with("en-");
  }

  // The voice that lists `language` with the best priority (the first listed
  // on a tie), else the library's default.
  static Choice DefaultVoice(const std::string& language) {
    Choice best{ESPEAKNG_DEFAULT_VOICE, ESPEAKNG_DEFAULT_VOICE};
    int best_priority = 256;
    if (language.empty()) return best;
    for (const espeak_VOICE* v : Installed()) {
      if (v->languages == nullptr || v->identifier == nullptr) continue;
      for (const char* p = v->languages; *p != '\0';) {
        const int priority = static_cast<unsigned char>(*p++);
        const std::string_view name = p;
        if (name == language && priority < best_priority) {
          best = {v->identifier, PrimaryLanguage(v)};
          best_priority = priority;
        }
        p += name.size() + 1;
      }
    }
    return best;
  }

  std::string wav_path_;
  dates::RegionalSettings settings_;
  bool english_ = false;
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              const std::string& wav_path,
                                              const dates::RegionalSettings& settings) {
  return std::make_unique<EspeakEngine>(language, wav_path, settings);
}

}  // namespace quenvik::engines
