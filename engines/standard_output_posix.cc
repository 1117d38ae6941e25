/*
 * Writes the line and a newline through stdio, then flushes, so write errors surface in this call.
 */
#include <cstdio>

#include "engines/standard_output.h"

namespace quenvik::engines {

bool WriteLine(Stream stream, std::string_view line) {
  std::FILE* f = stream == Stream::kOutput ? stdout : stderr;
  return std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF &&
         std::fflush(f) == 0;
}

}  // namespace quenvik::engines
