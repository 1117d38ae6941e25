// A library that meets damaged data may crash, and one that runs out of
// memory may fail an assertion (espeak-ng does both). While a LibraryFaults
// lives, such a fault ends the run the way a failure does: one line on
// standard error and status 2. The line says "out of memory" when memory is
// what ran out (the process cannot map more), else the line given.
#pragma once

#include <string>

namespace quenvik::engines {

class LibraryFaults {
 public:
  explicit LibraryFaults(const std::string& line);
  ~LibraryFaults();
  LibraryFaults(const LibraryFaults&) = delete;
  LibraryFaults& operator=(const LibraryFaults&) = delete;
};

}  // namespace quenvik::engines
