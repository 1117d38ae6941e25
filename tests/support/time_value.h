// A time as a tag wrote it, for the word tables of the spoken tests.
#pragma once

#include "spoken/values.h"

namespace quenvik::testing {

// `second` < 0: the seconds were not written.
inline spoken::TimeValue Time(int hour, int minute, int second = -1, bool marker = false) {
  spoken::TimeValue t;
  t.hour = hour;
  t.minute = minute;
  t.second = second < 0 ? 0 : second;
  t.seconds_shown = second >= 0;
  t.marker = marker;
  return t;
}

}  // namespace quenvik::testing
