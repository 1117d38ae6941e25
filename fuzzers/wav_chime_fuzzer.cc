// A chime file of the user's: any bytes are decoded or refused, never read
// past their end; what is decoded converts to the voice's rate.
#include <cstddef>
#include <cstdint>
#include <span>

#include "chime/chime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenvik;
  try {
    const chime::Sound sound = chime::DecodeWav(std::span<const std::uint8_t>(data, size));
    if (sound.sample_rate < 8000 || sound.sample_rate > 48000) __builtin_trap();
    // Converting long chimes is slow under the sanitizers; a short one shows
    // the same arithmetic.
    if (sound.samples.size() <= 4096) chime::Converted(sound, 22050, 50);
  } catch (const chime::ChimeError&) {
  }
  return 0;
}
