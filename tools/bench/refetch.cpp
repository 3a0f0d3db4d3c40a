#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "bench/belongings.h"
#include "bench/measurements.h"
#include "bench/timing.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

constexpr int kRepeats = 21;
constexpr int kGrowth = 10;

double costOfRefetch(Driver& game) {
  std::vector<double> costs(kRepeats);
  for (double& cost : costs) {
    bool refreshed = false;
    app->game_logic->refreshRoleData([&](const Result<>& done) { refreshed = done.has_value(); });
    HttpClient::current().waitForTransfers();
    cost = costOf([&] { game.frame(Driver::kFrameSeconds, true); });
    if (!refreshed) throw std::runtime_error("the role was not fetched");
  }
  return median(costs);
}

std::string belongings() {
  return fmt::format("{} pieces, {} pets", app->player->equips.size(), app->player->pets.size());
}

}  // namespace

void measureRefetch(Report& report) {
  Driver game({.sample = "hoarder"});
  enterGame(game);
  const double usual = costOfRefetch(game);
  report.set("refetch", usual, belongings());

  multiplyBelongings(game.server(), app->player->name, kGrowth);
  const double grown = costOfRefetch(game);
  report.set("refetch_growth", grown / usual, belongings());
}

}  // namespace vaxo::bench
