#include "engines/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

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

void PutLe(unsigned char* out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the whole file under a temporary name beside `path`, then renames it,
// so that `path` holds either the old file or the complete new one.
void WriteWav(const std::string& path, std::vector<short>& samples, int rate) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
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
  if constexpr (std::endian::native == std::endian::big) {
    for (short& v : samples) {
      const auto u = static_cast<std::uint16_t>(v);
      v = static_cast<short>(static_cast<std::uint16_t>(u << 8 | u >> 8));
    }
  }

  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) throw EngineError("cannot create " + temp + ": " + std::strerror(errno));
  bool ok = WriteAll(fd, header, sizeof header) &&
            WriteAll(fd, samples.data(), samples.size() * sizeof(short));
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
  EspeakEngine(const std::string& language, std::string wav_path) : wav_path_(std::move(wav_path)) {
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
      language_ = choice.language;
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

  void SelectVoice(std::size_t index) override {
    const std::vector<VoiceInfo>& voices = Installed();
    if (index >= voices.size()) throw EngineError("no voice at that place");
    QuietStderr quiet;
    Check(espeak_ng_SetVoiceByName(voices[index].identifier.c_str()), "voice cannot be selected");
    language_ = voices[index].language;
  }

  std::string Language() const override { return language_; }

  void Speak(const std::string& text) override {
    QuietStderr quiet;
    std::vector<short> samples;
    if (!wav_path_.empty()) samples.reserve(std::size_t{1} << 17);  // about six seconds
    g_samples = &samples;
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_AUTO | espeakPHONEMES | espeakENDPAUSE, nullptr, nullptr);
    const espeak_ng_STATUS sync = status == ENS_OK ? espeak_ng_Synchronize() : status;
    g_samples = nullptr;
    Check(status, "cannot speak");
    Check(sync, "cannot speak");
    if (!wav_path_.empty()) WriteWav(wav_path_, samples, espeak_ng_GetSampleRate());
  }

 private:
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
  };

  // The voice that lists `language` with the best priority (the first listed
  // on a tie), else the library's default.
  Choice DefaultVoice(const std::string& language) {
    Choice best{ESPEAKNG_DEFAULT_VOICE, ESPEAKNG_DEFAULT_VOICE};
    int best_priority = 256;
    if (language.empty()) return best;
    for (const VoiceInfo& v : Installed()) {
      for (const auto& [priority, name] : v.languages) {
        if (name == language && priority < best_priority) {
          best = {v.identifier, v.language};
          best_priority = priority;
        }
      }
    }
    return best;
  }

  std::string wav_path_;
  std::optional<std::vector<VoiceInfo>> voices_;
  std::string language_;  // of the selected voice
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              const std::string& wav_path) {
  return std::make_unique<EspeakEngine>(language, wav_path);
}

}  // namespace quenvik::engines
