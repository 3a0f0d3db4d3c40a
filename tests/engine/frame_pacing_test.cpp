/*
 * Checks the pause, in seconds, that pauseBetweenFrames() chooses for a range of outlooks, from a
 * still screen to work in the background.
 */
#include "engine/frame_pacing.h"

#include <gtest/gtest.h>

namespace vaxo {
namespace {

TEST(FramePacing, SleepsUntilSomethingIsDueAndNeverSpins) {
  const struct {
    const char* situation;
    // Fields that a case doesn't name keep their defaults.
    FrameOutlook outlook;
    double pause;
  } cases[] = {
      {"a still screen", {}, 1},
      {"a countdown", {.nextTimer = 0.4}, 0.4},
      {"a flung list", {.secondsSinceInput = 1, .moves = true, .needsDrawing = true}, 1.0 / 60},
      {"drifting clouds", {.secondsSinceInput = 60, .moves = true, .needsDrawing = true}, 1.0 / 30},
      {"motion on a hidden page", {.moves = true}, 0.1},
      {"a request under way", {.awaitsAnswer = true}, 1.0 / 60},
      {"a poll that fails at once", {.nextTimer = 0}, 1.0 / 60},
      {"the same in the background", {.inBackground = true, .nextTimer = 0}, 0.1},
      {"clouds in the background", {.inBackground = true, .moves = true}, 0.5},
      {"changes in the background", {.inBackground = true, .needsDrawing = true}, 1},
  };
  for (const auto& [situation, outlook, pause] : cases) {
    // A timer that is due at once still waits 1/60 of a second, or 0.1 in the background, so a
    // poll that keeps failing can't turn into a busy loop. Motion slows from 1/60 to 1/30 when the
    // last input is a minute old.
    EXPECT_DOUBLE_EQ(pauseBetweenFrames(outlook), pause) << situation;
  }
}

}  // namespace
}  // namespace vaxo
