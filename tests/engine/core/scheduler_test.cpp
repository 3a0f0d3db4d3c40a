/*
 * Moves time by hand through advance() and checks when an Owner's timers fire, how they end and
 * what happens when one throws. The fixture's owner is never handed the scheduler, which has to
 * exist before a timer is started. Callbacks add to the shared counter runs, which the tests
 * compare.
 */
#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"

namespace vaxo {
namespace {

using testing::ElementsAre;

struct SchedulerTest : testing::Test {
  Diagnostics diagnostics;
  Scheduler scheduler;
  Owner owner;
  int runs = 0;
};

TEST_F(SchedulerTest, RepeatingTimerCatchesUpWithinAFrameButNotAfterASuspend) {
  // The handle has to be kept, as the timer stops with it.
  const Timer timer = owner.every(0.5, [&] { ++runs; });
  for (int frame = 0; frame < 60; ++frame) scheduler.advance(1.0 / 60);
  EXPECT_EQ(runs, 2);
  // Half a second each: the first second gave 2 runs, and these 1.5 seconds add 3.
  scheduler.advance(1.5);
  EXPECT_EQ(runs, 5);
  // Eight hours hold 57600 periods, of which fewer than five may be made up for.
  scheduler.advance(8 * 3600);
  EXPECT_LT(runs, 10);
}

TEST_F(SchedulerTest, TimerStopsWithItsHandleEvenFromItsOwnCallback) {
  Timer timer;
  timer = owner.every(0.1, [&] {
    ++runs;
    // Clears the handle while its callback is still running; one second would otherwise hold about
    // ten runs.
    timer = {};
  });
  scheduler.advance(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST_F(SchedulerTest, TimerStartedByATimerWaitsForTheNextFrame) {
  owner.after(0, [&] { owner.after(0, [&] { ++runs; }); });
  scheduler.advance(1);
  EXPECT_EQ(runs, 0);
  scheduler.advance(0);
  EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, DeferredWorkIsDroppedWithItsOwner) {
  Signal<int> signal;
  std::function<void(int)> answer;
  {
    const Owner page;
    page.after(1, [&] { ++runs; });
    signal.connect(page, [&](int amount) { runs += amount; });
    answer = page.whileAlive([&](int amount) { runs += amount; });
    answer(10);
    signal.emit(100);
  }
  answer(10);
  signal.emit(100);
  scheduler.advance(1);
  // 10 from the answer and 100 from the signal while the page lived; nothing is added after it, by
  // the timer either.
  EXPECT_EQ(runs, 110);
}

TEST_F(SchedulerTest, FailingTimerIsReportedAndTheOthersRun) {
  owner.after(0.1, [] { throw ProgrammingError("can not load x"); });
  owner.after(0.2, [&] { ++runs; });
  scheduler.advance(1);
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(diagnostics.errors, ElementsAre("can not load x"));
}

}  // namespace
}  // namespace vaxo
