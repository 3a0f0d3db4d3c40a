/*
 * Drives long simulated play, by opening pages or by watching fights, and ends both on the hub,
 * where openEveryPage() has to start.
 */
#include "bench/play.h"

#include "app/controller/battle_logic.h"
#include "app/my_app.h"
#include "bench/openings.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

// At 0.1 s a frame, this draws one picture every 1.6 simulated seconds.
constexpr int kFramesPerPicture = 16;

}  // namespace

void openEveryPage(Driver& game, const std::function<void()>& opened) {
  for (const Opening& opening : openings()) {
    game.tapAt(approach(game, opening));
    game.draw();
    if (opened) opened();
    returnToHub(game);
  }
}

int watchFights(Driver& game, std::int64_t until) {
  game.tap(kBattleTab);
  int fights = 0;
  for (int frame = 0; Clock::current().now() < until; ++frame) {
    const bool wasFighting = app->battle->isFighting();
    game.frame(kPlayFrameSeconds, frame % kFramesPerPicture == 0);
    // Counts only the step into a fight, so one already under way at the first frame is left out.
    if (!wasFighting && app->battle->isFighting()) ++fights;
  }
  returnToHub(game);
  return fights;
}

}  // namespace vaxo::bench
