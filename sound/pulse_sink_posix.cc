// Playing through the PulseAudio client library, on a main loop of our own
// that never waits longer than the time left before the run gives up.
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "sound/audio_sink.h"
#include "sound/quiet_libraries.h"
#include "sound/shortage.h"
#include "sound/watchdog.h"

namespace quenvik::sound {
namespace {

// How much sound the server holds ahead of what is heard: playing starts once
// it has this much, and a sentence made slower than it is played on a busy
// machine has this much to spare.
constexpr pa_usec_t kBufferUsec = 200000;

// libpulse makes itself a cookie file (~/.config/pulse/cookie) when it
// finds none, so that a run would leave one behind in a home that had none.
// It takes one from PULSE_COOKIE first: then an empty one in memory is given,
// which changes nothing for the servers (they know the user by the socket's
// credentials, or by the cookie a user already has).
void NoNewCookie() {
  if (std::getenv("PULSE_COOKIE") != nullptr) return;
  const char* home = std::getenv("HOME");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (home == nullptr || *home == '\0') return;
  const std::string folder = config != nullptr && *config == '/'
                                 ? std::string(config) + "/pulse"
                                 : std::string(home) + "/.config/pulse";
  for (const std::string& kept : {folder + "/cookie", std::string(home) + "/.pulse-cookie"}) {
    if (access(kept.c_str(), F_OK) == 0) return;
  }
  const int fd = memfd_create("quenvik-cookie", MFD_CLOEXEC);
  if (fd < 0) return;
  constexpr char kZeros[256] = {};
  if (write(fd, kZeros, sizeof kZeros) != static_cast<ssize_t>(sizeof kZeros)) {
    close(fd);
    return;
  }
  // Open for the rest of the run.
  setenv("PULSE_COOKIE", ("/proc/self/fd/" + std::to_string(fd)).c_str(), 1);
}

class PulseSink final : public AudioSink {
 public:
  PulseSink(const std::string& application_name, const Watchdog& watchdog) : watchdog_(watchdog) {
    NoNewCookie();
    errno = 0;
    loop_ = pa_mainloop_new();
    if (loop_ != nullptr) {
      context_ = pa_context_new(pa_mainloop_get_api(loop_), application_name.c_str());
    }
    if (context_ == nullptr) {
      const std::string shortage = Shortage(errno);
      throw SoundError("the sound server cannot be used: " +
                       (shortage.empty() ? std::string("out of memory") : shortage));
    }
  }

  ~PulseSink() override {
    QuietLibraries quiet;
    if (stream_ != nullptr) {
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    if (loop_ != nullptr) pa_mainloop_free(loop_);
  }

  // Whether a server answered; throws when one was reached and then went
  // silent. Connecting looks up the server's name, which no time limit
  // reaches.
  bool Connect() {
    bool connected = false;
    watchdog_.Bounded([&] {
      if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
      const auto state = [this] { return pa_context_get_state(context_); };
      RunUntil([&] { return state() == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state()); });
      connected = state() == PA_CONTEXT_READY;
    });
    return connected;
  }

  void Start(int sample_rate) override {
    QuietLibraries quiet;
    if (stream_ != nullptr) {
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sample_rate), 1};
    stream_ = pa_stream_new(context_, "Speech", &format, nullptr);
    if (stream_ == nullptr) Failed();
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferUsec, &format));
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
      Failed();
    }
    const auto state = [this] { return pa_stream_get_state(stream_); };
    RunUntil([&] { return state() == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state()); });
    if (state() != PA_STREAM_READY) Failed();
  }

  void Write(std::span<const std::int16_t> samples) override {
    QuietLibraries quiet;
    const auto* bytes = reinterpret_cast<const char*>(samples.data());
    std::size_t left = samples.size_bytes();
    while (left > 0) {
      // Each time the server makes room is progress.
      RunUntil([&] { return Writable() > 0 || !Good(); });
      if (!Good()) Failed();
      std::size_t n = std::min(Writable(), left);
      n -= n % sizeof(std::int16_t);
      if (n == 0) n = std::min(left, sizeof(std::int16_t));
      if (pa_stream_write(stream_, bytes, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) Failed();
      bytes += n;
      left -= n;
    }
  }

  void Finish() override {
    QuietLibraries quiet;
    bool drained = false;
    bool success = false;
    struct Done {
      bool* drained;
      bool* success;
    } done{&drained, &success};
    pa_operation* op = pa_stream_drain(
        stream_,
        [](pa_stream*, int ok, void* data) {
          auto* d = static_cast<Done*>(data);
          *d->drained = true;
          *d->success = ok != 0;
        },
        &done);
    if (op == nullptr) Failed();
    try {
      RunUntil([&] { return drained || !Good(); });
    } catch (...) {
      pa_operation_cancel(op);
      pa_operation_unref(op);
      throw;
    }
    pa_operation_unref(op);
    if (!drained || !success) Failed();
  }

 private:
  std::size_t Writable() const {
    const std::size_t n = pa_stream_writable_size(stream_);
    return n == static_cast<std::size_t>(-1) ? 0 : n;
  }

  bool Good() const {
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) &&
           (stream_ == nullptr || PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
  }

  [[noreturn]] void Failed() {
    throw SoundError(std::string("the sound server failed: ") +
                     pa_strerror(pa_context_errno(context_)));
  }

  // Runs the loop until `done`, which is the progress waited for; gives up
  // at the watchdog's deadline.
  template <typename Done>
  void RunUntil(const Done& done) {
    while (!done()) {
      const auto left = watchdog_.Left();
      if (left == Watchdog::Clock::duration::zero()) watchdog_.Expired();
      // At least a millisecond: 0 would not wait at all.
      const auto usec = std::max<std::int64_t>(
          1000, std::chrono::duration_cast<std::chrono::microseconds>(left).count());
      if (pa_mainloop_prepare(loop_, static_cast<int>(usec)) < 0 || pa_mainloop_poll(loop_) < 0) {
        Failed();
      }
      // Trying the next server named looks its name up.
      int dispatched = 0;
      watchdog_.Bounded([&] { dispatched = pa_mainloop_dispatch(loop_); });
      if (dispatched < 0) Failed();
    }
  }

  const Watchdog& watchdog_;
  pa_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioSink> MakePulseSink(const std::string& application_name,
                                         const Watchdog& watchdog) {
  QuietLibraries quiet;
  auto sink = std::make_unique<PulseSink>(application_name, watchdog);
  if (!sink->Connect()) return nullptr;
  return sink;
}

}  // namespace quenvik::sound
