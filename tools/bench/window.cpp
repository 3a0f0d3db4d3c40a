#include <chrono>
#include <cstdlib>
#include <cstring>

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"
#include "bench/measurements.h"
#include "bench/openings.h"
#include "bench/timing.h"
#include "bench/virtual_display.h"
#include "driver/roads.h"
#include "driver/scratch_folder.h"

namespace vaxo::bench {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr int kStarts = 5;
constexpr auto kWatchTime = 30s;
constexpr auto kLongestWait = 150s;

/// The way from the login scene to the battle tab. A window doesn't tell where its buttons are, so
/// the way is first walked with the driver.
struct Rehearsal {
  struct Click {
    std::chrono::milliseconds pauseBefore;
    int x;
    int y;
  };

  std::vector<Click> clicks;
  std::string role;
  /// The middle of the battle tab's button, and how it looks once that tab is shown.
  PixelRect tabPlace;
  Bitmap tabLook;
};

Rehearsal rehearse() {
  constexpr int kSampleSide = 32;
  constexpr auto kSlack = 1s;
  const auto today = static_cast<double>(Clock().now());
  Driver game({.sample = "veteran", .time = today});

  Rehearsal way;
  const Owner listener;
  game.tapping.connect(listener, [&, last = Clock::current().nowMs()](Vec2 point) mutable {
    const std::int64_t now = Clock::current().nowMs();
    way.clicks.push_back({std::chrono::milliseconds(now - std::exchange(last, now)) + kSlack,
                          static_cast<int>(point.x),
                          static_cast<int>(canvasSize().height - point.y)});
  });
  enterGame(game);
  game.tap(kBattleTab);
  game.wait(1);

  way.role = app->player->name;
  way.tabPlace = {way.clicks.back().x - kSampleSide / 2, way.clicks.back().y - kSampleSide / 2,
                  kSampleSide, kSampleSide};
  way.tabLook = Bitmap(kSampleSide, kSampleSide);
  way.tabLook.stretch(game.picture(), way.tabPlace, way.tabLook.bounds());
  return way;
}

/// The shipped program on a fresh profile, from the moment at which it has drawn its first frame.
class RealGame {
 public:
  RealGame(VirtualDisplay& display, int port)
      : display_(display), process_([&] { become(display.name(), port); }) {
    const int framesBefore = display.frames();
    while (display.frames() == framesBefore) {
      if (RealClock::now() - started_ > kLongestWait) throw std::runtime_error("vaxo draws nothing");
      display.wait(1ms);
    }
    startMilliseconds = std::chrono::duration<double, std::milli>(RealClock::now() - started_).count();
  }

  struct Load {
    double percent;
    double seconds;
    int frames;
  };

  /// Watches for the usual time, and further until the condition holds.
  Load watch(const std::function<bool()>& until) {
    const auto start = RealClock::now();
    const double used = process_.processorSeconds();
    const int frames = display_.frames();
    for (display_.wait(kWatchTime); !until(); display_.wait(1s)) {
      if (RealClock::now() - start > kLongestWait) throw std::runtime_error("vaxo doesn't fight");
    }
    const double seconds = std::chrono::duration<double>(RealClock::now() - start).count();
    return {(process_.processorSeconds() - used) / seconds * 100, seconds,
            display_.frames() - frames};
  }

  const ChildProcess& process() const { return process_; }

  double startMilliseconds = 0;

 private:
  void become(const std::string& display, int port) const {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Music and sounds are decoded and mixed as usual, but nobody hears them.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // This keeps it away from the desktop's keyring.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ChildProcess::execute({Resources::defaultRoot().parent_path() / "vaxo", "--home",
                           profile_.path(), "--login", fmt::format("127.0.0.1:{}", port)});
  }

  VirtualDisplay& display_;
  ScratchFolder profile_;
  RealClock::time_point started_ = RealClock::now();
  ChildProcess process_;
};

void walk(VirtualDisplay& display, const Rehearsal& way) {
  for (const auto& click : way.clicks) {
    display.wait(click.pauseBefore);
    display.click(click.x, click.y);
  }
  display.wait(1s);
  const Bitmap seen = display.picture(way.tabPlace);
  if (std::memcmp(seen.data(), way.tabLook.data(), seen.bytes()) != 0) {
    throw std::runtime_error("the clicks did not lead to the battle tab");
  }
}

}  // namespace

void measureWindow(Report& report) {
  const Rehearsal way = rehearse();
  VirtualDisplay display;
  server::LocalServer server({.res = Resources::defaultRoot(), .sample = "veteran", .seed = 1});

  std::vector<double> starts(kStarts);
  for (double& start : starts) {
    start = RealGame(display, server.port()).startMilliseconds;
    // The last frames of one run must not pass for the first of the next.
    display.wait(200ms);
  }
  report.set("start", median(starts), fmt::format("{:.0f} ms of real time", median(starts)));

  RealGame game(display, server.port());
  walk(display, way);
  // Only a fight that the client has asked for changes the role's stone coins on the server.
  const auto coins = [&] {
    return Json::parse(server.storedRole(way.role)).value()["scoin"].integer();
  };
  const auto shown = game.watch([] { return true; });
  report.set("battle_cpu_percent", shown.percent,
             fmt::format("{:.0f} frames a second, with sound", shown.frames / shown.seconds));

  display.hideWindow();
  // A frame may be under way as the window goes.
  display.wait(200ms);
  const auto hidden = game.watch([&, before = coins()] { return coins() != before; });
  report.set("hidden_cpu_percent", hidden.percent,
             fmt::format("over {:.0f} s, in which fights went on", hidden.seconds));
  report.set("hidden_frames", hidden.frames);
  report.set("peak_rss_mb", game.process().peakResidentMegabytes());
}

}  // namespace vaxo::bench
