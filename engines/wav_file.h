// Writing a file to the place QUENVIK_OUTPUT=wav:PATH names.
#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace quenvik::engines {

// One file written to `path`, respecting what is there:
// - "-" is standard output, written straight;
// - a symbolic link is followed, and its final target is written as below
//   (the link stays a link);
// - a FIFO, a device or another non-regular file, and an open file named
//   through /proc or /dev/fd (/dev/stdout), is written straight, with no
//   temporary file, once the whole file is known;
// - a regular file, or a new one, is replaced atomically: the bytes go to a
//   temporary file in the same folder as they come, which is renamed over it
//   at the end, so it holds either the old or the complete new contents. A
//   replaced file keeps its mode; a new one gets 0666 less the umask.
// Failures throw EngineError naming the path and the reason; an unfinished
// file leaves no temporary file behind.
class OutputFile {
 public:
  explicit OutputFile(std::string path);  // throws when the place cannot be written
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Appends. Never throws, so that the engine's callback may call it: a
  // failure is kept for Finish.
  void Write(std::string_view bytes) noexcept;
  // Replaces bytes written before at `offset`, such as a header whose sizes
  // are known only at the end.
  void Overwrite(std::size_t offset, std::string_view bytes) noexcept;
  // Puts the whole file in place.
  void Finish();

 private:
  void Flush() noexcept;
  [[noreturn]] void Fail(int err);

  std::string shown_;   // the path as given
  std::string target_;  // where it goes, links followed
  std::string temp_;    // the temporary file beside target_, when replacing
  int fd_ = -1;         // the temporary file, or the descriptor written straight
  bool straight_ = false;
  bool close_fd_ = false;
  mode_t mode_ = 0;
  std::string pending_;      // not written yet: all of it when straight
  std::size_t written_ = 0;  // bytes in the temporary file
  int error_ = 0;
};

// The whole file at once.
void WriteWholeFile(const std::string& path, std::initializer_list<std::string_view> parts);

}  // namespace quenvik::engines
