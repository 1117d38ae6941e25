/*
 * Reads a chime file and leaves sounds unchanged on Windows. ReadChimeFile opens the UTF-8 path as
 * wide text, refuses handles that are not disk files or that exceed the limit, and reads the whole
 * file in a single call.
 */
#include <windows.h>

#include "chime/chime_platform.h"
#include "text/wide_text_win32.h"

namespace quenvik::chime {

std::vector<std::uint8_t> ReadChimeFile(const std::string& path, std::size_t limit) {
  const HANDLE file = CreateFileW(text::WideFromUtf8(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw ChimeError("it cannot be opened");
  struct Closer {
    HANDLE h;
    ~Closer() { CloseHandle(h); }
  } closer{file};
  // Pipes and character devices are refused because they do not report FILE_TYPE_DISK.
  if (GetFileType(file) != FILE_TYPE_DISK) throw ChimeError("not a file");
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) throw ChimeError("its size cannot be read");
  if (size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > limit) {
    throw ChimeError("too large for a chime");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  DWORD got = 0;
  if (!bytes.empty() &&
      !ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) {
    throw ChimeError("it cannot be read");
  }
  // Keeps only what ReadFile reported, so a short read gives fewer bytes. An empty file skips the
  // read and returns nothing.
  bytes.resize(got);
  return bytes;
}

// Windows plays a WAV at any rate itself.
Sound Resampled(const Sound& sound, int) { return sound; }

}  // namespace quenvik::chime
