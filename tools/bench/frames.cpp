/*
 * Times single frames of a driven game in the hub, in battle and while the bag scrolls, and
 * reports the mean and the slowest of each. Hub and battle share one game, which is gone before
 * scrolling starts another with a different sample.
 */
#include <algorithm>

#include <fmt/core.h>

#include "app/controller/battle_logic.h"
#include "app/my_app.h"
#include "bench/measurements.h"
#include "bench/openings.h"
#include "bench/timing.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

/// Half a minute.
constexpr std::size_t kFrames = 1800;
constexpr double kLongestPause = 120;

double costOfFrame(Driver& game) {
  return costOf([&] { game.frame(Driver::kFrameSeconds, true); });
}

void set(Report& report, const std::string& key, const std::vector<double>& costs) {
  report.set(
      key, mean(costs),
      fmt::format("{} frames, the slowest {:.1f} ms", costs.size(), std::ranges::max(costs)));
}

void measureHubAndBattle(Report& report) {
  Driver game({.sample = "veteran"});
  enterGame(game);
  game.picture();
  std::vector<double> costs;
  while (costs.size() < kFrames) costs.push_back(costOfFrame(game));
  set(report, "hub_frame", costs);

  game.tap(kBattleTab);
  const auto fighting = [] { return app->battle->isFighting(); };
  // One battle may be shorter than kFrames, so battles are added up. The last is timed to its end,
  // which can take the count past kFrames; the waits between battles aren't timed.
  for (costs.clear(); costs.size() < kFrames;) {
    game.waitUntil(fighting, kLongestPause);
    game.picture();
    while (fighting()) costs.push_back(costOfFrame(game));
  }
  set(report, "battle_frame", costs);
}

// Each fling drags the finger 8 * 40 = 320 down, from 300 to 620, and then lets the list coast for
// 22 frames. Twenty flings give 600 costs at most.
void measureScrolling(Report& report) {
  constexpr int kFlings = 20;
  constexpr int kFramesOfSwipe = 8;
  constexpr int kFramesOfCoasting = 22;
  constexpr Vec2 kSwipeStart{320, 300};
  constexpr Vec2 kSwipeStep{0, 40};

  Driver game({.sample = "hoarder"});
  enterGame(game);
  game.tap(kBagTab);
  game.picture();

  Stage& stage = Stage::current();
  const auto firstCell = [&] { return game.findAll("equipment_bag_item").at(0).rect; };
  std::vector<double> costs;
  // A frame in which the list stands still, as at its end, would flatter the mean.
  const auto timeFrame = [&](const std::function<void()>& input) {
    const Rect before = firstCell();
    // Handling the touch counts towards the frame that it belongs to.
    const double cost = costOf(input) + costOfFrame(game);
    if (firstCell() != before) costs.push_back(cost);
  };
  for (int fling = 0; fling < kFlings; ++fling) {
    Vec2 finger = kSwipeStart;
    stage.touchDown(finger);
    for (int i = 0; i < kFramesOfSwipe; ++i) {
      finger = finger + kSwipeStep;
      timeFrame([&] { stage.touchMove(finger); });
    }
    stage.touchUp(finger);
    for (int i = 0; i < kFramesOfCoasting; ++i) timeFrame([] {});
  }
  // The maximum of an empty list is undefined, so this has to come before the report.
  if (costs.empty()) throw std::runtime_error("the bag doesn't scroll");
  set(report, "scroll_frame", costs);
}

}  // namespace

void measureFrames(Report& report) {
  measureHubAndBattle(report);
  measureScrolling(report);
}

}  // namespace vaxo::bench
