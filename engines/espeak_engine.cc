#include "engines/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/espeak_respell.h"
#include "engines/library_faults.h"
#include "engines/text_engine.h"
#include "sound/quiet_libraries.h"
#include "sound/shortage.h"
#include "text/shown_text.h"

namespace quenvik::engines {
namespace {

// Failures read as the one line a user is shown: what could not be done, and
// why.
std::string Message(espeak_ng_STATUS status) {
  char message[512] = {};
  espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
  return message;
}

void Check(espeak_ng_STATUS status, const char* what) {
  if (status == ENS_OK) return;
  throw EngineError(std::string(what) + ": " + Message(status));
}

std::string DataPath() {
  const char* path = nullptr;
  espeak_Info(&path);
  return path != nullptr ? path : "";
}

// The voice data: the folder ESPEAK_DATA_PATH names on purpose, else the one
// installed with the library. A folder in HOME is not looked at: whoever
// can write there would choose the data of every run, root's included. The
// library takes FOLDER/espeak-ng-data or FOLDER itself, and when neither is a
// folder looks in HOME and its own place instead: that is missing data here.
void ChooseDataPath() {
  const char* named = std::getenv("ESPEAK_DATA_PATH");
  const std::string folder = named != nullptr && *named != '\0' ? named : QUENVIK_ESPEAK_DATA;
  espeak_ng_InitializePath(folder.c_str());
  const std::string chosen = DataPath();
  if (chosen == folder + "/espeak-ng-data" || chosen == folder) return;
  struct stat st {};
  errno = 0;
  const int err = stat(folder.c_str(), &st) == 0 ? ENOTDIR : errno;
  throw EngineError("espeak-ng voice data missing in " + folder + ": " +
                    std::strerror(err != 0 ? err : ENOENT));
}

// The line for a failure to load the voice: the machine's limits named as
// such, missing data as missing.
// `err` is errno right after the failure.
std::string LoadFailure(espeak_ng_STATUS status, int err, const std::string& what) {
  std::string shortage = sound::Shortage(err);
  if (shortage.empty()) shortage = sound::Shortage(static_cast<int>(status));
  if (!shortage.empty()) return "the espeak-ng voice cannot be loaded: " + shortage;
  return "espeak-ng voice data missing in " + DataPath() + ": " + what + Message(status);
}

// Where the synchronous callback sends the samples, at what volume, and the
// failure that stopped it.
sound::AudioSink* g_sink = nullptr;
int g_volume = 100;
std::exception_ptr g_failure;

int SendSamples(short* wav, int count, espeak_EVENT*) {
  if (g_sink == nullptr || wav == nullptr || count <= 0) return 0;
  const std::span<std::int16_t> samples(wav, static_cast<std::size_t>(count));
  if (g_volume != 100) {
    for (std::int16_t& s : samples) s = static_cast<std::int16_t>(s * g_volume / 100);
  }
  try {
    g_sink->Write(samples);
  } catch (...) {
    g_failure = std::current_exception();
    return 1;  // stop
  }
  return 0;  // go on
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

}  // namespace

std::string WithoutControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t n = text::StrictUtf8(text, i, c);
    const bool control = n == 0 ? static_cast<unsigned char>(text[i]) >= 0x80 &&
                                      static_cast<unsigned char>(text[i]) <= 0x9F
                                : c < 0x20 || (c >= 0x7F && c <= 0x9F);
    if (control) {
      out += ' ';
    } else {
      out.append(text.substr(i, n == 0 ? 1 : n));
    }
    i += n == 0 ? 1 : n;
  }
  return out;
}

namespace {

class EspeakEngine final : public VoiceEngine {
 public:
  // Speaks into `sink`; without one, only lists voices. A `print` engine
  // prints the words or their phonemes through `write` instead.
  EspeakEngine(const std::string& language, std::unique_ptr<sound::AudioSink> sink,
               const SoundSettings& sound, std::optional<EspeakText> print = std::nullopt,
               std::function<void(const std::string&)> write = {})
      : sink_(std::move(sink)), sound_(sound), print_(print), write_(std::move(write)) {
    sound::QuietLibraries quiet;
    ChooseDataPath();
    fault_line_ = "the espeak-ng voice data in " + DataPath() + " is damaged";
    LibraryFaults faults(fault_line_);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    errno = 0;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    const int err = errno;
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) throw EngineError(LoadFailure(status, err, ""));
    try {
      // The samples come back to us: the library opens no sound device.
      Check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr),
            "espeak-ng has no output");
      espeak_SetSynthCallback(SendSamples);
      const Choice choice = DefaultVoice(language);
      errno = 0;
      const espeak_ng_STATUS selected = espeak_ng_SetVoiceByName(choice.identifier.c_str());
      const int select_err = errno;
      if (selected != ENS_OK) {
        throw EngineError(LoadFailure(selected, select_err, "voice " + choice.identifier + ": "));
      }
      language_ = choice.language;
      identifier_ = choice.identifier;
      default_ = choice.index;
    } catch (...) {
      espeak_ng_Terminate();  // no destructor runs for a half-built engine
      throw;
    }
    initialized_ = true;
  }

  ~EspeakEngine() override {
    if (initialized_) {
      sound::QuietLibraries quiet;
      LibraryFaults faults(fault_line_);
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
    sound::QuietLibraries quiet;
    LibraryFaults faults(fault_line_);
    Check(espeak_ng_SetVoiceByName(voices[index].identifier.c_str()), "voice cannot be selected");
    language_ = voices[index].language;
    identifier_ = voices[index].identifier;
  }

  // The words of another language are given as they are; phonemes and sound
  // come from that language's voice, chosen as for a run of that language.
  void SpeakIn(const std::string& words, const std::string& language) override {
    if (print_ == EspeakText::kWords) return Print(words);
    const Choice other = DefaultVoice(language);
    const std::string own_identifier = identifier_;
    const std::string own_language = language_;
    {
      sound::QuietLibraries quiet;
      LibraryFaults faults(fault_line_);
      Check(espeak_ng_SetVoiceByName(other.identifier.c_str()), "voice cannot be selected");
    }
    language_ = other.language;
    std::exception_ptr failure;
    try {
      Speak(words);
    } catch (...) {
      failure = std::current_exception();
    }
    {
      sound::QuietLibraries quiet;
      LibraryFaults faults(fault_line_);
      espeak_ng_SetVoiceByName(own_identifier.c_str());
    }
    language_ = own_language;
    if (failure) std::rethrow_exception(failure);
  }

  std::string Language() const override { return language_; }

  void Speak(const std::string& words) override {
    if (print_ == EspeakText::kWords) return Print(words);
    const std::string text = RespellForEspeak(WithoutControls(words), language_);
    if (print_ == EspeakText::kIpa) {
      std::string phonemes;
      {
        sound::QuietLibraries quiet;
        LibraryFaults faults(fault_line_);
        phonemes = Phonemes(text);
      }
      return Print(phonemes);
    }
    if (!sink_) throw EngineError("cannot speak: no output");
    sound::QuietLibraries quiet;
    LibraryFaults faults(fault_line_);
    if (sound_.rate != 100) {
      espeak_SetParameter(espeakRATE, espeakRATE_NORMAL * sound_.rate / 100, 0);
    }
    sink_->Start(espeak_ng_GetSampleRate());
    g_sink = sink_.get();
    g_volume = sound_.volume;
    g_failure = nullptr;
    // Without espeakPHONEMES (which espeak-ng's own command sets), "[[...]]"
    // is read as the text it is, not as phoneme codes.
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_AUTO | espeakENDPAUSE, nullptr, nullptr);
    const espeak_ng_STATUS sync = status == ENS_OK ? espeak_ng_Synchronize() : status;
    g_sink = nullptr;
    if (g_failure) std::rethrow_exception(std::exchange(g_failure, nullptr));
    Check(status, "cannot speak");
    Check(sync, "cannot speak");
    sink_->Finish();
  }

 private:
  void Print(const std::string& line) {
    if (write_) return write_(text::OneLine(line));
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
    sound::QuietLibraries quiet;
    LibraryFaults faults(fault_line_);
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
    // Chinese: the Mandarin voice that reads the pinyin it makes of the
    // characters as pinyin; the other reads it as English letters and words.
    const std::string_view base = std::string_view(language).substr(0, language.find('-'));
    if (base == "zh" || base == "cmn") {
      for (std::size_t i = 0; i < voices.size(); ++i) {
        if (voices[i].identifier.ends_with("cmn-Latn-pinyin")) {
          return {voices[i].identifier, voices[i].language, i};
        }
      }
    }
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

  std::unique_ptr<sound::AudioSink> sink_;
  SoundSettings sound_;
  std::optional<EspeakText> print_;
  std::function<void(const std::string&)> write_;
  std::optional<std::vector<VoiceInfo>> voices_;
  std::string fault_line_;  // what a crash inside the library is said as
  std::string language_;    // of the selected voice
  std::string identifier_;  // of the selected voice
  std::size_t default_ = static_cast<std::size_t>(-1);  // the voice chosen at creation
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              std::unique_ptr<sound::AudioSink> sink,
                                              const SoundSettings& sound) {
  return std::make_unique<EspeakEngine>(language, std::move(sink), sound);
}

std::unique_ptr<VoiceEngine> MakeEspeakEngine(const std::string& language,
                                              const std::string& wav_path) {
  return MakeEspeakEngine(
      language,
      wav_path.empty() ? quenvik::sound::MakeDeviceSink("Quenvik") : sound::MakeWavSink(wav_path),
      {});
}

std::unique_ptr<VoiceEngine> MakeEspeakTextEngine(const std::string& language, EspeakText what,
                                                  std::function<void(const std::string&)> write) {
  return std::make_unique<EspeakEngine>(language, nullptr, SoundSettings{}, what, std::move(write));
}

std::vector<VoiceEntry> ListEspeakVoices(const std::string& language) {
  EspeakEngine engine(language, nullptr, {});
  return engine.Entries();
}

}  // namespace quenvik::engines

// libespeak-ng 1.51 makes itself a sound device object (pcaudiolib, which
// connects to the sound server or opens the ALSA device) when its output
// starts, whatever output it is given: WAV runs and --voices would wait on a
// stalled server and print its complaints. This definition is found before
// pcaudiolib's, and gives the library no device of its own: the samples come
// back through the callback only.
extern "C" void* create_audio_device_object(const char*, const char*, const char*) {
  return nullptr;
}
