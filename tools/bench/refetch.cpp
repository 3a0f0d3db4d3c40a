/*
 * Times how the client takes in a role that it fetches again, first at its usual size and then
 * with ten times the belongings. Both sizes go through costOfRefetch(), and their quotient shows
 * how the cost grows with the role. The grown role stays in the client and on the server, and
 * detailParts() then splits the cost of that size into its parts.
 */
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

// Odd, so that the median is a true middle value: the eleventh of 21.
constexpr int kRepeats = 21;
constexpr int kGrowth = 10;

double costOfRefetch(Driver& game) {
  std::vector<double> costs(kRepeats);
  for (double& cost : costs) {
    bool refreshed = false;
    app->game_logic->refreshRoleData([&](const Result<>& done) { refreshed = done.has_value(); });
    // The transfer is waited for before the clock starts, so the timed frame is left with handling
    // the answer and drawing.
    HttpClient::current().waitForTransfers();
    cost = costOf([&] { game.frame(Driver::kFrameSeconds, true); });
    // The callback has to have run by the end of that one frame, or the timing would have missed
    // the work. It also writes to a local of this round, which is gone in the next.
    if (!refreshed) throw std::runtime_error("the role was not fetched");
  }
  return median(costs);
}

// Keeps the result of `work` inside the timing, so whatever it builds is also destroyed there.
double medianCost(const std::function<void()>& work) {
  std::vector<double> costs(kRepeats);
  for (double& cost : costs) cost = costOf(work);
  return median(costs);
}

// Reads the client's model, so it tells the grown counts only after a refetch has brought them in.
std::string belongings() {
  return fmt::format("{} pieces, {} pets", app->player->equips.size(), app->player->pets.size());
}

/// Where the time of a refetch goes: reading the answer, and taking it into the model that holds
/// it already, against building a model of it anew.
void detailParts(Driver& game, Report& report) {
  std::optional<Json> answer;
  app->server.requestRoleRecord({}, "role", [&](const Result<Json>& record) {
    if (record) answer = *record;
  });
  game.wait(Driver::kFrameSeconds);
  if (!answer) throw std::runtime_error("the role was not fetched");

  // Written out once, so that each reading parses the same text and the writing isn't timed.
  const std::string text = answer->dump();
  const double reading = medianCost([&] { Json::parse(text); });
  const Json record = *Json::parse(text);
  // The role was fetched before, so each round meets a model that already holds these belongings.
  const double taking = medianCost([&] { app->player->takeRecord(record); });
  const double building = medianCost(
      [&] { [[maybe_unused]] const Player fresh(record, app->server, *app->game_logic); });
  report.addDetail(fmt::format(
      "A refetch of {} ({:.1f} MB): reading the answer {:.1f} ms, taking it in place {:.1f} ms "
      "(a new model of it: {:.1f} ms).",
      belongings(), static_cast<double>(text.size()) / 1e6, reading, taking, building));
}

}  // namespace

void measureRefetch(Report& report) {
  Driver game({.sample = "hoarder"});
  enterGame(game);
  const double usual = costOfRefetch(game);
  report.set("refetch", usual, belongings());

  // This changes the server's role alone. The first refetch below brings the new belongings into
  // the client, and the other 20 find them there, so the median tells the cost of the repeated
  // case.
  multiplyBelongings(game.server(), app->player->name, kGrowth);
  const double grown = costOfRefetch(game);
  report.set("refetch_growth", grown / usual, belongings());
  report.set("refetch_grown_ms", grown, "one refetch at that size");
  detailParts(game, report);
}

}  // namespace vaxo::bench
