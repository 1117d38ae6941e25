/*
 * Wraps a sink so that the chime, converted to the sentence's rate and volume, is written straight
 * after Start and before the sentence's own samples. Write and Finish pass through unchanged.
 */
#include "sound/chime_sink.h"

#include <utility>

namespace quenvik::sound {
namespace {

class ChimeFirst final : public AudioSink {
 public:
  ChimeFirst(std::unique_ptr<AudioSink> sink, chime::Sound chime, int volume)
      : sink_(std::move(sink)), chime_(std::move(chime)), volume_(volume) {}

  void Start(int sample_rate) override {
    sink_->Start(sample_rate);
    if (chime_.samples.empty()) return;
    chime::Sound converted;
    try {
      converted = chime::Converted(chime_, sample_rate, volume_);
    } catch (const chime::ChimeError&) {
      return;  // the sentence matters more than its chime
    }
    // Cleared only after a conversion succeeds, so a later Start on this sink plays no chime. A
    // failed conversion leaves the chime in place for the next Start.
    chime_ = {};
    sink_->Write(converted.samples);
  }
  void Write(std::span<const std::int16_t> samples) override { sink_->Write(samples); }
  void Finish() override { sink_->Finish(); }

 private:
  std::unique_ptr<AudioSink> sink_;
  chime::Sound chime_;
  int volume_;
};

}  // namespace

std::unique_ptr<AudioSink> WithChime(std::unique_ptr<AudioSink> sink, chime::Sound chime,
                                     int volume_percent) {
  return std::make_unique<ChimeFirst>(std::move(sink), std::move(chime), volume_percent);
}

}  // namespace quenvik::sound
