#include <algorithm>
#include <atomic>
#include <cstdio>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "app/controller/battle_logic.h"
#include "app/my_app.h"
#include "bench/child_process.h"
#include "bench/measurements.h"
#include "bench/openings.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

constexpr int kHours = 8;
constexpr int kRoundsPerHour = 4;
constexpr std::int64_t kRoundSeconds = 3600 / kRoundsPerHour;
/// Frames are longer and fewer are drawn than in a window, or the night would take too long.
constexpr double kFrameSeconds = 0.1;
constexpr int kFramesPerPicture = 16;
/// Fewer would mean that the game has stood still.
constexpr int kFewestFightsPerHour = 20;

/// The local server in a process of its own, which keeps its memory out of the measured heap.
class SeparateServer {
 public:
  SeparateServer() : process_([this] { serve(); }), port_(ready_.await("the local server")) {}

  int port() const { return port_; }
  void setTime(std::int64_t nowMs) { *nowMs_ = nowMs; }

 private:
  using Time = std::atomic<std::int64_t>;
  struct Unmap {
    void operator()(Time* time) const { munmap(time, sizeof *time); }
  };

  static Time* makeSharedTime() {
    void* page =
        mmap(nullptr, sizeof(Time), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) throw std::bad_alloc();
    return new (page) Time(static_cast<std::int64_t>(DriverOptions::kDefaultTime * 1000));
  }

  void serve() const {
    const server::LocalServer server({.res = Resources::defaultRoot(),
                                      .sample = "veteran",
                                      .seed = 1,
                                      .nowMs = [this] { return nowMs_->load(); },
                                      .cheapPasswordHashing = true});
    dprintf(ready_.writingEnd(), "%d\n", server.port());
    pause();
  }

  std::unique_ptr<Time, Unmap> nowMs_{makeSharedTime()};
  ReadyPipe ready_;
  ChildProcess process_;
  int port_;
};

double heapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Returns the most heap that was in use on the way. A single reading would depend on which large
/// picture the texture cache has just dropped.
double openEveryPage(Driver& game) {
  double heap = 0;
  for (const Opening& opening : openings()) {
    game.tapAt(approach(game, opening));
    game.picture();
    heap = std::max(heap, heapMegabytes());
    returnToHub(game);
  }
  return heap;
}

/// Returns the number of fights that began.
int watchFights(Driver& game, std::int64_t until) {
  game.tap(kBattleTab);
  int fights = 0;
  for (int frame = 0; Clock::current().now() < until; ++frame) {
    const bool wasFighting = app->battle->isFighting();
    game.frame(kFrameSeconds, frame % kFramesPerPicture == 0);
    if (!wasFighting && app->battle->isFighting()) ++fights;
  }
  returnToHub(game);
  return fights;
}

/// From the login scene back to it. Returns the heap in use at the end of the session.
double playAnHour(Driver& game, int& fights) {
  const std::int64_t start = Clock::current().now();
  enterGame(game);
  for (int round = 1; round <= kRoundsPerHour; ++round) {
    openEveryPage(game);
    fights += watchFights(game, start + round * kRoundSeconds);
  }
  const double heap = openEveryPage(game);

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
      owner.every(kFrameSeconds, [&] { server.setTime(Clock::current().nowMs()); });

  int fights = 0;
  std::vector<double> heaps(kHours);
  for (double& heap : heaps) heap = playAnHour(game, fights) - beforeClient;
  if (fights < kHours * kFewestFightsPerHour) throw std::runtime_error("the fights have stopped");

  report.set("soak_growth_percent", (heaps.back() / heaps.front() - 1) * 100,
             fmt::format("{} fights; MB by hour: {:.1f}", fights, fmt::join(heaps, " ")));
}

}  // namespace vaxo::bench
