#include "schedule/quiet_hours.h"

#include <cstddef>
#include <string_view>

#include "text/shown_text.h"

namespace quenvik::schedule {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "H:MM" or "HH:MM" at the start of `text`; advances past it.
std::optional<int> ReadTime(std::string_view& text) {
  std::size_t hour_digits = 0;
  int hour = 0;
  while (hour_digits < text.size() && hour_digits < 2 && IsDigit(text[hour_digits])) {
    hour = hour * 10 + (text[hour_digits] - '0');
    ++hour_digits;
  }
  if (hour_digits == 0 || text.size() < hour_digits + 3 || text[hour_digits] != ':' ||
      !IsDigit(text[hour_digits + 1]) || !IsDigit(text[hour_digits + 2])) {
    return std::nullopt;
  }
  const int minute = (text[hour_digits + 1] - '0') * 10 + (text[hour_digits + 2] - '0');
  if (hour > 23 || minute > 59) return std::nullopt;
  text.remove_prefix(hour_digits + 3);
  return hour * 60 + minute;
}

}  // namespace

std::optional<QuietHours> ParseQuietHours(const char* value, std::string& warning) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::string_view text(value);
  const std::optional<int> start = ReadTime(text);
  std::optional<int> end;
  if (start && !text.empty() && text.front() == '-') {
    text.remove_prefix(1);
    end = ReadTime(text);
  }
  if (!start || !end || !text.empty() || *start == *end) {
    warning = "QUENVIK_QUIET " + text::Quoted(value) +
              " is no window of the form HH:MM-HH:MM (as 22:00-07:00); no quiet hours";
    return std::nullopt;
  }
  return QuietHours{*start, *end};
}

bool IsQuiet(const QuietHours& hours, int minute_of_day) {
  if (hours.start < hours.end) return minute_of_day >= hours.start && minute_of_day < hours.end;
  return minute_of_day >= hours.start || minute_of_day < hours.end;
}

bool IsQuietNow(const char* value, const dates::Clock& clock, std::string& warning) {
  const std::optional<QuietHours> hours = ParseQuietHours(value, warning);
  if (!hours) return false;
  const dates::DateTime now = clock.Now();
  return IsQuiet(*hours, now.hour() * 60 + now.minute());
}

}  // namespace quenvik::schedule
