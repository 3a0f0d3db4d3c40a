#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr double kLongestFight = 120;

/// Fights go on behind the hub, and their results float over it for a while.
void waitForClearView(Driver& game) {
  game.wait(5);
  game.waitUntil([&] { return !game.shows("获得 ") && !game.has("horseEffectNode"); });
}

}  // namespace

/// The hub on an ordinary day and in season, and what pays for fights that nobody watched.
void tourHub(Tour& tour) {
  constexpr auto kRole = "逐风旅人";
  constexpr double kEightHours = 8 * 3600;
  const Selector takeGains = Selector("Btn_Confirm").in("msg_box_fight");

  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  waitForClearView(game);
  tour.shot("hub");

  game.server().patchRole(
      kRole, R"({"level": 52, "cansign": 0, "timegift": 5, "activity": "chrismas;transfer"})");
  // The defend war runs on the veteran's server all along, so the level tells when the patch is in.
  game.waitUntil([] { return app->player->level == 52; }, kLongestFight);
  game.event("background");
  game.skipTime(kEightHours);
  game.event("foreground");
  game.waitFor(takeGains);
  tour.shot("hub_offline_gains");
  game.tap(takeGains);
  waitForClearView(game);
  tour.shot("hub_in_season");

  game.tap(kBattleTab);
  game.tap(byText("快速战斗"));
  tour.shot("hub_fast_fight");
  game.tap("Btn_Back_0");

  game.server().patchRole(kRole, R"({"name": "六个字的名字", "scoin": 888888888,
                                     "dcoin": 888888888, "activity": ""})");
  // Review mode adds its notice.
  app->isVerify = true;
  game.tap(kHubTab);
  game.waitForText("六个字的名字", kLongestFight);
  waitForClearView(game);
  tour.shot("hub_longest_texts");
}

}  // namespace vaxo
