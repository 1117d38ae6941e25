/*
 * Reads a chime file and resamples sounds on POSIX systems. ReadChimeFile opens the path without
 * blocking, uses fstat to check that it is a regular file no larger than the limit, then reads it
 * whole, returning fewer bytes if the file shrinks meanwhile. Resampled turns the 16-bit samples
 * into floats, runs libsamplerate's one-shot converter on one channel, and turns the result back
 * into 16-bit samples.
 */
#include <fcntl.h>
#include <samplerate.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "chime/chime_platform.h"

namespace quenvik::chime {

std::vector<std::uint8_t> ReadChimeFile(const std::string& path, std::size_t limit) {
  // Without waiting: a FIFO or a device named by mistake is refused, not read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw ChimeError(std::strerror(errno));
  // The destructor closes the descriptor on every way out, including each throw below.
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st {};
  if (fstat(fd, &st) != 0) throw ChimeError(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) throw ChimeError("not a regular file");
  // The size is compared as unsigned 64-bit, so anything above the limit is refused before the
  // buffer is allocated.
  if (static_cast<std::uint64_t>(st.st_size) > limit) throw ChimeError("too large for a chime");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    // A read interrupted by a signal is retried instead of failing the chime.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ChimeError(std::strerror(errno));
    if (n == 0) break;  // the file shrank meanwhile
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

Sound Resampled(const Sound& sound, int sample_rate) {
  // An empty sound, or one without a usable rate, gives empty samples at the new rate and avoids
  // dividing by zero.
  if (sound.samples.empty() || sound.sample_rate <= 0) return {sample_rate, {}};
  std::vector<float> in(sound.samples.size());
  src_short_to_float_array(sound.samples.data(), in.data(), static_cast<int>(in.size()));
  const double ratio = static_cast<double>(sample_rate) / sound.sample_rate;
  // Room is the input length times the ratio, rounded up, plus 16 frames of slack. For example,
  // 48000 samples going from 48 kHz to 22050 Hz get 22066 slots.
  std::vector<float> out(
      static_cast<std::size_t>(std::ceil(static_cast<double>(in.size()) * ratio)) + 16);
  SRC_DATA data{};
  data.data_in = in.data();
  data.input_frames = static_cast<long>(in.size());
  data.data_out = out.data();
  data.output_frames = static_cast<long>(out.size());
  data.src_ratio = ratio;
  const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1);
  if (error != 0) throw ChimeError(src_strerror(error));
  // Only the frames the converter actually generated are kept.
  Sound converted{sample_rate,
                  std::vector<std::int16_t>(static_cast<std::size_t>(data.output_frames_gen))};
  src_float_to_short_array(out.data(), converted.samples.data(),
                           static_cast<int>(converted.samples.size()));
  return converted;
}

}  // namespace quenvik::chime
