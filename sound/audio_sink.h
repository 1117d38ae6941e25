// Where the samples of a sentence go: the sound server or device, or a WAV
// file. Samples are 16-bit signed, mono, in the machine's byte order.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace quenvik::sound {

// A sound server, device or file that failed; the text is the run's line.
class SoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No ALSA device to open (the machine's limits are not this).
class NoSoundDevice : public SoundError {
 public:
  NoSoundDevice() : SoundError("no sound server or sound device can be reached") {}
};

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Before the first samples of a sentence.
  virtual void Start(int sample_rate) = 0;
  // The samples as they come. Throws SoundError.
  virtual void Write(std::span<const std::int16_t> samples) = 0;
  // After the last samples: returns once all of them have been played or
  // written. Throws SoundError.
  virtual void Finish() = 0;
};

class Watchdog;

// The user's sound server (PulseAudio, or PipeWire serving its clients), else
// the ALSA default device when no server can be reached. Connects at once;
// throws SoundError when neither can be used. From this call until the sink
// is gone or has finished a sentence, one Watchdog limits everything to
// kDeviceMargin plus the length of the sound written: a run past it fails
// with "the sound server stopped responding" (or "the sound device ..."), or
// ends with status 2 and that line where a call cannot be bounded.
std::unique_ptr<AudioSink> MakeDeviceSink(const std::string& application_name);

// The PulseAudio part alone: nullptr when no server can be reached, and `why`
// says what stood in the way (no runtime folder and why, no socket, access
// refused). Waits no longer than `watchdog` allows; never starts a server, and
// leaves nothing behind in the runtime folder, HOME or /tmp.
std::unique_ptr<AudioSink> MakePulseSink(const std::string& application_name,
                                         const Watchdog& watchdog, std::string& why);
// The ALSA default device; throws NoSoundDevice when there is none, and
// SoundError when the machine's limits keep it closed.
std::unique_ptr<AudioSink> MakeAlsaSink(const Watchdog& watchdog);

// The largest sound a WAV file can hold: its sizes are 32-bit.
inline constexpr std::uint64_t kWavDataLimit = 0xFFFFFFFFu - 36u;

// A WAV file (PCM, mono, 16-bit) at `path`, written as the shell's `>` writes
// a file:
// - "-" is standard output; /dev/stdout, /dev/stderr, /dev/fd/N and
//   /proc/self/fd/N are this process's open descriptors. These, FIFOs and
//   character devices get the samples as they come: a header with unknown
//   sizes first, set right at the end when the descriptor can seek.
// - Anything else is opened only once the whole sound has been made, in
//   memory or an unnamed temporary file (a new file gets mode 0666 less the
//   umask). The space for the whole file is reserved before anything is
//   written, the file is cut to its new size only at the end, and catchable
//   signals wait until then: a sentence that fails, a full disk or the size
//   limit leave the old file as it was. Only what no program can stop
//   (SIGKILL, a crash of the system, a failing disk) can leave it cut.
// A sound of `data_limit` bytes or more fails with "too long for a WAV file".
// Failures throw SoundError naming the path and the reason.
std::unique_ptr<AudioSink> MakeWavSink(const std::string& path,
                                       std::uint64_t data_limit = kWavDataLimit);

}  // namespace quenvik::sound
