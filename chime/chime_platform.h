// The parts of the chime that each platform does its own way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chime/chime.h"

namespace quenvik::chime {

// The whole of the regular file at `path`, if it holds no more than
// `limit` bytes. Throws ChimeError with the reason alone.
std::vector<std::uint8_t> ReadChimeFile(const std::string& path, std::size_t limit);

// `sound` at `sample_rate`.
Sound Resampled(const Sound& sound, int sample_rate);

}  // namespace quenvik::chime
