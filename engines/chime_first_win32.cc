#include "engines/chime_first_win32.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace quenvik::engines {
namespace {

class ChimeFirst final : public VoiceEngine {
 public:
  ChimeFirst(std::unique_ptr<VoiceEngine> engine, chime::Sound chime, int volume)
      : engine_(std::move(engine)),
        wav_(chime::EncodeWav(chime::Converted(chime, chime.sample_rate, volume))) {}

  std::vector<std::string> ListVoices() override { return engine_->ListVoices(); }
  void SelectVoice(std::size_t index) override { engine_->SelectVoice(index); }
  void Speak(const std::string& text) override {
    Play();
    engine_->Speak(text);
  }
  void SpeakIn(const std::string& text, const std::string& language) override {
    Play();
    engine_->SpeakIn(text, language);
  }
  std::string Language() const override { return engine_->Language(); }
  bool TakesWords() const override { return engine_->TakesWords(); }

 private:
  // From memory, waited for; no system sound in its place when it fails.
  // winmm is loaded from the system folder only when there is a chime, so
  // no copy of it beside the program or in the current folder is run.
  void Play() const {
    const HMODULE winmm = LoadLibraryExW(L"winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (winmm == nullptr) return;
    using PlaySoundFunction = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);
    const auto play = reinterpret_cast<PlaySoundFunction>(
        reinterpret_cast<void*>(GetProcAddress(winmm, "PlaySoundW")));
    if (play != nullptr) {
      play(reinterpret_cast<LPCWSTR>(wav_.data()), nullptr, SND_MEMORY | SND_SYNC | SND_NODEFAULT);
    }
    FreeLibrary(winmm);
  }

  std::unique_ptr<VoiceEngine> engine_;
  std::vector<std::uint8_t> wav_;
};

}  // namespace

std::unique_ptr<VoiceEngine> WithChime(std::unique_ptr<VoiceEngine> engine, chime::Sound chime,
                                       int volume_percent) {
  return std::make_unique<ChimeFirst>(std::move(engine), std::move(chime), volume_percent);
}

}  // namespace quenvik::engines
