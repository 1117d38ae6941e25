// quenvik: speaks the date and time.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chime/chime.h"
#include "dates/cldr.h"
#include "dates/clock.h"
#include "dates/regional.h"
#include "engines/espeak_engine.h"
#include "engines/output.h"
#include "resources/version.h"
#include "schedule/quiet_hours.h"
#include "sound/ending_signals.h"
#include "start/run.h"
#include "start/runtime_dir.h"
#include "text/shown_text.h"

namespace {

constexpr const char kUsage[] =
    "Usage: quenvik [COMMAND [\"TEMPLATE\" [\"DATE\"]]]\n"
    "Speaks the date and time.\n"
    "\n"
    "  quenvik                                   the time now, in the default sentence\n"
    "  quenvik now \"It's <h:mm am/pm>\"            the time now in your own sentence\n"
    "  quenvik until \"<d> days to go\" 12/25/2026  a countdown to a date\n"
    "  quenvik since \"<d> days since\" 1/1/2000    the time since a date\n"
    "  quenvik custom \"<dddd>\" 1/20/2003         a date of your own in a sentence\n"
    "  quenvik about                             name, version and credits\n"
    "  quenvik --voices                          the installed voices\n"
    "\n"
    "QUENVIK_OUTPUT  device (default), wav:PATH, wav:- (standard output), speech-dispatcher,\n"
    "                text, words or ipa\n"
    "QUENVIK_VOICE   the name of the voice to speak with, as quenvik --voices lists it\n"
    "QUENVIK_VOLUME  0 to 100, percent of full volume (default 100)\n"
    "QUENVIK_RATE    25 to 400, percent of the voice's normal speed (default 100)\n"
    "QUENVIK_QUIET   HH:MM-HH:MM, hours in which nothing is heard\n"
    "QUENVIK_CHIME   bell, or a WAV file, played before the sentence (default none)\n"
    "Exit status: 0 spoken, 1 the failure sentence was spoken, 2 nothing could be spoken.\n";

// Set when standard error is the WAV file being written: no line goes into
// the sound.
bool g_standard_error_is_the_wav = false;

// One line on standard error, "quenvik: " first. Control characters and the
// like from hostile values are escaped, so the line stays one line.
void Report(const std::string& line) {
  if (g_standard_error_is_the_wav) return;
  const std::string out = "quenvik: " + quenvik::text::EscapedLine(line) + "\n";
  std::fputs(out.c_str(), stderr);
}

// The status of a run that printed on standard output: 0 when all of it got
// there, else 2 and a line saying why.
int StandardOutputStatus() {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  Report(std::string("cannot write standard output: ") + std::strerror(errno != 0 ? errno : EIO));
  return 2;
}

// The installed voices, one a line: the description as QUENVIK_VOICE takes
// it, a tab, its language; the voice this locale gets by itself ends in a tab
// and "default".
int ListVoices() {
  try {
    for (const auto& v :
         quenvik::engines::ListEspeakVoices(quenvik::engines::VoiceLanguageFromEnvironment())) {
      std::printf("%s\t%s%s\n", v.description.c_str(), v.language.c_str(),
                  v.chosen ? "\tdefault" : "");
    }
    return StandardOutputStatus();
  } catch (const std::exception& e) {
    Report(e.what());
    return 2;
  }
}

// Whether the WAV output is the file that standard error writes to
// (`wav:/dev/stderr`, `wav:- 2>&1`, `wav:x.wav 2>x.wav`).
bool WavIsStandardError(const quenvik::engines::Output& output) {
  if (output.kind != quenvik::engines::OutputKind::kWav) return false;
  struct stat error {};
  struct stat wav {};
  // /dev/stdout and /dev/fd/N lead to what the descriptor is, pipes included.
  const std::string path = output.path == "-" ? "/dev/stdout" : output.path;
  return fstat(STDERR_FILENO, &error) == 0 && stat(path.c_str(), &wav) == 0 &&
         error.st_dev == wav.st_dev && error.st_ino == wav.st_ino;
}

// A standard descriptor that was closed keeps its number: /dev/null, opened
// read-only, holds it, so that no file opened later takes its place, and
// writing to it still fails as on a closed descriptor (EBADF).
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    const int held = open("/dev/null", O_RDONLY);  // the lowest free number: fd
    if (held >= 0 && held != fd) close(held);
  }
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardDescriptors();
  // A closed pipe on any output, or a file past the size limit (ulimit -f),
  // is a failure to report, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::fputs(kUsage, stdout);
    return StandardOutputStatus();
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::printf("%s %s\n", quenvik::version::kProductName, quenvik::version::kText);
    return StandardOutputStatus();
  }
  // Before any thread starts (the libraries start their own): a signal that
  // ends the run is taken in one place, never in the middle of a file.
  quenvik::sound::TakeEndingSignals();
  if (arguments.size() == 1 && arguments[0] == "--voices") return ListVoices();
  // Runs from cron or a timer outside a login session find the session's
  // sound server through the user's runtime folder.
  quenvik::modMain::FindUserRuntimeDir();

  const quenvik::dates::SystemClock clock;
  const quenvik::dates::RegionalSettings settings =
      quenvik::dates::RegionalSettings::FromEnvironment();
  const quenvik::engines::Output output =
      quenvik::engines::ParseOutput(std::getenv("QUENVIK_OUTPUT"));
  g_standard_error_is_the_wav = WavIsStandardError(output);
  // In quiet hours nothing is heard: no sound server or speech service is
  // opened. Files and printed text are made as asked.
  if (output.kind == quenvik::engines::OutputKind::kDevice ||
      output.kind == quenvik::engines::OutputKind::kSpeechDispatcher) {
    std::string warning;
    const bool quiet = quenvik::schedule::IsQuietNow(std::getenv("QUENVIK_QUIET"), clock, warning);
    if (!warning.empty()) Report(warning);
    if (quiet) return quenvik::modMain::kSpoken;
  }
  const bool sound_output = output.kind == quenvik::engines::OutputKind::kDevice ||
                            output.kind == quenvik::engines::OutputKind::kWav ||
                            output.kind == quenvik::engines::OutputKind::kSpeechDispatcher;
  // Volume and rate of the sound outputs: a bad value is said and the
  // default used.
  std::vector<std::string> warnings;
  quenvik::engines::SoundSettings sound =
      sound_output ? quenvik::engines::ParseSoundSettings(std::getenv("QUENVIK_VOLUME"),
                                                          std::getenv("QUENVIK_RATE"), warnings)
                   : quenvik::engines::SoundSettings{};
  for (const std::string& line : warnings) Report(line);
  // The chime before the sentence; one that cannot be played is said, and
  // the sentence goes on without it.
  if (sound_output) {
    try {
      sound.chime = quenvik::chime::ChimeSound(std::getenv("QUENVIK_CHIME"));
    } catch (const quenvik::chime::ChimeError& e) {
      Report(e.what());
    }
  }
  const char* voice = std::getenv("QUENVIK_VOICE");
  const quenvik::modMain::Platform platform{
      clock, settings,
      quenvik::engines::MakeEngineFactory(output, quenvik::engines::VoiceLanguageFromEnvironment(),
                                          sound),
      voice == nullptr ? "" : voice, Report};
  const int status = quenvik::modMain::Main(quenvik::modMain::JoinArguments(arguments), platform);
  // A long date was written without the CLDR module: say which one instead.
  if (const std::string why = quenvik::dates::CldrModuleFailure(); !why.empty()) {
    Report(why + "; long dates are written as \"" + quenvik::dates::LongDatePattern(settings) +
           "\"");
  }
  return status;
}
