/*
 * Tests WAV decoding, resampling with volume, the built-in bell and the QUENVIK_CHIME choice.
 * WavLayout holds a valid 8 kHz 16-bit mono file field by field; Wav serializes it into RIFF
 * bytes, and WavWith lets each case change one field first. Good files must decode to the expected
 * mono int16 samples and rate; bad ones must throw a ChimeError whose message contains the
 * expected reason.
 */
#include "chime/chime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace quenvik::chime {
namespace {

// A WAV file's bytes, field by field, so each case can spoil one.
struct WavLayout {
  // 1 is the PCM format tag; 3, used below, is floating point.
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  // Below zero, Wav writes channels * bits / 8, which is 2 by default.
  int block_align = -1;  // -1: as it should be
  std::vector<std::uint8_t> data = {0x10, 0x00, 0xF0, 0xFF};
  // This marker makes Wav write data.size(); any other value, such as 0xFFFFFFFF, is written as
  // given.
  std::uint32_t data_size = 0xFFFFFFFF - 1;  // as given: the data's length
  bool extensible = false;
  std::uint16_t subformat = 1;
  // Puts the data chunk ahead of the format chunk.
  bool data_first = false;
  // Appended as given between the format and data chunks.
  std::vector<std::uint8_t> extra_chunk;  // before the data, e.g. an odd "LIST"
};

// Little-endian, low byte first: Put(out, 8000, 4) appends 0x40 0x1F 0x00 0x00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Exactly four characters, without the terminating zero.
void Tag(std::vector<std::uint8_t>& out, const char* t) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
}

std::vector<std::uint8_t> Wav(const WavLayout& s) {
  std::vector<std::uint8_t> fmt;
  // An extensible file carries 0xFFFE here and its real format in `subformat`.
  Put(fmt, s.extensible ? 0xFFFE : s.tag, 2);
  Put(fmt, s.channels, 2);
  Put(fmt, s.rate, 4);
  // Byte rate; by default 8000 * 1 * 16 / 8 = 16000.
  Put(fmt, s.rate * s.channels * s.bits / 8, 4);
  Put(fmt,
      s.block_align >= 0 ? static_cast<std::uint32_t>(s.block_align)
                         : static_cast<std::uint32_t>(s.channels * s.bits / 8),
      2);
  Put(fmt, s.bits, 2);
  if (s.extensible) {
    // 22 extra bytes: valid bits (2), channel mask (4), the subformat code (2) and 14 fixed bytes
    // after it.
    Put(fmt, 22, 2);
    Put(fmt, s.bits, 2);
    Put(fmt, 0, 4);
    Put(fmt, s.subformat, 2);
    for (int b :
         {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}) {
      fmt.push_back(static_cast<std::uint8_t>(b));
    }
  }
  std::vector<std::uint8_t> fmt_chunk, data_chunk;
  Tag(fmt_chunk, "fmt ");
  Put(fmt_chunk, static_cast<std::uint32_t>(fmt.size()), 4);
  fmt_chunk.insert(fmt_chunk.end(), fmt.begin(), fmt.end());
  Tag(data_chunk, "data");
  Put(data_chunk,
      s.data_size == 0xFFFFFFFF - 1 ? static_cast<std::uint32_t>(s.data.size()) : s.data_size, 4);
  data_chunk.insert(data_chunk.end(), s.data.begin(), s.data.end());
  std::vector<std::uint8_t> out;
  Tag(out, "RIFF");
  // Left zero, so the decoder must not rely on the RIFF size.
  Put(out, 0, 4);  // readers do not trust it, nor do we
  Tag(out, "WAVE");
  const auto append = [&](const std::vector<std::uint8_t>& c) {
    out.insert(out.end(), c.begin(), c.end());
  };
  if (s.data_first) append(data_chunk);
  append(fmt_chunk);
  append(s.extra_chunk);
  if (!s.data_first) append(data_chunk);
  return out;
}

// The WAV of the default layout with `change` made to it.
template <typename Change>
std::vector<std::uint8_t> WavWith(Change change) {
  WavLayout layout;
  change(layout);
  return Wav(layout);
}

TEST(Chime, WavFilesOfEveryPcmKindBecomeMonoSamples) {
  // A chunk of size 3 plus one pad byte, so the data chunk is found only if the reader skips the
  // pad to the even offset.
  std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int rate;
    std::vector<std::int16_t> samples;
  } kCases[] = {
      {"16-bit mono", Wav({}), 8000, {16, -16}},
      {"8-bit is unsigned",
       WavWith([&](WavLayout& s) {
         // Unsigned 8-bit is centred on 0x80: 0x80 gives 0, 0xFF gives 127 * 256 = 32512, 0x00
         // gives -32768.
         s.bits = 8;
         s.data = {0x80, 0xFF, 0x00};
       }),
       8000,
       {0, 32512, -32768}},
      {"stereo is averaged",
       WavWith([&](WavLayout& s) {
         // Left 0x1000 and right 0x3000 average to 0x2000; 48000 Hz is the highest rate accepted.
         s.channels = 2;
         s.rate = 48000;
         s.data = {0x00, 0x10, 0x00, 0x30};
       }),
       48000,
       {0x2000}},
      {"24-bit keeps its top 16 bits",
       WavWith([&](WavLayout& s) {
         // 0x1234AA keeps 0x1234; 0x800000 keeps 0x8000, which is -32768.
         s.bits = 24;
         s.data = {0xAA, 0x34, 0x12, 0x00, 0x00, 0x80};
       }),
       8000,
       {0x1234, -32768}},
      {"32-bit keeps its top 16 bits",
       WavWith([&](WavLayout& s) {
         // 0x7FFF0201 keeps 0x7FFF.
         s.bits = 32;
         s.data = {1, 2, 0xFF, 0x7F};
       }),
       8000,
       {0x7FFF}},
      {"extensible PCM", WavWith([&](WavLayout& s) { s.extensible = true; }), 8000, {16, -16}},
      {"an odd chunk before the data is padded",
       WavWith([&](WavLayout& s) { s.extra_chunk = list; }),
       8000,
       {16, -16}},
      {"a size left unknown by a streaming writer",
       WavWith([&](WavLayout& s) { s.data_size = 0xFFFFFFFF; }),
       8000,
       {16, -16}},
      {"a half sample at the end is left out",
       WavWith([&](WavLayout& s) {
         // The default samples 0x0010 and 0xFFF0 (16 and -16) and one byte too few for a third.
         s.data = {0x10, 0x00, 0xF0, 0xFF, 0x01};
       }),
       8000,
       {16, -16}},
  };
  for (const auto& c : kCases) {
    const Sound sound = DecodeWav(c.bytes);
    EXPECT_EQ(sound.sample_rate, c.rate) << c.name;
    EXPECT_EQ(sound.samples, c.samples) << c.name;
  }
}

TEST(Chime, WavFilesThatAreNoChimeSayWhy) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } kCases[] = {
      {"empty", {}, "not a WAV file"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a WAV file"},
      {"float", WavWith([&](WavLayout& s) {
         s.tag = 3;
         s.bits = 32;
       }),
       "not PCM"},
      {"extensible float", WavWith([&](WavLayout& s) {
         s.extensible = true;
         s.subformat = 3;
       }),
       "not PCM"},
      {"three channels", WavWith([&](WavLayout& s) { s.channels = 3; }), "neither mono nor stereo"},
      {"no channels", WavWith([&](WavLayout& s) { s.channels = 0; }), "neither mono nor stereo"},
      {"7999 Hz", WavWith([&](WavLayout& s) { s.rate = 7999; }), "8 to 48 kHz"},
      {"48001 Hz", WavWith([&](WavLayout& s) { s.rate = 48001; }), "8 to 48 kHz"},
      {"12-bit", WavWith([&](WavLayout& s) { s.bits = 12; }), "8, 16, 24 or 32 bits"},
      {"a wrong block size", WavWith([&](WavLayout& s) { s.block_align = 3; }), "block size"},
      {"samples before their format", WavWith([&](WavLayout& s) { s.data_first = true; }),
       "before their format"},
      {"31 seconds",
       WavWith([&](WavLayout& s) { s.data = std::vector<std::uint8_t>(8000 * 2 * 31); }),
       "longer than 30"},
  };
  for (const auto& c : kCases) {
    // A case that decodes without throwing is a failure.
    try {
      DecodeWav(c.bytes);
      ADD_FAILURE() << c.name << ": decoded";
    } catch (const ChimeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
  std::vector<std::uint8_t> cut = Wav({});
  // The 12-byte header and 8-byte chunk header leave 10 of the 16 format bytes.
  cut.resize(30);  // inside the format chunk
  EXPECT_THROW(DecodeWav(cut), ChimeError);
  cut.resize(12);  // nothing after "WAVE"
  EXPECT_THROW(DecodeWav(cut), ChimeError);
}

// How often the samples cross zero upwards in a second: the pitch of a pure tone.
double Pitch(const Sound& s) {
  // Upward zero crossings per sample times the rate: 440 crossings in 8000 samples at 8000 Hz give
  // 440 Hz.
  int ups = 0;
  for (std::size_t i = 1; i < s.samples.size(); ++i)
    ups += s.samples[i - 1] < 0 && s.samples[i] >= 0;
  return ups * static_cast<double>(s.sample_rate) / static_cast<double>(s.samples.size());
}

TEST(Chime, ConvertedKeepsPitchAndLengthAndTakesTheVolume) {
  Sound tone{8000, {}};
  // One second of a 440 Hz tone at 8000 Hz, amplitude 10000.
  for (int i = 0; i < 8000; ++i) {
    tone.samples.push_back(static_cast<std::int16_t>(
        std::lround(10000 * std::sin(2 * std::numbers::pi * 440.0 * i / 8000.0 + 0.1))));
  }
  // At each rate the second must last about `rate` samples (within 1%) and keep its pitch within 2
  // Hz.
  for (int rate : {22050, 16000, 8000}) {
    const Sound c = Converted(tone, rate, 100);
    EXPECT_EQ(c.sample_rate, rate);
    EXPECT_NEAR(static_cast<double>(c.samples.size()), rate, rate * 0.01) << rate;
    EXPECT_NEAR(Pitch(c), 440.0, 2.0) << rate;
  }
  const Sound half = Converted(tone, 8000, 50);
  const Sound silent = Converted(tone, 8000, 0);
  for (std::size_t i = 0; i < tone.samples.size(); ++i) {
    // At an unchanged rate samples map one to one: volume 50 halves each with integer division,
    // volume 0 silences it.
    ASSERT_EQ(half.samples[i], tone.samples[i] / 2);
    ASSERT_EQ(silent.samples[i], 0);
  }
}

TEST(Chime, TheBellIsASecondThatRingsAndDiesAway) {
  const Sound bell = Bell(22050);
  ASSERT_EQ(bell.samples.size(), 22050u);
  const auto rms = [&](std::size_t from, std::size_t n) {
    double sum = 0;
    for (std::size_t i = from; i < from + n; ++i) sum += double(bell.samples[i]) * bell.samples[i];
    return std::sqrt(sum / static_cast<double>(n));
  };
  // Compares the first and last tenth of the second, 2205 samples each.
  EXPECT_GT(rms(0, 2205), 2000.0);                        // loud at first,
  EXPECT_LT(rms(22050 - 2205, 2205), rms(0, 2205) / 10);  // a tenth or less by its end
  EXPECT_EQ(bell.samples.front(), 0);                     // no click at either end
  EXPECT_EQ(bell.samples.back(), 0);
  // 16384 is half of the 32768 full scale.
  for (std::int16_t s : bell.samples) ASSERT_LE(std::abs(s), 16384);  // half of full scale
  for (std::int16_t s : Bell(22050, 0).samples) ASSERT_EQ(s, 0);
  // What the voice's rate hears of the bell made at its own rate.
  const Sound heard = Converted(Bell(kBellRate), 22050, 100);
  // 221 samples is about 1% of a second at 22050 Hz.
  EXPECT_NEAR(static_cast<double>(heard.samples.size()), 22050, 221);
}

TEST(Chime, TheVariableNamesNothingTheBellOrAFile) {
  // Unset, empty and "none" give no chime; only the exact word "bell" gives the bell, so "Bell" is
  // read as a path.
  EXPECT_FALSE(ChimeSound(nullptr));
  EXPECT_FALSE(ChimeSound(""));
  EXPECT_FALSE(ChimeSound("none"));
  ASSERT_TRUE(ChimeSound("bell"));
  EXPECT_EQ(ChimeSound("bell")->sample_rate, kBellRate);
  for (const char* path : {"/nonexistent/chime.wav", "/dev/null", "/", "Bell"}) {
    try {
      ChimeSound(path);
      ADD_FAILURE() << path << ": read";
    } catch (const ChimeError& e) {
      // The message must start with QUENVIK_CHIME and the path in quotes.
      EXPECT_EQ(std::string(e.what()).rfind("QUENVIK_CHIME \"" + std::string(path) + "\"", 0), 0u)
          << e.what();
    }
  }
  // Encoding and decoding again must keep the rate and every sample.
  const Sound round = DecodeWav(EncodeWav(Bell(16000)));
  EXPECT_EQ(round.sample_rate, 16000);
  EXPECT_EQ(round.samples, Bell(16000).samples);
}

}  // namespace
}  // namespace quenvik::chime
