#include "sound/watchdog.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "sound/audio_sink.h"

namespace quenvik::sound {
namespace {

using namespace std::chrono_literals;

TEST(Watchdog, SoundMovesTheDeadlineOn) {
  Watchdog dog(1s, "the sound server stopped responding");
  EXPECT_LE(dog.Left(), 1s);
  dog.Extend(3s);
  EXPECT_GT(dog.Left(), 3s);
  EXPECT_LE(dog.Left(), 4s);
}

TEST(Watchdog, PastTheDeadlineWaitsFailWithTheLine) {
  Watchdog dog(0s, "the sound device stopped responding");
  EXPECT_EQ(dog.Left(), Watchdog::Clock::duration::zero());
  try {
    dog.Expired();
    FAIL() << "no failure";
  } catch (const SoundError& e) {
    EXPECT_STREQ(e.what(), "the sound device stopped responding");
  }
}

// A call that never returns: the watchdog cancels, says the line, and ends
// the run with status 2 shortly after the deadline.
TEST(WatchdogDeathTest, EndsARunStuckWhereNoTimeLimitReaches) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Watchdog dog(100ms, "x\nstopped");
        dog.SetCancel([] { std::fputs("cancelled\n", stderr); });
        for (;;) pause();
      },
      testing::ExitedWithCode(2), "cancelled\nquenvik: x\\\\x0astopped\n");
}

// A call that cannot be bounded runs on the watchdog's worker: its result and
// its failure come back to the caller, and it may itself go through Bounded.
TEST(Watchdog, BoundedCallsComeBackWithTheirResult) {
  Watchdog dog(10s, "stopped");
  int result = 0;
  dog.Bounded([&] { dog.Bounded([&] { result = 42; }); });
  EXPECT_EQ(result, 42);
  try {
    dog.Bounded([] { throw SoundError("the sound device failed"); });
    FAIL() << "no failure";
  } catch (const SoundError& e) {
    EXPECT_STREQ(e.what(), "the sound device failed");
  }
}

// A call stuck past the deadline is left there by the thread that waits for
// it: that thread cancels, says the line and ends the run, at the deadline
// itself rather than a grace later.
TEST(WatchdogDeathTest, TheCallerLeavesAStuckCallAtTheDeadline) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const pthread_t caller = pthread_self();
        Watchdog dog(100ms, "stopped");
        dog.SetCancel([caller] {
          std::fputs(pthread_equal(pthread_self(), caller) ? "the caller\n" : "another\n", stderr);
        });
        dog.Bounded([] {
          for (;;) pause();
        });
        std::exit(0);
      },
      testing::ExitedWithCode(2), "^the caller\nquenvik: stopped\n$");
}

// Destroyed in time, it ends nothing.
TEST(WatchdogDeathTest, GoneInTimeEndsNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        { Watchdog dog(100ms, "stopped"); }
        std::this_thread::sleep_for(100ms + Watchdog::kGrace + 300ms);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quenvik::sound
