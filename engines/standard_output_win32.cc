#include <windows.h>

#include <algorithm>
#include <string>

#include "engines/standard_output.h"
#include "text/wide_text_win32.h"

namespace quenvik::engines {
namespace {

// A program of the GUI subsystem gets no console of its own. It shares the
// console of the program that started it (cmd.exe, PowerShell) once it asks
// to; started from Explorer, a shortcut or the Task Scheduler, there is none.
// Asked once, at the first line.
bool ParentConsole() {
  static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
  return attached;
}

StandardHandle Inspect(HANDLE h) {
  StandardHandle handle;
  handle.present = h != nullptr && h != INVALID_HANDLE_VALUE;
  if (!handle.present) return handle;
  DWORD mode = 0;
  handle.console = GetConsoleMode(h, &mode) != 0;
  const DWORD type = GetFileType(h);
  handle.file = type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
  return handle;
}

// Characters, in pieces that every console takes.
bool WriteCharacters(HANDLE console, std::wstring_view text) {
  while (!text.empty()) {
    const DWORD n = static_cast<DWORD>(std::min<std::size_t>(text.size(), 8192));
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data(), n, &written, nullptr) || written == 0) return false;
    text.remove_prefix(std::min<std::size_t>(written, text.size()));
  }
  return true;
}

bool WriteBytes(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD n = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), n, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(std::min<std::size_t>(written, bytes.size()));
  }
  return true;
}

// The parent's console screen buffer, opened once and kept to the end.
HANDLE ParentScreen() {
  static const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  return screen;
}

}  // namespace

bool WriteLine(Stream stream, std::string_view line) {
  const bool parent_console = ParentConsole();
  const HANDLE h = GetStdHandle(stream == Stream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  std::string bytes(line);
  bytes += "\r\n";
  switch (ChooseRoute(Inspect(h), parent_console)) {
    case Route::kConsoleCharacters:
      return WriteCharacters(h, text::WideFromUtf8(bytes));
    case Route::kUtf8Bytes:
      return WriteBytes(h, bytes);
    case Route::kParentConsole: {
      const HANDLE screen = ParentScreen();
      return screen != INVALID_HANDLE_VALUE && WriteCharacters(screen, text::WideFromUtf8(bytes));
    }
    case Route::kNowhere:
      break;
  }
  return false;
}

}  // namespace quenvik::engines
