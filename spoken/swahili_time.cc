#include "spoken/swahili_time.h"

namespace quenvik::spoken {
namespace {

// The part of the day an hour (0..23) is said with. Boundaries as Swahili
// grammars teach them: morning from the first hour (6:00) to before noon,
// "mchana" from noon until the tenth hour (16:00), evening to the end of
// daylight (19:00), then night until six in the morning. Noon is "saa sita
// mchana", midnight "saa sita usiku".
const char* PartOfDay(int hour) {
  if (hour >= 6 && hour < 12) return "asubuhi";
  if (hour >= 12 && hour < 16) return "mchana";
  if (hour >= 16 && hour < 19) return "jioni";
  return "usiku";
}

}  // namespace

int SwahiliHour(int hour) {
  const int h = ((hour % 24 + 24 + 6) % 24) % 12;
  return h == 0 ? 12 : h;
}

std::string SwahiliTime(int hour, int minute, const NumberWords& words) {
  std::string out = "saa " + words(SwahiliHour(hour));
  if (minute == 15) {
    out += " na robo";
  } else if (minute == 30) {
    out += " na nusu";
  } else if (minute > 0 && minute < 60) {
    out += " na dakika " + words(minute);
  }
  out += ' ';
  out += PartOfDay(((hour % 24) + 24) % 24);
  return out;
}

}  // namespace quenvik::spoken
