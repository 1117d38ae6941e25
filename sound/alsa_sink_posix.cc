// Playing through the ALSA default device, for machines without a sound
// server. Nothing blocks: the device is waited for with a time limit.
#include <alsa/asoundlib.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "sound/audio_sink.h"

namespace quenvik::sound {
namespace {

// ALSA prints its complaints to standard error; the run's own line says it.
void Silent(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyUsec = 200000;

class AlsaSink final : public AudioSink {
 public:
  AlsaSink() {
    snd_lib_error_set_handler(Silent);
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
      pcm_ = nullptr;
      throw SoundError("no sound server or sound device can be reached");
    }
  }
  ~AlsaSink() override {
    if (pcm_ != nullptr) snd_pcm_close(pcm_);
  }

  void Start(int sample_rate) override {
    Check(snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                             static_cast<unsigned>(sample_rate), 1, kLatencyUsec));
  }

  void Write(std::span<const std::int16_t> samples) override {
    while (!samples.empty()) {
      const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, samples.data(), samples.size());
      if (n == -EAGAIN) {
        const int ready = snd_pcm_wait(pcm_, kStallMilliseconds);
        if (ready == 0) throw SoundError("the sound device stopped responding");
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

  // Waits while the device plays what it holds, as long as it makes progress.
  void Finish() override {
    const int status = snd_pcm_drain(pcm_);
    if (status != -EAGAIN) return Check(status);
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(kStallMilliseconds);
    snd_pcm_sframes_t left = -1;
    while (snd_pcm_state(pcm_) == SND_PCM_STATE_DRAINING) {
      snd_pcm_sframes_t delay = 0;
      if (snd_pcm_delay(pcm_, &delay) == 0 && delay != left) {
        left = delay;
        deadline = Clock::now() + std::chrono::milliseconds(kStallMilliseconds);
      }
      if (Clock::now() > deadline) throw SoundError("the sound device stopped responding");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  static void Check(int status) {
    if (status < 0)
      throw SoundError(std::string("the sound device failed: ") + snd_strerror(status));
  }
  snd_pcm_t* pcm_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioSink> MakeAlsaSink() { return std::make_unique<AlsaSink>(); }

}  // namespace quenvik::sound
