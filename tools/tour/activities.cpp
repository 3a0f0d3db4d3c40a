#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

void shotWithoutNotices(Tour& tour, Driver& game, const std::string& name) {
  game.wait(0.2);
  game.waitUntil([&] { return !game.shows("你获得") && !game.shows("还没有签到"); });
  tour.shot(name);
}

}  // namespace

/// The day's sign-in as it greets the player, then the welfare page and the newcomer gift.
void tourActivities(Tour& tour) {
  const Selector takeGains = Selector("Btn_Confirm").in("msg_box_fight");

  Driver& game = tour.start({.sample = "veteran"});
  logInAsGuest(game);
  // Two minutes' gains, before the prompt to sign in.
  game.skipTime(120);
  game.waitFor(takeGains);
  game.server().patchRole(
      "逐风旅人",
      R"({"signtime": 9, "7daycount": 2, "7dayreward": 1, "daygift": 0, "weekgift": 0, "timegift": 5})");
  game.tap(takeGains);
  game.waitFor("giftintro_page");
  shotWithoutNotices(tour, game, "sign_in");

  game.tap("Btn_Function");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  shotWithoutNotices(tour, game, "sign_in_done");
  game.tap(Selector("Btn_Back").in("giftintro_page"));

  game.tap("Btn_Gift");
  shotWithoutNotices(tour, game, "welfare");
  game.tap(byText("领取奖励"));
  shotWithoutNotices(tour, game, "newcomer_gift");
}

}  // namespace vaxo
