#include <algorithm>

#include <fmt/format.h>
#include <malloc.h>

#include "app/my_app.h"
#include "bench/measurements.h"
#include "bench/play.h"
#include "bench/separate_server.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

constexpr int kHours = 8;
constexpr int kRoundsPerHour = 4;
constexpr std::int64_t kRoundSeconds = 3600 / kRoundsPerHour;
/// Fewer would mean that the game has stood still.
constexpr int kFewestFightsPerHour = 20;

double heapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// From the login scene back to it. Returns the most heap that was in use while the last round
/// opened the pages: a single reading would depend on which large picture the texture cache has
/// just dropped.
double playAnHour(Driver& game, int& fights) {
  const std::int64_t start = Clock::current().now();
  enterGame(game);
  for (int round = 1; round <= kRoundsPerHour; ++round) {
    openEveryPage(game);
    fights += watchFights(game, start + round * kRoundSeconds);
  }
  double heap = 0;
  openEveryPage(game, [&] { heap = std::max(heap, heapMegabytes()); });

  game.tap("Btn_Setting");
  game.tap("Btn_ModifySever");
  return heap;
}

}  // namespace

void measureSoak(Report& report) {
  SeparateServer server;
  const double beforeClient = heapMegabytes();
  Driver game(
      {.client = {.loginServer = {"127.0.0.1", server.port()}, .seed = 1}, .ownServer = false});
  const Owner owner;
  const Timer keepTime =
      owner.every(kPlayFrameSeconds, [&] { server.setTime(Clock::current().nowMs()); });

  int fights = 0;
  std::vector<double> heaps(kHours);
  for (double& heap : heaps) heap = playAnHour(game, fights) - beforeClient;
  if (fights < kHours * kFewestFightsPerHour) throw std::runtime_error("the fights have stopped");

  report.set("soak_growth_percent", (heaps.back() / heaps.front() - 1) * 100,
             fmt::format("{} fights; MB by hour: {:.1f}", fights, fmt::join(heaps, " ")));
}

}  // namespace vaxo::bench
