#include <chrono>
#include <cstdio>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "bench/measurements.h"
#include "bench/play.h"
#include "bench/separate_server.h"
#include "bench/virtual_display.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

constexpr std::int64_t kHalfHour = 1800;
constexpr std::int64_t kAfterGrowth = 600;
constexpr int kGrowth = 10;

/// This process's proportional set size: its own pages, and its share of those that it shares.
int ownPssKilobytes() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  int kilobytes = 0;
  for (std::string word; rollup >> word;) {
    if (word == "Pss:" && rollup >> kilobytes) return kilobytes;
  }
  throw std::runtime_error("the system doesn't tell the proportional set size");
}

/// In a process of its own that holds what the shipped program holds, the client with its window
/// and its sound, but on a simulated clock: an hour of play that opens every page twice, then the
/// same role with ten times its belongings. Tells both sizes.
void playAndMeasure(SeparateServer& server, const VirtualDisplay& display, int toParent) {
  display.adopt();
  Driver game(
      {.client = {.loginServer = {"127.0.0.1", server.port()}, .seed = 1, .onDesktop = true},
       .ownServer = false,
       .window = true});
  const Owner owner;
  const Timer keepTime =
      owner.every(kPlayFrameSeconds, [&] { server.setTime(Clock::current().nowMs()); });

  const std::int64_t start = Clock::current().now();
  enterGame(game);
  int fights = 0;
  for (const std::int64_t until : {start + kHalfHour, start + 2 * kHalfHour}) {
    openEveryPage(game);
    fights += watchFights(game, until);
  }
  dprintf(toParent, "%d\n%d\n%d\n", ownPssKilobytes(), fights, app->player->equips.size());

  server.multiplyBelongings(app->player->name, kGrowth);
  // The role is fetched again after every fight.
  if (watchFights(game, Clock::current().now() + kAfterGrowth) == 0)
    throw std::runtime_error("the fights have stopped");
  dprintf(toParent, "%d\n%d\n", ownPssKilobytes(), app->player->equips.size());
}

}  // namespace

void measureMemory(Report& report) {
  SeparateServer server;
  VirtualDisplay display;
  ReadyPipe sizes;
  const ChildProcess client([&] {
    playAndMeasure(server, display, sizes.writingEnd());
    _exit(EXIT_SUCCESS);
  });
  constexpr double kKilobytesPerMegabyte = 1024;
  // The display is kept listening, as a desktop would.
  const auto next = [&] {
    return sizes.await("the measured client",
                       [&] { display.wait(std::chrono::milliseconds(100)); });
  };
  const double usual = next() / kKilobytesPerMegabyte;
  const int fights = next();
  const int pieces = next();
  const double grown = next() / kKilobytesPerMegabyte;
  const int grownPieces = next();
  const int framesShown = display.frames();
  report.set(
      "pss_mb", usual,
      fmt::format("in a window that showed {} frames, after a simulated hour of {} fights that "
                  "opened every page twice",
                  framesShown, fights));
  report.set(
      "pss_growth_mb", grown - usual,
      fmt::format("with {} pieces in place of {}, and ten times the pets", grownPieces, pieces));
}

}  // namespace vaxo::bench
