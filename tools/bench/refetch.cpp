#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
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

void multiplyBelongings(server::LocalServer& server, const std::string& role) {
  const auto stored = nlohmann::json::parse(server.storedRole(role));
  nlohmann::json patch;
  for (const auto* bag : {"equips", "pets"}) {
    for (const auto& [guid, thing] : stored.at(bag).items()) {
      for (int copy = 1; copy < kGrowth; ++copy) {
        const auto newGuid = fmt::format("{}{}", guid, copy);
        (patch[bag][newGuid] = thing)["guid"] = newGuid;
      }
    }
  }
  server.patchRole(role, patch.dump());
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

  multiplyBelongings(game.server(), app->player->name);
  const double grown = costOfRefetch(game);
  report.set("refetch_growth", grown / usual, belongings());
}

}  // namespace vaxo::bench
