// Quenvik.exe: speaks the date and time. A GUI-subsystem program with no
// window: it never opens a console and never shows a dialog.
#include <windows.h>
// windows.h first
#include <objbase.h>

#include <string>
#include <vector>

#include "dates/clock.h"
#include "dates/regional.h"
#include "engines/output.h"
#include "start/command_line.h"
#include "start/run.h"
#include "text/wide_text_win32.h"

namespace {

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

}  // namespace

int main() {
  // No "insert a disk", crash or missing-file box, whatever fails.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  // The whole command line as typed; the program's own name is skipped below.
  const std::string command_line = quenvik::text::Utf8FromWide(GetCommandLineW());
  const std::string argument_text(quenvik::modMain::ArgumentText(command_line));

  // COM for the whole run; when it cannot start, creating the voice fails
  // and the run ends in silence like any other run without a voice.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int status = quenvik::modMain::kNothingSpoken;
  {
    const quenvik::dates::SystemClock clock;
    const quenvik::dates::RegionalSettings settings =
        quenvik::dates::RegionalSettings::FromEnvironment();
    const std::string output = Environment(L"QUENVIK_OUTPUT");
    // Volume and rate; this program has no console to name a bad value in,
    // so it only gets the default.
    const std::string volume = Environment(L"QUENVIK_VOLUME");
    const std::string rate = Environment(L"QUENVIK_RATE");
    std::vector<std::string> unshown;
    const quenvik::engines::SoundSettings sound =
        quenvik::engines::ParseSoundSettings(volume.c_str(), rate.c_str(), unshown);
    const quenvik::modMain::Platform platform{
        clock, settings,
        quenvik::engines::MakeEngineFactory(quenvik::engines::ParseOutput(output.c_str()), {},
                                            sound),
        Environment(L"QUENVIK_VOICE")};
    status = quenvik::modMain::Main(argument_text, platform);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return status;
}
