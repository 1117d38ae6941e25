// Writing a finished WAV file to the place QUENVIK_OUTPUT=wav:PATH names.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quenvik::engines {

// Writes `parts`, one after the other, to `path`, respecting what is there:
// - "-" is standard output, written straight;
// - a symbolic link is followed, and its final target is written as below
//   (the link stays a link);
// - a FIFO, a device or another non-regular file, and an open file named
//   through /proc or /dev/fd (/dev/stdout), is written straight, with no
//   temporary file;
// - a regular file is replaced atomically: the bytes go to a temporary file
//   in the same folder, which is renamed over it, so it holds either the old
//   or the complete new contents. A replaced file keeps its mode; a new one
//   gets 0666 less the umask.
// Throws EngineError naming the path and the reason when it cannot be written;
// no temporary file is left behind.
void WriteWholeFile(const std::string& path, std::initializer_list<std::string_view> parts);

}  // namespace quenvik::engines
