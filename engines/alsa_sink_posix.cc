// Playing through the ALSA default device, for machines without a sound
// server. Writes never block: the device is waited for with a time limit.
#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdarg>

#include "engines/audio_sink.h"
#include "engines/engine.h"

namespace quenvik::engines {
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
      throw EngineError("no sound server or sound device can be reached");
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
        if (ready == 0) throw EngineError("the sound device stopped responding");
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

  void Finish() override {
    // Draining waits for what the device holds, a fraction of a second.
    Check(snd_pcm_nonblock(pcm_, 0));
    Check(snd_pcm_drain(pcm_));
  }

 private:
  static void Check(int status) {
    if (status < 0)
      throw EngineError(std::string("the sound device failed: ") + snd_strerror(status));
  }
  snd_pcm_t* pcm_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioSink> MakeAlsaSink() { return std::make_unique<AlsaSink>(); }

}  // namespace quenvik::engines
