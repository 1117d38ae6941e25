/*
 * Finds and reads the Windows settings file and answers the other settings questions for this
 * platform. SettingsFiles names one file under APPDATA, and ReadSettingsFile reads it up to
 * kLargestFile bytes. EnvironmentValue reads a variable through Environment as wide text and
 * returns it trimmed, as UTF-8. OutputValue puts an output name into one form, and Offered says
 * which output kinds are available here.
 */
#include <windows.h>

#include "settings/settings_file.h"
#include "settings/sources.h"
#include "text/text_util.h"
#include "text/wide_text_win32.h"

namespace quenvik::settings {
namespace {

// Starts with room for 64 characters. If the value fits, n is its length; if not, n is the size it
// needs and the loop tries again. For example, a 100-character value first gives 101, the buffer
// grows to 101, and the next call gives 100, which is kept. An n of zero is taken as no value.
std::optional<std::wstring> Environment(const std::wstring& name) {
  std::wstring value(64, L'\0');
  for (;;) {
    const DWORD n =
        GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) return std::nullopt;
    if (n < value.size()) {
      value.resize(n);
      return value;
    }
    value.resize(n);  // n counts the terminating zero here
  }
}

}  // namespace

std::vector<std::string> SettingsFiles() {
  const std::optional<std::wstring> app_data = Environment(L"APPDATA");
  // A missing or empty APPDATA gives no file at all, rather than a relative path beginning
  // "\Quenvik".
  if (!app_data || app_data->empty()) return {};
  return {text::Utf8FromWide(*app_data + L"\\Quenvik\\quenvik.conf")};
}

// The file lies in the user's profile, which Windows gives to the user alone;
// its own permissions are not checked further.
std::optional<std::string> ReadSettingsFile(const std::string& path, std::string& why) {
  why.clear();
  const HANDLE file = CreateFileW(text::WideFromUtf8(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A missing file or folder returns nullopt with `why` left empty, so the caller can tell "no
    // file" apart from a failure.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      why =
          path + " cannot be read (error " + std::to_string(error) + "); its settings are not used";
    }
    return std::nullopt;
  }
  std::string text;
  LARGE_INTEGER size{};
  // Pipes and consoles are not disk files, so they are refused.
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    why = path + " is not a regular file; its settings are not used";
  } else if (size.QuadPart > static_cast<LONGLONG>(kLargestFile)) {
    why = path + " is larger than " + std::to_string(kLargestFile / 1024) +
          " KiB; its settings are not used";
  } else {
    // The buffer is one byte larger than the limit. A file that grew after its size was checked
    // fills it completely, and that is caught below.
    text.resize(kLargestFile + 1);
    DWORD got = 0;
    std::size_t total = 0;
    // Stops when the buffer is full, a read fails, or a read returns nothing at the end of the
    // file.
    while (total < text.size() &&
           ReadFile(file, text.data() + total, static_cast<DWORD>(text.size() - total), &got,
                    nullptr) &&
           got > 0) {
      total += got;
    }
    if (total > kLargestFile) {
      why = path + " is larger than " + std::to_string(kLargestFile / 1024) +
            " KiB; its settings are not used";
    }
    text.resize(total);
  }
  CloseHandle(file);
  if (!why.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> EnvironmentValue(std::string_view name) {
  const std::optional<std::wstring> value = Environment(text::WideFromUtf8(name));
  if (!value) return std::nullopt;
  // An unset variable gives nullopt, while one set only to spaces gives an empty string.
  return std::string(Trimmed(text::Utf8FromWide(*value)));
}

std::string OutputValue(std::string_view value) {
  std::string lower(value);
  for (char& c : lower) c = text::AsciiLower(c);
  // Names match in any case and come back in lowercase. With "wav:", only the prefix is lowered,
  // so "WAV:D:\Out.wav" becomes "wav:D:\Out.wav". Any other value is returned as it was given.
  if (lower == "device" || lower == "text" || lower == "words" || lower == "ipa") return lower;
  if (lower.starts_with("wav:")) return "wav:" + std::string(value.substr(4));
  return std::string(value);
}

bool Offered(engines::OutputKind kind) {
  return kind != engines::OutputKind::kWav && kind != engines::OutputKind::kSpeechDispatcher;
}

}  // namespace quenvik::settings
