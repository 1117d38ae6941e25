// Speaking through speech-dispatcher with libspeechd, which has no time limit
// of its own: a daemon that has stopped hangs its calls for ever. The
// watchdog bounds every call and the wait for the end of the sentence.
//
// The library is loaded only by the runs that use it: it brings GLib, whose
// start-up costs every run time (and reads the clock), and the program
// needs neither otherwise.
#include <dlfcn.h>
#include <speech-dispatcher/libspeechd.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>

#include "sound/audio_sink.h"
#include "sound/quiet_libraries.h"
#include "sound/speech_service.h"
#include "sound/watchdog.h"

namespace quenvik::sound {
namespace {

constexpr const char* kStopped = "speech-dispatcher stopped responding";
// Time to connect (starting the daemon takes up to about 3 seconds) and
// for the queue ahead of the sentence.
constexpr auto kServiceMargin = std::chrono::seconds(5);
// The length of a sentence, guessed from its letters: slower than any
// normal speaking rate.
constexpr auto kPerCharacter = std::chrono::milliseconds(80);

// What the library's event thread reports: it takes plain functions.
// The events may come before spd_say has returned the message's number.
std::mutex g_mutex;
std::condition_variable g_changed;
std::set<std::size_t> g_ended;
std::set<std::size_t> g_cancelled;

void OnEvent(std::size_t message, std::size_t, SPDNotificationType type) {
  {
    const std::lock_guard lock(g_mutex);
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

class SpeechDispatcher final : public SpeechService {
 public:
  SpeechDispatcher(const std::string& client_name, const SpeechSettings& settings)
      : watchdog_(kServiceMargin, kStopped), settings_(settings), spd_(Library()) {
    QuietLibraries quiet;
    char* error = nullptr;
    connection_ =
        spd_.open2(client_name.c_str(), "clock", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (connection_ == nullptr) {
      std::string why = error != nullptr ? error : "";
      std::free(error);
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
    // Withdraws the message if the time runs out while a call hangs: the
    // command goes to the daemon's socket without waiting for it, and is
    // read in turn when it answers again.
    const int socket = connection_->socket;
    watchdog_.SetCancel(
        [socket] { send(socket, "CANCEL self\r\n", 13, MSG_DONTWAIT | MSG_NOSIGNAL); });
    connection_->callback_end = OnEvent;
    connection_->callback_cancel = OnEvent;
    if (spd_.notification_on(connection_, SPD_END) != 0 ||
        spd_.notification_on(connection_, SPD_CANCEL) != 0) {
      Failed();
    }
    if (settings_.volume && spd_.set_volume(connection_, ServiceVolume(*settings_.volume)) != 0) {
      Failed();
    }
    if (settings_.rate && spd_.set_voice_rate(connection_, ServiceRate(*settings_.rate)) != 0) {
      Failed();
    }
  }

  ~SpeechDispatcher() override {
    // After a failure the daemon may not answer: the connection is left to
    // the end of the process rather than closed with a wait.
    if (connection_ != nullptr && healthy_) {
      QuietLibraries quiet;
      spd_.close(connection_);
    }
  }

  void Say(const std::string& text, const std::string& language) override {
    QuietLibraries quiet;
    if (!language.empty()) spd_.set_language(connection_, ServiceLanguage(language).c_str());
    // Message priority: after the speech already queued, never cut off by
    // ordinary text, never dropped.
    const int message = spd_.say(connection_, SPD_MESSAGE, text.c_str());
    if (message < 0) Failed();
    auto sentence = kPerCharacter * static_cast<long>(text.size());
    if (settings_.rate && *settings_.rate < 100) sentence = sentence * 100 / *settings_.rate;
    watchdog_.Extend(sentence);
    watchdog_.SetLine("speech-dispatcher did not speak the sentence in time");
    const auto id = static_cast<std::size_t>(message);
    std::unique_lock lock(g_mutex);
    while (!g_ended.contains(id) && !g_cancelled.contains(id)) {
      if (g_changed.wait_until(lock, watchdog_.Deadline()) == std::cv_status::timeout &&
          watchdog_.Left() == Watchdog::Clock::duration::zero()) {
        lock.unlock();
        Withdraw();
        watchdog_.Expired();
      }
    }
    if (g_cancelled.contains(id)) {
      throw SoundError("speech-dispatcher cancelled the sentence (another program stopped it)");
    }
  }

 private:
  [[noreturn]] void Failed() {
    healthy_ = false;
    throw SoundError("speech-dispatcher refused the sentence");
  }

  void Withdraw() {
    healthy_ = false;
    send(connection_->socket, "CANCEL self\r\n", 13, MSG_DONTWAIT | MSG_NOSIGNAL);
  }

  Watchdog watchdog_;
  SpeechSettings settings_;
  const Speechd& spd_;
  SPDConnection* connection_ = nullptr;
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
