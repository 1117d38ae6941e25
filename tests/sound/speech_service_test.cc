/*
 * Checks how percentages map onto the speech service's -100..100 scale. Volume is linear, with 50%
 * at 0. Rate is 0 at 100% and runs from -100 at 25% to 100 at 400%; 50% gives -66.
 */
#include "sound/speech_service.h"

#include <gtest/gtest.h>

namespace quenvik::sound {
namespace {

TEST(SpeechService, VolumeAndRateInTheServicesTerms) {
  const struct {
    int percent;
    int volume;
  } kVolumes[] = {{0, -100}, {50, 0}, {100, 100}};
  for (const auto& c : kVolumes) EXPECT_EQ(ServiceVolume(c.percent), c.volume) << c.percent;
  const struct {
    int percent;
    int rate;
  } kRates[] = {{25, -100}, {50, -66}, {100, 0}, {250, 50}, {400, 100}};
  for (const auto& c : kRates) EXPECT_EQ(ServiceRate(c.percent), c.rate) << c.percent;
}

}  // namespace
}  // namespace quenvik::sound
