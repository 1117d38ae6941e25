// Playing through the PulseAudio client library, on a main loop of our own
// that never waits longer than the time left before the run gives up.
#include <fcntl.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "sound/audio_sink.h"
#include "sound/quiet_libraries.h"
#include "sound/shortage.h"
#include "sound/watchdog.h"
#include "text/shown_text.h"

namespace quenvik::sound {
namespace {

// How much sound the server holds ahead of what is heard: playing starts once
// it has this much, and a sentence made slower than it is played on a busy
// machine has this much to spare.
constexpr pa_usec_t kBufferUsec = 200000;

// libpulse takes its cookie from the file PULSE_COOKIE names first: a file in
// memory, holding `cookie`, open for the rest of the run.
void CookieInMemory(const std::string& cookie) {
  const int fd = memfd_create("quenvik-cookie", MFD_CLOEXEC);
  if (fd < 0) return;
  if (write(fd, cookie.data(), cookie.size()) != static_cast<ssize_t>(cookie.size())) {
    close(fd);
    return;
  }
  setenv("PULSE_COOKIE", ("/proc/self/fd/" + std::to_string(fd)).c_str(), 1);
}

// The length of a server's cookie; a shorter file is not one.
constexpr std::size_t kCookieLength = 256;

// libpulse makes itself a cookie file (~/.config/pulse/cookie) when it
// finds none, so that a run would leave one behind in a home that had none:
// an empty one in memory is given instead. That changes nothing for the
// servers, which know their own user by the socket's credentials.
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
  CookieInMemory(std::string(kCookieLength, '\0'));
}

// Opens and reads a file with the file-system rights of `uid` and `gid`
// alone, as that user would: root's rights never reach a file that the
// user's link points to. Not a FIFO or device: only a regular file is read,
// and at most `limit` bytes of it.
bool ReadAsUser(const std::string& path, uid_t uid, gid_t gid, std::size_t limit, std::string& out,
                int& error) {
  // Changing the rights of file access from root's drops root's overrides
  // (CAP_DAC_OVERRIDE and the like) for this thread until they are given back.
  setfsgid(gid);
  setfsuid(uid);
  const bool as_user =
      setfsuid(uid) == static_cast<int>(uid) && setfsgid(gid) == static_cast<int>(gid);
  int fd = -1;
  if (as_user) {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    error = errno;
  } else {
    error = EPERM;
  }
  setfsuid(0);
  setfsgid(0);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = EINVAL;
    close(fd);
    return false;
  }
  out.assign(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = read(fd, out.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  close(fd);
  return true;
}

// Root speaking through a user's server: the server lets in the clients of
// its own user, and others that show its cookie. That user's cookie, read as
// that user, is given to the server that user runs, and to no other. Returns
// what stood in the way, or empty.
std::string BorrowCookie(uid_t owner) {
  if (std::getenv("PULSE_COOKIE") != nullptr) return {};
  std::vector<char> buffer(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(owner, &pw, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return "its user (uid " + std::to_string(owner) + ") is not known to the system";
  }
  const std::string name = text::Shortened(pw.pw_name);
  const std::string home = pw.pw_dir != nullptr ? pw.pw_dir : "";
  if (home.empty() || home[0] != '/') return name + " has no home folder for its cookie";
  std::string first_error;
  for (const std::string& path : {home + "/.config/pulse/cookie", home + "/.pulse-cookie"}) {
    std::string cookie;
    int error = 0;
    if (!ReadAsUser(path, pw.pw_uid, pw.pw_gid, kCookieLength, cookie, error)) {
      if (error != ENOENT && first_error.empty()) {
        first_error = text::Shortened(path) + " cannot be read as " + name + ": " +
                      (error == EINVAL ? std::string("not a file") : std::strerror(error));
      }
      continue;
    }
    if (cookie.size() != kCookieLength) {
      if (first_error.empty()) first_error = text::Shortened(path) + " is no cookie";
      continue;
    }
    CookieInMemory(cookie);
    return {};
  }
  return first_error.empty()
             ? name + " has no cookie in " + text::Shortened(home) + "/.config/pulse"
             : first_error;
}

bool IsSocket(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// The socket a server address names, when it is one on this machine:
// "unix:/path" or "/path". Empty for network addresses and lists.
std::string SocketOf(std::string_view server) {
  if (server.starts_with("unix:")) server.remove_prefix(5);
  if (!server.starts_with('/') || server.find_first_of(" \t") != std::string_view::npos) return {};
  return std::string(server);
}

// Why a run has no runtime folder, as the start of the program looks for it:
// XDG_RUNTIME_DIR is unset when neither it nor /run/user/UID could be used.
std::string NoRuntimeFolder() {
  const auto uid = static_cast<unsigned>(getuid());
  const std::string dir = "/run/user/" + std::to_string(uid);
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0) {
    return uid == 0 ? "root has no session of its own (no " + dir +
                          "): run it as the user who is to hear it"
                    : "no session of this user (no runtime folder " + dir + ")";
  }
  std::string why;
  if (!S_ISDIR(st.st_mode)) {
    why = "it is not a folder";
  } else if (st.st_uid != uid) {
    why = "it belongs to uid " + std::to_string(st.st_uid);
  } else {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    why = std::string("its mode is ") + mode + ", not 0700";
  }
  return "the runtime folder " + dir + " is not used: " + why;
}

// Where a server for the whole system listens.
constexpr const char* kSystemSocket = "/var/run/pulse/native";

// Where the server is looked for.
struct ServerChoice {
  std::string server;   // for pa_context_connect: empty lets libpulse choose
  std::string socket;   // the socket it is expected at, when known
  std::string named;    // PULSE_SERVER, when it names the server
  std::string missing;  // when there is nothing to try: why
  std::string cookie;   // what kept root from its user's cookie
};

// libpulse looks for a server's socket in the runtime folder, and makes that
// folder when it is missing: a pulse folder in a runtime folder, or one in
// /tmp linked from ~/.config/pulse when there is no runtime folder, and as
// root it refuses a user's runtime folder. So it chooses only in a session
// of our own whose server has its folder; otherwise the socket is named to
// it, and nothing is made.
ServerChoice ChooseServer() {
  ServerChoice choice;
  const std::string system_socket = kSystemSocket;
  if (const char* named = std::getenv("PULSE_SERVER"); named != nullptr && *named != '\0') {
    choice.named = named;
    choice.socket = SocketOf(named);
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
             runtime != nullptr && *runtime == '/') {
    const std::string folder = std::string(runtime) + "/pulse";
    choice.socket = folder + "/native";
    struct stat st {};
    const bool ours = stat(runtime, &st) == 0 && st.st_uid == geteuid();
    if (ours && lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return choice;
    if (IsSocket(choice.socket)) {
      choice.server = "unix:" + choice.socket;
    } else if (IsSocket(system_socket)) {
      choice.server = "unix:" + system_socket;
      choice.socket = system_socket;
    } else {
      choice.missing = "no sound server socket at " + text::Shortened(choice.socket);
      return choice;
    }
  } else if (IsSocket(system_socket)) {
    choice.server = "unix:" + system_socket;
    choice.socket = system_socket;
  } else {
    choice.missing = NoRuntimeFolder();
    return choice;
  }
  if (!choice.socket.empty() && !IsSocket(choice.socket)) {
    choice.missing = "no sound server socket at " + text::Shortened(choice.socket);
    return choice;
  }
  // Root borrows the cookie of the user whose server it speaks to.
  struct stat st {};
  if (getuid() == 0 && geteuid() == 0 && !choice.socket.empty() &&
      stat(choice.socket.c_str(), &st) == 0 && st.st_uid != 0) {
    choice.cookie = BorrowCookie(st.st_uid);
  }
  return choice;
}

// Why a server that was tried did not take us.
std::string Refused(const ServerChoice& choice, int error) {
  std::string server = "the sound server";
  if (!choice.socket.empty()) {
    server += " at " + text::Shortened(choice.socket);
  } else if (!choice.named.empty()) {
    server += " PULSE_SERVER names (" + text::Quoted(choice.named) + ")";
  }
  if (!choice.socket.empty() && !IsSocket(choice.socket)) {
    return "no sound server socket at " + text::Shortened(choice.socket);
  }
  switch (error) {
    case PA_ERR_ACCESS:
      return server + " refused access" + (choice.cookie.empty() ? "" : ": " + choice.cookie);
    case PA_ERR_CONNECTIONREFUSED:
      return server + " refused the connection";
    default:
      return server + " cannot be used: " + pa_strerror(error);
  }
}

class PulseSink final : public AudioSink {
 public:
  PulseSink(const std::string& application_name, const Watchdog& watchdog) : watchdog_(watchdog) {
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
  // reaches. `server` is empty for libpulse's own choice. A server is never
  // started.
  bool Connect(const std::string& server) {
    bool connected = false;
    watchdog_.Bounded([&] {
      if (pa_context_connect(context_, server.empty() ? nullptr : server.c_str(),
                             PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return;
      }
      const auto state = [this] { return pa_context_get_state(context_); };
      RunUntil([&] { return state() == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state()); });
      connected = state() == PA_CONTEXT_READY;
    });
    return connected;
  }

  int Error() const { return pa_context_errno(context_); }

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
                                         const Watchdog& watchdog, std::string& why) {
  QuietLibraries quiet;
  const ServerChoice choice = ChooseServer();
  NoNewCookie();
  if (choice.missing.empty()) {
    auto sink = std::make_unique<PulseSink>(application_name, watchdog);
    if (sink->Connect(choice.server)) return sink;
    why = Refused(choice, sink->Error());
  } else {
    why = choice.missing;
  }
  // The ALSA device comes next, and ALSA's own configuration may look for a
  // server through libpulse as libpulse chooses, which makes the folders
  // ChooseServer keeps it from, and may start a server of the user's. A
  // server named in PULSE_SERVER is looked for there alone, and never started.
  if (std::getenv("PULSE_SERVER") == nullptr) {
    const std::string tried = !choice.server.empty()   ? choice.server
                              : !choice.socket.empty() ? "unix:" + choice.socket
                                                       : "unix:" + std::string(kSystemSocket);
    setenv("PULSE_SERVER", tried.c_str(), 1);
  }
  return nullptr;
}

}  // namespace quenvik::sound
