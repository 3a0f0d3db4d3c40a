/*
 * Gives errands their basic moves: taps on controls, waits for texts, and changes to the role that
 * the server stores. Taps are followed by 0.25 s of game time, so that the next step meets a
 * screen that has had time to react. Waits run game time until a condition holds or a limit
 * passes, and then look at the outcome afresh. The last two functions read numbers from a stored
 * role and take a missing one as 0.
 */
#include "faults/errand_steps.h"

#include <memory>
#include <optional>

#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "driver/gift_rows.h"
#include "driver/roads.h"

namespace vaxo {

void tap(ProxiedGame& game, const Selector& target) {
  game.driver.tap(target);
  game.pass(0.25);
}

void tapNth(ProxiedGame& game, const Selector& target, std::size_t index) {
  const auto matches = game.driver.findAll(target);
  if (index >= matches.size()) throw DriverError("too few of " + target.describe());
  // The index counts from 0, so with two matches 1 is the last that doesn't throw.
  game.driver.tapAt(matches[index].rect.center());
  game.pass(0.25);
}

void tapIfShown(ProxiedGame& game, const Selector& target) {
  if (game.driver.has(target)) tap(game, target);
}

bool tapBenefitRow(ProxiedGame& game, std::string_view text) {
  try {
    tapGiftRow(game.driver, text);
  } catch (const DriverError&) {
    return false;
  }
  game.pass(0.25);
  return true;
}

bool sees(ProxiedGame& game, std::string_view text, double seconds) {
  game.passUntil([&] { return !game.inSession() || game.driver.shows(text); }, seconds);
  return game.driver.shows(text);
}

void outwait(ProxiedGame& game, std::string_view text) {
  constexpr double kLongestNotice = 8;
  game.passUntil([&] { return !game.driver.shows(text); }, kLongestNotice);
}

bool openFamilyTab(ProxiedGame& game) {
  constexpr double kRecordKept = 11;
  game.pass(kRecordKept);
  tap(game, kHubTab);
  tap(game, "Btn_Guild");
  game.passUntil([&] { return !game.inSession() || game.driver.has("Panel_HaveFamily"); },
                 kAnswerArrival);
  return game.driver.has("Panel_HaveFamily");
}

bool patchAndFetch(ProxiedGame& game, const std::string& patch) {
  game.server.patchRole(kVeteran, patch);
  // The server keeps the patch even when this gives false.
  if (!game.inSession()) return false;
  // The answer may come after the wait, or never.
  const auto fetched = std::make_shared<std::optional<bool>>();
  app->game_logic->refreshRoleData(
      [fetched](const Result<>& result) { *fetched = result.has_value(); });
  game.passUntil([&] { return fetched->has_value(); }, kAnswerArrival);
  return fetched->value_or(false);
}

std::int64_t countOf(const Json& role, int qzid) {
  for (const Json& entry : role["items"].items()) {
    // An entry is a pair of id and count, and the first with a matching id decides.
    if (entry.items().at(0).integer() == qzid) return entry.items().at(1).integer().value_or(0);
  }
  return 0;
}

std::int64_t growth(const Json& before, const Json& after, const char* field) {
  return after[field].integer().value_or(0) - before[field].integer().value_or(0);
}

}  // namespace vaxo
