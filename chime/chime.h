// The sound played before the sentence (QUENVIK_CHIME): a bell tone made
// here, or a WAV file of the user's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenvik::chime {

// A chime that cannot be used; the text is the run's line.
class ChimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Mono sound, 16-bit samples.
struct Sound {
  int sample_rate = 0;
  std::vector<std::int16_t> samples;
};

// A struck bell of about a second at `sample_rate`: a few inharmonic partials,
// each dying away at its own pace, at `volume_percent` (0 to 100) of half of
// full scale.
Sound Bell(int sample_rate, int volume_percent = 100);

// The longest chime a file may hold.
inline constexpr int kLongestChimeSeconds = 30;

// A RIFF WAVE file of integer PCM (8, 16, 24 or 32 bits; WAVE_FORMAT_PCM or
// an extensible format of PCM), mono or stereo, 8 to 48 kHz, up to
// kLongestChimeSeconds long, as mono: stereo channels are averaged. Throws
// ChimeError saying what is wrong with it.
Sound DecodeWav(std::span<const std::uint8_t> bytes);

// The bytes of a WAV file (PCM, mono, 16-bit, little-endian) holding `sound`.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

// `sound` at `sample_rate` (on Windows, which plays any rate itself, at its
// own) and `volume_percent` (0 to 100) of its loudness.
Sound Converted(const Sound& sound, int sample_rate, int volume_percent);

// The rate the bell is made at, before it is converted to the voice's.
inline constexpr int kBellRate = 48000;

// The chime that QUENVIK_CHIME (`value`, null when unset) asks for: nothing
// for null, empty or "none"; the bell for "bell"; else the WAV file at that
// path, decoded (a regular file only, read without waiting on a FIFO or
// device). Throws ChimeError with the run's line when the file cannot be
// used.
std::optional<Sound> ChimeSound(const char* value);

}  // namespace quenvik::chime
