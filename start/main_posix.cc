// quenvik: speaks the date and time.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dates/clock.h"
#include "dates/regional.h"
#include "engines/espeak_engine.h"
#include "engines/output.h"
#include "resources/version.h"
#include "start/run.h"
#include "start/runtime_dir.h"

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
    "QUENVIK_OUTPUT  device (default), wav:PATH, wav:- (standard output), or text\n"
    "QUENVIK_VOICE   the name of the voice to speak with, as quenvik --voices lists it\n"
    "Exit status: 0 spoken, 1 the failure sentence was spoken, 2 nothing could be spoken.\n";

// One line on standard error, "quenvik: " first. Control characters from
// hostile values are shown as '?', so the line stays one line.
void Report(const std::string& line) {
  std::string out = "quenvik: ";
  for (char c : line) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  out += '\n';
  std::fputs(out.c_str(), stderr);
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
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
  } catch (const std::exception& e) {
    Report(e.what());
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::printf("%s %s\n", quenvik::version::kProductName, quenvik::version::kText);
    return 0;
  }
  // A closed pipe on text output is a failure to speak, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  if (arguments.size() == 1 && arguments[0] == "--voices") return ListVoices();
  // Runs from cron or a timer outside a login session find the session's
  // sound server through the user's runtime folder.
  quenvik::modMain::FindUserRuntimeDir();

  const quenvik::dates::SystemClock clock;
  const quenvik::dates::RegionalSettings settings =
      quenvik::dates::RegionalSettings::FromEnvironment();
  const quenvik::engines::Output output =
      quenvik::engines::ParseOutput(std::getenv("QUENVIK_OUTPUT"));
  const char* voice = std::getenv("QUENVIK_VOICE");
  const quenvik::modMain::Platform platform{
      clock, settings,
      quenvik::engines::MakeEngineFactory(output, quenvik::engines::VoiceLanguageFromEnvironment()),
      voice == nullptr ? "" : voice, Report};
  return quenvik::modMain::Main(quenvik::modMain::JoinArguments(arguments), platform);
}
