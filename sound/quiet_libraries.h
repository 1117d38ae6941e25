// The libraries below the engines print notes to the C library's standard
// error stream ("Full dictionary is not installed for 'be'", a sound
// server's "Failed to create secure directory"); the run's own line says what
// matters. While a QuietLibraries lives, that stream writes to /dev/null.
// Descriptor 2 itself is never touched, so a WAV file sent to standard error
// gets every byte, and nothing of ours is lost.
#pragma once

#include <cstdio>

namespace quenvik::sound {

class QuietLibraries {
 public:
  // The C library lets the standard streams be assigned like any variable.
  QuietLibraries() : null_(std::fopen("/dev/null", "we")) {
    if (null_ == nullptr) return;
    std::fflush(stderr);
    saved_ = stderr;
    stderr = null_;
  }
  ~QuietLibraries() {
    if (null_ == nullptr) return;
    stderr = saved_;
    std::fclose(null_);
  }
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;

 private:
  std::FILE* null_;
  std::FILE* saved_ = nullptr;
};

}  // namespace quenvik::sound
