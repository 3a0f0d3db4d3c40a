#include <chrono>

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"
#include "bench/belongings.h"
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
constexpr int kGrowth = 10;
constexpr auto kWatchTime = 60s;
constexpr auto kLongestWait = 150s;

/// A few pixels of the screen, by which a button is recognised.
struct Sight {
  PixelRect place;
  Bitmap look;
};

/// The way from the login scene to the battle tab. A window doesn't tell where its buttons are, so
/// the way is first walked with the driver.
struct Rehearsal {
  std::vector<Sight> buttons;
  /// The battle tab's button, once that tab is shown.
  Sight goal;
  std::string role;
};

Sight sightAt(Driver& game, Vec2 point) {
  constexpr int kSide = 24;
  // Fades and floating notices are over by then.
  constexpr double kSettleSeconds = 6;
  game.wait(kSettleSeconds);
  Sight sight{{static_cast<int>(point.x) - kSide / 2,
               static_cast<int>(canvasSize().height - point.y) - kSide / 2, kSide, kSide},
              Bitmap(kSide, kSide)};
  sight.look.stretch(game.picture(), sight.place, sight.look.bounds());
  return sight;
}

Rehearsal rehearse() {
  const auto today = static_cast<double>(Clock().now());
  Driver game({.sample = "veteran", .time = today});

  Rehearsal way;
  const Owner listener;
  game.tapping.connect(listener, [&](Vec2 point) { way.buttons.push_back(sightAt(game, point)); });
  enterGame(game);
  game.tap(kBattleTab);
  way.goal = sightAt(game, game.get(kBattleTab).rect.center());
  way.role = app->player->name;
  return way;
}

/// The shipped program on a fresh profile, from the moment at which it has drawn its first frame.
class RealGame {
 public:
  RealGame(VirtualDisplay& display, int port) : display_(display), process_([&] { become(port); }) {
    const int framesBefore = display.frames();
    while (display.frames() == framesBefore) {
      if (RealClock::now() - started_ > kLongestWait)
        throw std::runtime_error("vaxo draws nothing");
      display.wait(1ms);
    }
    startMilliseconds =
        std::chrono::duration<double, std::milli>(RealClock::now() - started_).count();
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
  void become(int port) const {
    display_.adopt();
    ChildProcess::execute({Resources::defaultRoot().parent_path() / "vaxo", "--home",
                           profile_.path(), "--login", fmt::format("127.0.0.1:{}", port)});
  }

  VirtualDisplay& display_;
  ScratchFolder profile_;
  RealClock::time_point started_ = RealClock::now();
  ChildProcess process_;
};

void awaitSight(VirtualDisplay& display, const Sight& sight) {
  const auto start = RealClock::now();
  while (display.picture(sight.place) != sight.look) {
    if (RealClock::now() - start > kWatchTime) {
      throw std::runtime_error(fmt::format("the window doesn't show the button expected at {}, {}",
                                           sight.place.x, sight.place.y));
    }
    display.wait(100ms);
  }
}

void walk(VirtualDisplay& display, const Rehearsal& way) {
  for (const Sight& button : way.buttons) {
    awaitSight(display, button);
    display.click(button.place.x + button.place.width / 2,
                  button.place.y + button.place.height / 2);
    // The next button may be in sight already, and yet about to be covered or changed.
    display.wait(2s);
  }
  awaitSight(display, way.goal);
}

}  // namespace

void measureWindow(Report& report) {
  const Rehearsal way = rehearse();
  VirtualDisplay display;
  server::LocalServer server({.res = Resources::defaultRoot(), .sample = "veteran", .seed = 1});

  std::vector<double> starts;
  std::vector<double> startCosts;
  for (int i = 0; i < kStarts; ++i) {
    {
      const RealGame game(display, server.port());
      starts.push_back(game.startMilliseconds);
      startCosts.push_back(game.process().processorSeconds() * 1000);
    }
    // The last frames of one run must not pass for the first of the next.
    display.wait(200ms);
  }
  report.set("start", median(starts),
             fmt::format("{:.0f} ms of real time, {:.0f} ms of processor time", median(starts),
                         median(startCosts)));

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
  report.set("window_pss_mb", game.process().proportionalMegabytes(), "after the fights");

  // The same with ten times the pieces and pets, from the first fight that fetches them.
  multiplyBelongings(server, way.role, kGrowth);
  const auto grownAt = RealClock::now();
  for (const auto before = coins(); coins() == before; display.wait(1s)) {
    if (RealClock::now() - grownAt > kLongestWait) throw std::runtime_error("vaxo doesn't fight");
  }
  const auto grown = game.watch([&, before = coins()] { return coins() != before; });
  report.set("hidden_grown_cpu_percent", grown.percent,
             fmt::format("over {:.0f} s, ten times the pieces and pets", grown.seconds));
}

}  // namespace vaxo::bench
