#include <algorithm>

#include <fmt/core.h>

#include "bench/measurements.h"
#include "bench/openings.h"
#include "bench/timing.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

constexpr int kRounds = 7;

/// A page that asks the server counts as open once it has drawn the answer.
double costOfOpening(Driver& game, const Opening& opening) {
  const Vec2 place = approach(game, opening);
  game.picture();
  const double cost = costOf([&] {
    Stage::current().touchDown(place);
    Stage::current().touchUp(place);
    game.picture();
    while (HttpClient::current().busy()) game.frame(Driver::kFrameSeconds, true);
  });
  game.get(opening.page);
  returnToHub(game);
  return cost;
}

}  // namespace

void measurePages(Report& report) {
  Driver game({.sample = "veteran"});
  enterGame(game);
  // A window draws the hub as soon as the game is entered: its first drawing belongs to entering,
  // and can't be met on the first return to it.
  const double hubFirstDrawn = costOf([&] { game.picture(); });

  // Going round all pages each time has them compete for the caches, as they do in play.
  std::map<std::string, std::vector<double>> costs;
  for (int round = 0; round < kRounds; ++round) {
    for (const Opening& opening : openings()) {
      costs[opening.page].push_back(costOfOpening(game, opening));
    }
  }

  std::multimap<double, std::string, std::greater<>> slowestFirst;
  for (const auto& [page, each] : costs) slowestFirst.emplace(median(each), page);
  const auto& [slowest, slowestPage] = *slowestFirst.begin();
  report.set("open_page", slowest, fmt::format("{}, of {} pages", slowestPage, costs.size()));
  // The first opening reads the page's layout and pictures, which later ones find in the caches.
  const auto& [slowestFirstPage, firstCosts] =
      *std::ranges::max_element(costs, {}, [](const auto& page) { return page.second.front(); });
  report.set("first_open_page", firstCosts.front(), slowestFirstPage);

  report.addDetail(
      fmt::format("the hub's first drawing, on entering the game: {:.1f} ms", hubFirstDrawn));
  report.addDetail(fmt::format("{:<28} {:>9} {:>13}", "page", "median ms", "first time ms"));
  for (const auto& [cost, page] : slowestFirst) {
    report.addDetail(fmt::format("{:<28} {:>9.1f} {:>13.1f}", page, cost, costs[page].front()));
  }
}

}  // namespace vaxo::bench
