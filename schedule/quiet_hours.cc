/*
 * Reads the comma-separated windows of a quiet-hours value into pairs of minutes of the day, and
 * tells whether a given minute falls in any of them. ParseQuietHours cuts the value at each comma
 * and gives each piece to ReadWindow. ReadWindow reads a start time, a hyphen and an end time with
 * ReadTime. ReadTime and ReadMarker each advance the string_view they are handed, so the caller
 * sees only what is left. Bad pieces are gathered into one warning line while the good windows are
 * kept; IsQuietNow parses the value and tests the clock's present minute with IsQuiet.
 */
#include "schedule/quiet_hours.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "text/shown_text.h"
#include "text/text_util.h"

namespace quenvik::schedule {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// "am", "pm", "a.m." or "p.m." in any case at the start of `text`: 'a' or
// 'p', and `text` advanced past it; 0 when there is none.
char ReadMarker(std::string_view& text) {
  // 'a' or 'p' alone, as in "7a", is no marker: one of the two forms must follow.
  if (text.empty()) return 0;
  const char first = text::AsciiLower(text.front());
  if (first != 'a' && first != 'p') return 0;
  for (const std::string_view form : {std::string_view("m"), std::string_view(".m.")}) {
    const std::string_view rest = text.substr(1);
    if (rest.size() < form.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < form.size(); ++i)
      same = same && text::AsciiLower(rest[i]) == form[i];
    if (same) {
      // Drops the letter and the form together, so "p.m." advances by four.
      text.remove_prefix(1 + form.size());
      return first;
    }
  }
  return 0;
}

// A time at the start of `text` as the minute of the day (1440 for 24:00 when
// `is_end`); advances past it.
std::optional<int> ReadTime(std::string_view& text, bool is_end) {
  SkipBlanks(text);
  std::size_t digits = 0;
  int hour = 0;
  // Reads at most two digits; a third digit makes the whole time bad on the next line, so "123" is
  // refused rather than read as 12.
  while (digits < text.size() && digits < 2 && IsDigit(text[digits])) {
    hour = hour * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits == 0 || (digits < text.size() && IsDigit(text[digits]))) return std::nullopt;
  text.remove_prefix(digits);
  int minute = 0;
  if (!text.empty() && text.front() == ':') {
    // The minute must be exactly two digits: "7:5" and "7:055" are both refused.
    if (text.size() < 3 || !IsDigit(text[1]) || !IsDigit(text[2]) ||
        (text.size() > 3 && IsDigit(text[3]))) {
      return std::nullopt;
    }
    minute = (text[1] - '0') * 10 + (text[2] - '0');
    text.remove_prefix(3);
  }
  if (minute > 59) return std::nullopt;
  // Blanks are skipped in a copy, so `text` moves only when a marker is really there.
  std::string_view after = text;
  SkipBlanks(after);
  if (const char marker = ReadMarker(after)) {
    text = after;
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 wraps to 0 before pm adds 12: "12am" gives 0, "12pm" gives 720, and "10pm" gives 22*60 =
    // 1320.
    hour = hour % 12 + (marker == 'p' ? 12 : 0);
  } else if (hour == 24 && minute == 0 && is_end) {
    return 24 * 60;
  } else if (hour > 23) {
    return std::nullopt;
  }
  // Trailing blanks go, so the caller can look straight at the hyphen or at the end of the piece.
  SkipBlanks(text);
  return hour * 60 + minute;
}

// One window: the whole of `text`.
std::optional<QuietHours> ReadWindow(std::string_view text) {
  const std::optional<int> start = ReadTime(text, false);
  // The start time needs the hyphen right after it; "22" alone is no window.
  if (!start || text.empty() || text.front() != '-') return std::nullopt;
  text.remove_prefix(1);
  const std::optional<int> end = ReadTime(text, true);
  // Anything left after the end time makes the whole piece bad.
  if (!end || !text.empty()) return std::nullopt;
  // 1440 folds to 0, so "22-24" becomes {1320, 0}, which IsQuiet reads as running up to midnight.
  const int end_of_day = *end % (24 * 60);
  // "7-7" and "0-24" (0 against 0 once folded) are refused: such a window would be empty or would
  // cover the whole day.
  if (*start == end_of_day) return std::nullopt;
  return QuietHours{*start, end_of_day};
}

}  // namespace

std::vector<QuietHours> ParseQuietHours(const char* value, std::string& warning) {
  std::vector<QuietHours> windows;
  // Here `warning` is left as the caller passed it.
  if (value == nullptr || *value == '\0') return windows;
  std::string_view text(value);
  std::vector<std::string_view> bad;
  std::size_t count = 0;
  // A trailing comma leaves an empty last piece, and that piece counts as bad.
  for (;;) {
    ++count;
    const std::size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    if (const std::optional<QuietHours> window = ReadWindow(piece)) {
      windows.push_back(*window);
    } else {
      bad.push_back(piece);
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (!bad.empty()) {
    // With a single window the whole value is quoted; otherwise only the first bad piece is.
    warning = "QUENVIK_QUIET " +
              (count == 1 ? text::Quoted(value) : "window " + text::Quoted(bad.front())) +
              " is no window of the form HH:MM-HH:MM (as 22:00-07:00, 22-7 or 10pm-7am)" +
              (windows.empty() ? "; no quiet hours" : "; the other windows are kept");
  }
  return windows;
}

bool IsQuiet(const QuietHours& hours, int minute_of_day) {
  // With {1320, 420}, minutes 1380 and 300 are quiet and 600 is not.
  if (hours.start < hours.end) return minute_of_day >= hours.start && minute_of_day < hours.end;
  return minute_of_day >= hours.start || minute_of_day < hours.end;
}

bool IsQuietNow(const char* value, const dates::Clock& clock, std::string& warning) {
  const std::vector<QuietHours> windows = ParseQuietHours(value, warning);
  const dates::DateTime now = clock.Now();
  // Seconds are ignored, so a window counts from the first second of its start minute.
  const int minute = now.hour() * 60 + now.minute();
  for (const QuietHours& window : windows) {
    if (IsQuiet(window, minute)) return true;
  }
  return false;
}

}  // namespace quenvik::schedule
