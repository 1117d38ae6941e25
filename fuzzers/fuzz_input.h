// Turns fuzz bytes into a date-time value and a text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dates/date_time.h"

namespace quenvik::fuzzing {

// Takes 6 bytes (when there are) for a value inside the supported range.
inline dates::DateTime TakeValue(const std::uint8_t*& data, std::size_t& size) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 6 && size > 0; ++i, ++data, --size) bits = bits << 8 | *data;
  constexpr std::int64_t kFirst = -657434, kDays = 2958465 - kFirst + 1;
  const auto day = static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(kDays)) + kFirst;
  const auto second = static_cast<std::int32_t>((bits >> 24) % dates::DateTime::kSecondsPerDay);
  return dates::DateTime::FromDays(dates::DateTime().day() + std::chrono::days{day}, second);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace quenvik::fuzzing
