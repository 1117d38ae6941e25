// The locales the language tests read come with Debian's locales-all: a test
// that needs one fails, naming the missing install step, where it is not
// there.
#pragma once

#include <gtest/gtest.h>
#include <locale.h>

namespace quenvik::testing {

inline void RequireLocale(const char* name) {
  locale_t loc = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr));
  ASSERT_NE(loc, static_cast<locale_t>(nullptr))
      << name << " is not installed: install locales-all (scripts/deps.sh)";
  freelocale(loc);
}

}  // namespace quenvik::testing
