// Quenvik.exe: speaks the date and time. A GUI-subsystem program with no
// window: it never opens a console and never shows a dialog. What it writes
// (the text output, --help, --version, --voices and the line that says why
// nothing was spoken) goes to the console it was started from, or to where
// standard output and error were redirected; otherwise nowhere.
#include <windows.h>
// windows.h first
#include <objbase.h>

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chime/chime.h"
#include "dates/clock.h"
#include "dates/regional.h"
#include "engines/output.h"
#include "engines/sapi_engine.h"
#include "engines/standard_output.h"
#include "resources/version.h"
#include "schedule/quiet_hours.h"
#include "start/answers.h"
#include "start/command_line.h"
#include "start/run.h"
#include "text/wide_text_win32.h"

namespace {

using quenvik::engines::Stream;
using quenvik::engines::WriteLine;

constexpr std::string_view kUsage =
    "Usage: Quenvik.exe [COMMAND [\"TEMPLATE\" [\"DATE\"]]]\n"
    "Speaks the date and time. The template and the date go between double quotes.\n"
    "\n"
    "  Quenvik.exe                                     the time now, in the default sentence\n"
    "  Quenvik.exe now \"It's <h:mm am/pm>\"             the time now in your own sentence\n"
    "  Quenvik.exe until \"<d> days to go\" \"12/25/2026\" a countdown to a date\n"
    "  Quenvik.exe since \"<d> days since\" \"1/1/2000\"   the time since a date\n"
    "  Quenvik.exe custom \"<dddd>\" \"1/20/2003\"         a date of your own in a sentence\n"
    "  Quenvik.exe about                               name, version and credits\n"
    "  Quenvik.exe --voices                            the installed voices\n"
    "\n"
    "QUENVIK_OUTPUT  device (default), text (the sentence as a line of text), or words\n"
    "QUENVIK_VOLUME  0 to 100, percent of full volume (default: the system's)\n"
    "QUENVIK_RATE    25 to 400, percent of the voice's normal speed (default: the system's)\n"
    "QUENVIK_VOICE   the name of the voice to speak with, as Quenvik.exe --voices lists it\n"
    "QUENVIK_QUIET   HH:MM-HH:MM, hours in which nothing is spoken\n"
    "QUENVIK_CHIME   bell, or a WAV file, played before the sentence\n"
    "Exit status: 0 spoken, 1 the failure sentence was spoken, 2 nothing could be spoken.\n";

// An environment variable as UTF-8; empty when unset.
std::string Environment(const wchar_t* name) {
  std::wstring value(64, L'\0');
  for (;;) {
    const DWORD n = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) return {};
    if (n < value.size()) {
      value.resize(n);
      return quenvik::text::Utf8FromWide(value);
    }
    value.resize(n);  // n counts the terminating zero here
  }
}

// Each line of `text` in turn.
void WriteText(Stream stream, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (!WriteLine(stream, text.substr(0, end))) return;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

void Report(const std::string& reason) {
  WriteLine(Stream::kError, quenvik::modMain::ReportLine(reason));
}

// The voices QUENVIK_VOICE can name, one a line; COM must be running.
int ListVoices() {
  try {
    const std::vector<quenvik::engines::SapiVoice> voices = quenvik::engines::ListSapiVoices();
    std::vector<std::string> descriptions;
    std::optional<std::size_t> sapi_default;
    for (std::size_t i = 0; i < voices.size(); ++i) {
      descriptions.push_back(voices[i].description);
      if (voices[i].is_default && !sapi_default) sapi_default = i;
    }
    const std::optional<std::size_t> speaks =
        quenvik::modMain::UnnamedVoice(descriptions, sapi_default);
    for (std::size_t i = 0; i < voices.size(); ++i) {
      if (!WriteLine(Stream::kOutput, quenvik::modMain::VoiceLine(voices[i].description,
                                                                  voices[i].language, speaks == i)))
        return quenvik::modMain::kNothingSpoken;
    }
    return quenvik::modMain::kSpoken;
  } catch (const std::exception& e) {
    Report(e.what());
    return quenvik::modMain::kNothingSpoken;
  }
}

}  // namespace

int main() {
  // No "insert a disk", crash or missing-file box, whatever fails.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  // Windows shows the busy cursor after a start from Explorer until a program
  // of the GUI subsystem looks at its message queue: one look ends it.
  {
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  }
  // The whole command line as typed; the program's own name is skipped below.
  const std::string command_line = quenvik::text::Utf8FromWide(GetCommandLineW());
  const std::string argument_text(quenvik::modMain::ArgumentText(command_line));
  const quenvik::modMain::Option option = quenvik::modMain::OptionOf(argument_text);
  if (option == quenvik::modMain::Option::kHelp) {
    WriteText(Stream::kOutput, kUsage);
    return 0;
  }
  if (option == quenvik::modMain::Option::kVersion) {
    WriteLine(Stream::kOutput,
              std::string(quenvik::version::kProductName) + " " + quenvik::version::kText);
    return 0;
  }

  // COM for the whole run; when it cannot start, creating the voice fails
  // and the run ends in silence like any other run without a voice.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int status = quenvik::modMain::kNothingSpoken;
  if (option == quenvik::modMain::Option::kVoices) {
    status = ListVoices();
  } else {
    const quenvik::dates::SystemClock clock;
    const quenvik::dates::RegionalSettings settings =
        quenvik::dates::RegionalSettings::FromEnvironment();
    const quenvik::engines::Output output =
        quenvik::engines::ParseOutput(Environment(L"QUENVIK_OUTPUT").c_str());
    // In quiet hours the voice stays silent; text and words are printed.
    if (output.kind == quenvik::engines::OutputKind::kDevice) {
      std::string warning;
      const bool quiet =
          quenvik::schedule::IsQuietNow(Environment(L"QUENVIK_QUIET").c_str(), clock, warning);
      if (!warning.empty()) Report(warning);
      if (quiet) {
        if (SUCCEEDED(com)) CoUninitialize();
        return quenvik::modMain::kSpoken;
      }
    }
    // Volume and rate of the voice: a bad value is said and the default used.
    const std::string volume = Environment(L"QUENVIK_VOLUME");
    const std::string rate = Environment(L"QUENVIK_RATE");
    std::vector<std::string> warnings;
    quenvik::engines::SoundSettings sound =
        output.kind == quenvik::engines::OutputKind::kDevice
            ? quenvik::engines::ParseSoundSettings(volume.c_str(), rate.c_str(), warnings)
            : quenvik::engines::SoundSettings{};
    for (const std::string& line : warnings) Report(line);
    // The chime before the sentence; one that cannot be played is said, and
    // the sentence goes on without it.
    if (output.kind == quenvik::engines::OutputKind::kDevice) {
      try {
        const std::string chime = Environment(L"QUENVIK_CHIME");
        sound.chime = quenvik::chime::ChimeSound(chime.c_str());
      } catch (const quenvik::chime::ChimeError& e) {
        Report(e.what());
      }
    }
    const std::string voice = Environment(L"QUENVIK_VOICE");
    const quenvik::modMain::Platform platform{
        clock, settings, quenvik::engines::MakeEngineFactory(output, {}, sound), voice, Report};
    status = quenvik::modMain::Main(argument_text, platform);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return status;
}
