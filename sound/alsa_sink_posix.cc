// Playing through the ALSA default device, for machines without a sound
// server. The device is waited for with a time limit; the library's own
// calls, which a configuration can make block (a file plugin writing into a
// FIFO), go through the watchdog's Bounded.
#include <alsa/asoundlib.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "sound/audio_sink.h"
#include "sound/quiet_libraries.h"
#include "sound/shortage.h"
#include "sound/watchdog.h"

namespace quenvik::sound {
namespace {

// ALSA prints its complaints to standard error; the run's own line says it.
void Silent(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyUsec = 200000;

class AlsaSink final : public AudioSink {
 public:
  explicit AlsaSink(const Watchdog& watchdog) : watchdog_(watchdog) {
    snd_lib_error_set_handler(Silent);
    QuietLibraries quiet;
    int opened = 0;
    watchdog_.Bounded([&] {
      opened = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    });
    if (opened < 0) {
      pcm_ = nullptr;
      // The machine's limits are named as such, not as a missing device.
      if (const std::string shortage = Shortage(-opened); !shortage.empty()) {
        throw SoundError("the sound device cannot be opened: " + shortage);
      }
      throw NoSoundDevice();
    }
  }
  ~AlsaSink() override {
    QuietLibraries quiet;
    if (pcm_ != nullptr) watchdog_.Bounded([this] { snd_pcm_close(pcm_); });
  }

  void Start(int sample_rate) override {
    QuietLibraries quiet;
    int status = 0;
    watchdog_.Bounded([&] {
      status = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                  static_cast<unsigned>(sample_rate), 1, kLatencyUsec);
    });
    Check(status);
  }

  void Write(std::span<const std::int16_t> samples) override {
    QuietLibraries quiet;
    while (!samples.empty()) {
      snd_pcm_sframes_t n = 0;
      watchdog_.Bounded([&] { n = snd_pcm_writei(pcm_, samples.data(), samples.size()); });
      if (n == -EAGAIN) {
        const int ready = snd_pcm_wait(pcm_, LeftMilliseconds());
        if (ready == 0) watchdog_.Expired();
        if (ready < 0) Check(snd_pcm_recover(pcm_, ready, 1));
        continue;
      }
      if (n < 0) {
        Check(snd_pcm_recover(pcm_, static_cast<int>(n), 1));
        continue;
      }
      samples = samples.subspan(static_cast<std::size_t>(n));
    }
  }

  // Waits while the device plays what it holds, up to the deadline.
  void Finish() override {
    QuietLibraries quiet;
    int status = 0;
    watchdog_.Bounded([&] { status = snd_pcm_drain(pcm_); });
    if (status != -EAGAIN) return Check(status);
    while (snd_pcm_state(pcm_) == SND_PCM_STATE_DRAINING) {
      if (LeftMilliseconds() == 0) watchdog_.Expired();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  static void Check(int status) {
    if (status < 0)
      throw SoundError(std::string("the sound device failed: ") + snd_strerror(status));
  }
  int LeftMilliseconds() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(watchdog_.Left()).count());
  }

  const Watchdog& watchdog_;
  snd_pcm_t* pcm_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioSink> MakeAlsaSink(const Watchdog& watchdog) {
  return std::make_unique<AlsaSink>(watchdog);
}

}  // namespace quenvik::sound
