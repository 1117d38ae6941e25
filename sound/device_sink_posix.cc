// The sound server, else the ALSA device, under one watchdog from the first
// connection attempt to the end of the sentence.
#include <utility>

#include "sound/audio_sink.h"
#include "sound/watchdog.h"

namespace quenvik::sound {
namespace {

class WatchedSink final : public AudioSink {
 public:
  WatchedSink(std::unique_ptr<Watchdog> watchdog, std::unique_ptr<AudioSink> sink)
      : watchdog_(std::move(watchdog)), sink_(std::move(sink)) {}

  void Start(int sample_rate) override {
    rate_ = sample_rate > 0 ? sample_rate : 1;
    sink_->Start(sample_rate);
  }

  // Each sample to be heard moves the deadline on by its length.
  void Write(std::span<const std::int16_t> samples) override {
    watchdog_->Extend(std::chrono::duration_cast<Watchdog::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(samples.size()) / rate_)));
    sink_->Write(samples);
  }

  void Finish() override { sink_->Finish(); }

 private:
  std::unique_ptr<Watchdog> watchdog_;  // outlives the sink, which refers to it
  std::unique_ptr<AudioSink> sink_;
  int rate_ = 1;
};

}  // namespace

std::unique_ptr<AudioSink> MakeDeviceSink(const std::string& application_name) {
  auto watchdog = std::make_unique<Watchdog>(kDeviceMargin, "the sound server stopped responding");
  std::string why;
  std::unique_ptr<AudioSink> sink = MakePulseSink(application_name, *watchdog, why);
  if (!sink) {
    watchdog->SetLine("the sound device stopped responding");
    try {
      sink = MakeAlsaSink(*watchdog);
    } catch (const NoSoundDevice&) {
      // The server is named: it is where the sound of a desktop goes.
      throw SoundError("no sound server or sound device can be reached: " + why);
    }
  }
  return std::make_unique<WatchedSink>(std::move(watchdog), std::move(sink));
}

}  // namespace quenvik::sound
