/*
 * Writes the prefixed, escaped line straight to descriptor 2, past the stderr stream, looping over
 * partial writes and stopping at failure.
 */
#include "sound/told_line.h"

#include <unistd.h>

#include <string>

#include "text/shown_text.h"

namespace quenvik::sound {

void TellLine(std::string_view line) {
  const std::string out = "quenvik: " + text::EscapedLine(line) + "\n";
  for (std::size_t done = 0; done < out.size();) {
    const ssize_t n = write(STDERR_FILENO, out.data() + done, out.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace quenvik::sound
