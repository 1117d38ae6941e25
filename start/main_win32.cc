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

#include "dates/clock.h"
#include "dates/regional.h"
#include "engines/output.h"
#include "engines/sapi_engine.h"
#include "engines/standard_output.h"
#include "resources/version.h"
#include "settings/settings.h"
#include "start/answers.h"
#include "start/command_line.h"
#include "start/run.h"
#include "text/wide_text_win32.h"

namespace {

using quenvik::engines::Stream;
using quenvik::engines::WriteLine;

// Every line fits an 80-column console without wrapping (79 characters).
constexpr std::string_view kUsage =
    "Usage: Quenvik.exe [COMMAND [\"TEMPLATE\" [\"DATE\"]]]\n"
    "Speaks the date and time. The template and the date go between double\n"
    "quotes.\n"
    "\n"
    "  Quenvik.exe                           the time now, in the default sentence\n"
    "  Quenvik.exe now \"It's <h:mm am/pm>\"   the time now in your own sentence\n"
    "  Quenvik.exe until \"<d> days\" \"12/25\"  a countdown to a date\n"
    "  Quenvik.exe since \"<d> days\" \"1/1/2000\"\n"
    "                                        the time since a date\n"
    "  Quenvik.exe custom \"<dddd>\" \"1/20/2003\"\n"
    "                                        a date of your own in a sentence\n"
    "  Quenvik.exe about                     name, version and credits\n"
    "  Quenvik.exe --voices                  the installed voices\n"
    "\n"
    "QUENVIK_OUTPUT  device (default), text (the sentence as a line), or words\n"
    "QUENVIK_VOLUME  0 to 100, percent of full volume (default: the system's)\n"
    "QUENVIK_RATE    25 to 400, percent of the voice's normal speed\n"
    "                (default: the system's)\n"
    "QUENVIK_VOICE   the voice to speak with, as Quenvik.exe --voices lists it\n"
    "QUENVIK_QUIET   hours in which nothing is spoken: 22:00-07:00, 22-7 or\n"
    "                10pm-7am; several windows joined by commas\n"
    "QUENVIK_CHIME   bell, or a WAV file, played before the sentence\n"
    "QUENVIK_TEMPLATE  the sentence said when the command line gives none\n"
    "Each may also be set in %APPDATA%\\Quenvik\\quenvik.conf, one NAME=value a\n"
    "line; the environment wins over the file.\n"
    "Exit status: 0 spoken, 1 the failure sentence was spoken, 2 nothing could\n"
    "be spoken.\n";

// Each line of `text` in turn.
void WriteText(Stream stream, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (!WriteLine(stream, text.substr(0, end))) return;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

// No DLL is looked up in the program's folder or the current one: only in
// Windows' own. Looked up by name, as Windows before 8 without its update
// lacks the call.
void LoadLibrariesFromSystemOnly() {
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  using SetDirectories = BOOL(WINAPI*)(DWORD);
  const auto set = reinterpret_cast<SetDirectories>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
  if (set != nullptr) set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void Report(const std::string& reason) {
  WriteLine(Stream::kError, quenvik::modMain::ReportLine(reason));
}

// The voices QUENVIK_VOICE can name, one a line; COM must be running.
int ListVoices() {
  try {
    const std::vector<quenvik::engines::SapiVoice> voices = quenvik::engines::ListSapiVoices();
    if (voices.empty()) {
      Report("no usable voice is installed");
      return quenvik::modMain::kNothingSpoken;
    }
    // Windows' default voice speaks when QUENVIK_VOICE is unset.
    std::optional<std::size_t> speaks;
    for (std::size_t i = 0; i < voices.size() && !speaks; ++i) {
      if (voices[i].is_default) speaks = i;
    }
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
  LoadLibrariesFromSystemOnly();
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
    // The settings file and the environment, read once.
    const quenvik::settings::RunSettings run = quenvik::settings::DecideFromSettings(clock);
    for (const std::string& line : run.lines) Report(line);
    if (run.quiet) {
      if (SUCCEEDED(com)) CoUninitialize();
      return quenvik::modMain::kSpoken;
    }
    quenvik::modMain::Platform platform{
        clock, settings, quenvik::engines::MakeEngineFactory(run.output, {}, run.sound), run.voice,
        Report};
    platform.default_template = run.default_template;
    platform.program = "Quenvik.exe";
    status = quenvik::modMain::Main(argument_text, platform);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return status;
}
