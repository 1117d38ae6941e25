// Speaking through speech-dispatcher with libspeechd, which has no time limit
// of its own: a daemon that has stopped hangs its calls for ever. The
// watchdog bounds every call, the wait in the queue and the sentence.
//
// The library is loaded only by the runs that use it: it brings GLib, whose
// start-up costs every run time (and reads the clock), and the program
// needs neither otherwise.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <speech-dispatcher/libspeechd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "sound/audio_sink.h"
#include "sound/ending_signals.h"
#include "sound/quiet_libraries.h"
#include "sound/speech_service.h"
#include "sound/told_line.h"
#include "sound/watchdog.h"

namespace quenvik::sound {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

constexpr const char* kStopped = "speech-dispatcher stopped responding";
constexpr const char* kWentAway = "speech-dispatcher went away (its connection was closed)";
// Time to connect (starting the daemon takes up to about 3 seconds), and to
// spare for a busy machine once the sentence has begun.
constexpr auto kServiceMargin = std::chrono::seconds(5);
// The length of a sentence, guessed from its letters: slower than any
// normal speaking rate.
constexpr auto kPerCharacter = std::chrono::milliseconds(80);
// How often the wait looks at the clock's minute and at the connection.
constexpr auto kLook = std::chrono::milliseconds(100);

// What the library's event thread reports: it takes plain functions.
// The events may come before spd_say has returned the message's number.
std::mutex g_mutex;
std::condition_variable g_changed;
std::set<std::size_t> g_begun;
std::set<std::size_t> g_ended;
std::set<std::size_t> g_cancelled;

void OnEvent(std::size_t message, std::size_t, SPDNotificationType type) {
  {
    const std::lock_guard lock(g_mutex);
    if (type == SPD_EVENT_BEGIN) g_begun.insert(message);
    if (type == SPD_EVENT_END) g_ended.insert(message);
    if (type == SPD_EVENT_CANCEL) g_cancelled.insert(message);
  }
  g_changed.notify_all();
}

// The library's functions that are used, from libspeechd.so.2.
struct Speechd {
  decltype(&spd_open2) open2;
  decltype(&spd_close) close;
  decltype(&spd_say) say;
  decltype(&spd_set_notification_on) notification_on;
  decltype(&spd_set_volume) set_volume;
  decltype(&spd_set_voice_rate) set_voice_rate;
  decltype(&spd_set_language) set_language;
};

template <typename F>
void Find(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(library, name));
  if (f == nullptr) {
    throw SoundError(std::string("speech-dispatcher cannot be used: libspeechd.so.2 has no ") +
                     name);
  }
}

const Speechd& Library() {
  static const Speechd loaded = [] {
    void* library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      throw SoundError(
          "speech-dispatcher cannot be used: its client library libspeechd.so.2 is not "
          "installed (Debian package libspeechd2)");
    }
    Speechd s{};
    Find(library, "spd_open2", s.open2);
    Find(library, "spd_close", s.close);
    Find(library, "spd_say", s.say);
    Find(library, "spd_set_notification_on", s.notification_on);
    Find(library, "spd_set_volume", s.set_volume);
    Find(library, "spd_set_voice_rate", s.set_voice_rate);
    Find(library, "spd_set_language", s.set_language);
    return s;
  }();
  return loaded;
}

// "en-us" as the daemon writes languages: "en-US".
std::string ServiceLanguage(const std::string& language) {
  std::string out = language;
  const std::size_t dash = out.find('-');
  if (dash == std::string::npos) return out;
  for (std::size_t i = dash + 1; i < out.size(); ++i) {
    if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
  }
  return out;
}

// Why this run must not start the daemon itself, or empty when it may. The
// library starts it with the configuration in HOME, which names programs to
// run: as root that would run a user's programs as root. Without a session
// (no runtime folder: cron, a system timer) the daemon would outlive the run
// with no one to end it.
std::string NoStart() {
  if (geteuid() == 0) {
    return "a run as root does not start it, since its configuration could make root run "
           "other programs";
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (runtime == nullptr || *runtime == '\0' || stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode)) {
    return "a run outside a session does not start it (there is no runtime folder of this "
           "user: XDG_RUNTIME_DIR is unset and /run/user/" +
           std::to_string(getuid()) + " is missing)";
  }
  return {};
}

// Sends "CANCEL self": the daemon withdraws this connection's message,
// waiting or being spoken. Does not wait for the answer, so it cannot hang;
// the daemon reads it in turn, also when the process has ended by then.
void SendCancel(int socket) { send(socket, "CANCEL self\r\n", 13, MSG_DONTWAIT | MSG_NOSIGNAL); }

enum class Outcome { kEnded, kPushedOut, kStoppedByOther };

class SpeechDispatcher final : public SpeechService {
 public:
  SpeechDispatcher(const std::string& client_name, const SpeechSettings& settings)
      : settings_(settings), spd_(Library()) {
    // The limit covers connecting here, and each Say: not the time between.
    watchdog_.emplace(kServiceMargin, kStopped);
    QuietLibraries quiet;
    const std::string no_start = NoStart();
    char* error = nullptr;
    connection_ = spd_.open2(client_name.c_str(), "clock", nullptr, SPD_MODE_THREADED, nullptr,
                             no_start.empty() ? 1 : 0, &error);
    if (connection_ == nullptr) {
      std::string why = error != nullptr ? error : "";
      std::free(error);
      if (!no_start.empty()) throw SoundError("speech-dispatcher is not running; " + no_start);
      // The library's first sentence says it; the rest tells its own story
      // of starting the daemon.
      if (why.starts_with("Error: ")) why.erase(0, 7);
      why = why.substr(0, why.find(". "));
      while (!why.empty() && (why.back() == '\n' || why.back() == ' ' || why.back() == '.')) {
        why.pop_back();
      }
      throw SoundError("speech-dispatcher cannot be reached" + (why.empty() ? "" : ": " + why));
    }
    std::free(error);
    // Our own descriptor of the connection: the library may close its own
    // once the daemon has gone, and the number may then be another file's.
    socket_ = fcntl(connection_->socket, F_DUPFD_CLOEXEC, 3);
    if (socket_ < 0) Failed();
    connection_->callback_begin = OnEvent;
    connection_->callback_end = OnEvent;
    connection_->callback_cancel = OnEvent;
    if (spd_.notification_on(connection_, SPD_BEGIN) != 0 ||
        spd_.notification_on(connection_, SPD_END) != 0 ||
        spd_.notification_on(connection_, SPD_CANCEL) != 0) {
      Failed();
    }
    if (settings_.volume && spd_.set_volume(connection_, ServiceVolume(*settings_.volume)) != 0) {
      Failed();
    }
    if (settings_.rate && spd_.set_voice_rate(connection_, ServiceRate(*settings_.rate)) != 0) {
      Failed();
    }
    watchdog_.reset();
  }

  ~SpeechDispatcher() override {
    // After a failure the daemon may not answer: the connection is left to
    // the end of the process rather than closed with a wait.
    if (connection_ != nullptr && healthy_) {
      QuietLibraries quiet;
      spd_.close(connection_);
    }
    if (socket_ >= 0) close(socket_);
  }

  void Say(const std::string& text, const std::string& language) override {
    QuietLibraries quiet;
    // A run stopped from now on withdraws the sentence, waiting or begun. A
    // call in progress (the message may be on its way) is let finish first.
    SetEndingAction([this] {
      const std::unique_lock calls(calls_, std::chrono::seconds(1));
      SendCancel(socket_);
    });
    struct Unset {
      ~Unset() { SetEndingAction(nullptr); }
    } unset;
    // The sentence tells the minute it was made in; heard in a later one, it
    // would tell a time that has passed.
    const auto next_minute =
        std::chrono::floor<std::chrono::minutes>(system_clock::now()) + std::chrono::minutes(1);
    const auto queue_end = steady_clock::now() + kQueueLimit;
    watchdog_.emplace(kQueueLimit, QueueLine());
    // Withdraws the message if the time runs out while a call hangs.
    watchdog_->SetCancel([socket = socket_] { SendCancel(socket); });
    {
      const std::lock_guard calls(calls_);
      if (!language.empty()) spd_.set_language(connection_, ServiceLanguage(language).c_str());
    }
    auto sentence = kPerCharacter * static_cast<long>(text.size());
    if (settings_.rate && *settings_.rate < 100) sentence = sentence * 100 / *settings_.rate;
    for (;;) {
      const std::optional<std::size_t> id = Queue(text);
      // Not taken while other speech is heard, or pushed out by other
      // speech before it began: asked again a moment later, while there is
      // time.
      if (id) {
        switch (Wait(*id, next_minute, queue_end, sentence)) {
          case Outcome::kEnded:
            return;
          case Outcome::kPushedOut:
            break;
          case Outcome::kStoppedByOther:
            TellLine("the sentence was stopped in speech-dispatcher by another program");
            return;
        }
      }
      CheckQueueTime(next_minute, queue_end);
      std::this_thread::sleep_for(kLook);
    }
  }

 private:
  // Notification priority, the one that never cuts off other speech:
  // speech-dispatcher takes it only while it speaks nothing else (and
  // speaks it at once), else refuses it; other speech that comes while it
  // is heard cuts it off. The message's number, or nothing when refused.
  std::optional<std::size_t> Queue(const std::string& text) {
    int message = -1;
    {
      const std::lock_guard calls(calls_);
      message = spd_.say(connection_, SPD_NOTIFICATION, text.c_str());
    }
    if (message < 0) {
      if (Gone()) WentAway();
      return std::nullopt;
    }
    return static_cast<std::size_t>(message);
  }

  // Withdraws the sentence once it has waited its limit, or its minute has
  // passed.
  void CheckQueueTime(system_clock::time_point next_minute, steady_clock::time_point queue_end) {
    if (system_clock::now() >= next_minute) {
      Withdraw();
      throw SoundError(
          "the sentence was withdrawn unspoken: it waited for speech-dispatcher until its "
          "minute had passed");
    }
    if (steady_clock::now() >= queue_end) {
      Withdraw();
      throw SoundError(QueueLine());
    }
  }

  Outcome Wait(std::size_t id, system_clock::time_point next_minute,
               steady_clock::time_point queue_end, steady_clock::duration sentence) {
    bool begun = false;
    steady_clock::time_point sentence_end{};
    std::unique_lock lock(g_mutex);
    for (;;) {
      if (g_ended.contains(id)) return Outcome::kEnded;
      if (g_cancelled.contains(id)) return begun ? Outcome::kStoppedByOther : Outcome::kPushedOut;
      const auto now = steady_clock::now();
      if (!begun && g_begun.contains(id)) {
        // Heard from now on: the sentence's own limit counts from here, and
        // the time limit no longer withdraws it.
        begun = true;
        sentence_end = now + kServiceMargin + sentence;
        watchdog_->SetCancel(nullptr);
        watchdog_->SetLine("speech-dispatcher did not finish the sentence in time");
        watchdog_->Extend(sentence_end - watchdog_->Deadline());
      }
      if (begun && now >= sentence_end) {
        lock.unlock();
        healthy_ = false;
        watchdog_->Expired();
      }
      if (!begun) {
        lock.unlock();
        CheckQueueTime(next_minute, queue_end);
        lock.lock();
      }
      if (Gone()) {
        lock.unlock();
        WentAway();
      }
      g_changed.wait_for(lock, kLook);
    }
  }

  static std::string QueueLine() {
    return "the sentence was withdrawn unspoken: speech-dispatcher kept it waiting " +
           std::to_string(kQueueLimit.count()) + " seconds";
  }

  // Whether the daemon has closed the connection (it ended, or was killed).
  bool Gone() const {
    pollfd p{socket_, POLLRDHUP, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
  }

  [[noreturn]] void WentAway() {
    healthy_ = false;
    throw SoundError(kWentAway);
  }

  [[noreturn]] void Failed() {
    healthy_ = false;
    throw SoundError("speech-dispatcher refused the sentence");
  }

  void Withdraw() {
    healthy_ = false;
    SendCancel(socket_);
  }

  std::optional<Watchdog> watchdog_;
  SpeechSettings settings_;
  const Speechd& spd_;
  SPDConnection* connection_ = nullptr;
  int socket_ = -1;
  // Held over every call that writes to the connection, so that a stop's
  // cancel does not land inside another command.
  std::timed_mutex calls_;
  bool healthy_ = true;
};

}  // namespace

int ServiceVolume(int percent) { return percent * 2 - 100; }

int ServiceRate(int percent) {
  if (percent >= 100) return (percent - 100) / 3;
  return (percent - 100) * 100 / 75;
}

std::unique_ptr<SpeechService> MakeSpeechDispatcher(const std::string& client_name,
                                                    const SpeechSettings& settings) {
  return std::make_unique<SpeechDispatcher>(client_name, settings);
}

}  // namespace quenvik::sound
