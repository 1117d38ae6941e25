/*
 * Makes, reads, writes and adjusts the 16-bit mono sounds used as chimes. ChimeSound turns a
 * setting into no sound, the synthesized Bell, or a WAV file read through ReadChimeFile and
 * decoded by DecodeWav. DecodeWav accepts only PCM, mono or stereo, 8 to 48 kHz, 8/16/24/32-bit
 * files, and folds them to 16-bit mono. Converted then matches a sound to a playback rate and
 * volume, and EncodeWav writes a sound back out as a 44-byte-header PCM WAV.
 */
#include "chime/chime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "chime/chime_platform.h"
#include "text/shown_text.h"

namespace quenvik::chime {
namespace {

// Little-endian readers and writers for RIFF fields; p must have 4 (or 2) readable bytes.
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutLe16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// One sample of `bits` (8, 16, 24 or 32) at `p`, as 16 bits.
int SampleAt(const std::uint8_t* p, int bits) {
  // Wider samples keep only their top 16 bits: for 24 bits bytes 1–2, for 32 bits bytes 2–3.
  switch (bits) {
    case 8:
      // Unsigned 8-bit centers on 128, so 0 maps to -32768 and 255 to 32512.
      return (p[0] - 128) * 256;  // 8-bit PCM is unsigned
    case 16:
      return static_cast<std::int16_t>(Le16(p));
    case 24:
      return static_cast<std::int16_t>(Le16(p + 1));
    default:
      return static_cast<std::int16_t>(Le16(p + 2));
  }
}

// The tail of the GUID of every KSDATAFORMAT_SUBTYPE_*: {xxxxxxxx-0000-0010-
// 8000-00aa00389b71}; the first two bytes name the format, 1 for PCM.
constexpr std::uint8_t kSubtypeTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

}  // namespace

Sound Bell(int sample_rate, int volume_percent) {
  // A small bell in A: hum, prime, minor third, fifth, octave and two upper
  // partials, the higher ones fading sooner, as a struck bell's do.
  struct Partial {
    double ratio, amplitude, decay_seconds;
  };
  constexpr Partial kPartials[] = {{0.5, 0.30, 0.35}, {1.0, 1.00, 0.30}, {1.19, 0.40, 0.25},
                                   {1.5, 0.30, 0.20}, {2.0, 0.45, 0.18}, {2.74, 0.20, 0.12},
                                   {3.76, 0.12, 0.08}};
  constexpr double kFundamental = 880.0;
  constexpr double kSeconds = 1.0, kAttack = 0.004, kRelease = 0.05;
  // Half of full scale, scaled by the clamped volume: at 100% the peak is 16383.5.
  const double peak = 0.5 * 32767.0 * std::clamp(volume_percent, 0, 100) / 100.0;
  double sum_amplitude = 0;
  // Dividing by the sum of amplitudes keeps the summed partials within peak even when all line up.
  for (const Partial& p : kPartials) sum_amplitude += p.amplitude;
  Sound bell{sample_rate, {}};
  const int count = static_cast<int>(kSeconds * sample_rate);
  bell.samples.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    double v = 0;
    for (const Partial& p : kPartials) {
      const double f = kFundamental * p.ratio;
      // At 8000 Hz the highest partial, 3.76 × 880 = 3308.8 Hz, is still under 4000 Hz, so all
      // partials stay.
      if (f * 2 >= sample_rate) continue;  // nothing at or above Nyquist
      v += p.amplitude * std::exp(-t / p.decay_seconds) * std::sin(2 * std::numbers::pi * f * t);
    }
    // Ramps up over the first 4 ms and down over the last 50 ms: at t = 0.002 the envelope is 0.5,
    // at t = 0.98 it is 0.4.
    const double envelope = std::min({1.0, t / kAttack, (kSeconds - t) / kRelease});
    bell.samples.push_back(
        static_cast<std::int16_t>(std::lround(peak * envelope * v / sum_amplitude)));
  }
  return bell;
}

Sound DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    throw ChimeError("not a WAV file");
  }
  int channels = 0, rate = 0, bits = 0;
  bool have_format = false;
  std::size_t at = 12;
  // Walks the chunks after the 12-byte RIFF header; each has a 4-byte id and a 4-byte size before
  // its body.
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    // Read into 64 bits so later sums with offsets cannot wrap.
    const std::uint64_t size = Le32(chunk + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) throw ChimeError("its format chunk is cut short");
      const std::uint8_t* f = bytes.data() + body;
      std::uint16_t tag = Le16(f);
      channels = Le16(f + 2);
      // Capped before the cast to int so a huge rate cannot turn negative; the range check below
      // still rejects it.
      rate = static_cast<int>(std::min<std::uint32_t>(Le32(f + 4), 1u << 30));
      const int block_align = Le16(f + 12);
      bits = Le16(f + 14);
      if (tag == 0xFFFE) {  // WAVE_FORMAT_EXTENSIBLE: the format is in its GUID
        if (size < 40 || Le16(f + 16) < 22) throw ChimeError("its format chunk is cut short");
        // Extensible headers take their format tag from the subformat GUID, and only when its tail
        // matches; otherwise the tag becomes 0 and is rejected.
        tag = std::memcmp(f + 26, kSubtypeTail, sizeof kSubtypeTail) == 0 ? Le16(f + 24) : 0;
      }
      if (tag != 1) throw ChimeError("it is not PCM");
      if (channels != 1 && channels != 2) throw ChimeError("it is neither mono nor stereo");
      if (rate < 8000 || rate > 48000) throw ChimeError("its sample rate is not 8 to 48 kHz");
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        throw ChimeError("its samples are not 8, 16, 24 or 32 bits");
      }
      // A stereo 16-bit file must give 4; a mismatch is rejected.
      if (block_align != channels * bits / 8) throw ChimeError("its block size does not fit");
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) throw ChimeError("its samples come before their format");
      // A WAV written as it was made may give an unknown size (0xFFFFFFFF):
      // the samples are what the file holds.
      const std::size_t frame = static_cast<std::size_t>(channels * bits / 8);
      // The count comes from whichever is smaller, the stated size or the bytes left, so an
      // oversized size reads to the end of the file.
      const auto frames =
          static_cast<std::size_t>(std::min<std::uint64_t>(size, available) / frame);
      if (frames > static_cast<std::size_t>(rate) * kLongestChimeSeconds) {
        throw ChimeError("it is longer than " + std::to_string(kLongestChimeSeconds) + " seconds");
      }
      Sound sound{rate, {}};
      sound.samples.reserve(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* p = bytes.data() + body + i * frame;
        int v = SampleAt(p, bits);
        // The right channel's sample follows the left's by half a frame; the two are averaged into
        // one mono sample.
        if (channels == 2) v = (v + SampleAt(p + frame / 2, bits)) / 2;
        sound.samples.push_back(static_cast<std::int16_t>(v));
      }
      return sound;
    }
    // A chunk running past the end stops the scan, which then throws below.
    if (size > available) break;
    at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
  }
  throw ChimeError(have_format ? "it holds no samples" : "it has no format chunk");
}

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
  // Two bytes per 16-bit mono sample; the RIFF size is this plus the 36 header bytes after the
  // RIFF size field.
  const auto data = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data);
  const auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  PutLe32(out, 36 + data);
  tag("WAVE");
  tag("fmt ");
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, 1);  // mono
  PutLe32(out, static_cast<std::uint32_t>(sound.sample_rate));
  // Byte rate and block align for one 16-bit channel: rate × 2 and 2.
  PutLe32(out, static_cast<std::uint32_t>(sound.sample_rate) * 2);
  PutLe16(out, 2);
  PutLe16(out, 16);
  tag("data");
  PutLe32(out, data);
  for (std::int16_t s : sound.samples) PutLe16(out, static_cast<std::uint16_t>(s));
  return out;
}

Sound Converted(const Sound& sound, int sample_rate, int volume_percent) {
  // Resampled only when the rates differ; otherwise the sound is copied as it is.
  Sound out = sound.sample_rate == sample_rate ? sound : Resampled(sound, sample_rate);
  const int volume = std::clamp(volume_percent, 0, 100);
  if (volume != 100) {
    // Integer scaling truncates toward zero: 1000 at 33% becomes 330.
    for (std::int16_t& s : out.samples) s = static_cast<std::int16_t>(s * volume / 100);
  }
  return out;
}

std::optional<Sound> ChimeSound(const char* value) {
  // Null, empty or "none" means no chime; "bell" is the synthesized one at kBellRate.
  if (value == nullptr || *value == '\0' || std::strcmp(value, "none") == 0) return std::nullopt;
  if (std::strcmp(value, "bell") == 0) return Bell(kBellRate);
  // The largest file a chime of the longest length can need, and its header.
  constexpr std::size_t kLimit = 48000u * 2 * 4 * kLongestChimeSeconds + 64 * 1024;
  try {
    return DecodeWav(ReadChimeFile(value, kLimit));
  } catch (const ChimeError& e) {
    // Only ChimeError is rewrapped, with the setting quoted and the original reason in
    // parentheses; other exceptions pass through unchanged.
    throw ChimeError("QUENVIK_CHIME " + text::Quoted(value) + " cannot be played (" + e.what() +
                     "); the sentence is said without it");
  }
}

}  // namespace quenvik::chime
