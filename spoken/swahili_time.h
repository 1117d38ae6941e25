// The clock as Swahili speakers tell it: the hours of the day counted from
// six in the morning ("saa moja asubuhi" is 7:00), with the part of the day.
#pragma once

#include <functional>
#include <string>

namespace quenvik::spoken {

// The words of a number 1..59.
using NumberWords = std::function<std::string(int)>;

// The hour (0..23) on the Swahili clock: 1..12, the first hour after six.
int SwahiliHour(int hour);

// The time of day `hour`:`minute` (0..23, 0..59) the Swahili way, with
// `words` for its numbers: "saa moja na dakika tano asubuhi" (07:05), "saa
// tisa na nusu mchana" (15:30), "saa sita usiku" (0:00).
std::string SwahiliTime(int hour, int minute, const NumberWords& words);

}  // namespace quenvik::spoken
