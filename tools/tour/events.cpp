/*
 * Tours the activity hub and the pages reached from it and from the main hub: benefits, the defend
 * war, Christmas and two seasonal pages. Every step follows one pattern: tap, wait for the page by
 * name, take the picture through shotWhenQuiet, then close the page. Several open pages can hold a
 * Btn_Back, so each one is looked up inside its own page, and stacked pages are closed from the
 * top down.
 */
#include "driver/gift_rows.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

// The short wait comes first so that a reward message has time to appear. Without it the check
// could pass just before the message floats into the picture.
void shotWhenQuiet(Tour& tour, Driver& game, const std::string& name) {
  game.wait(0.3);
  game.waitUntil([&] { return !game.shows("你获得了"); });
  tour.shot(name);
}

/// Opens the hub's activity in that place of the carousel.
void goToActivity(Driver& game, std::size_t cell) {
  // The cell counts from 0 and at() refuses a place beyond the last cell. Btn_Go closes the road
  // here, so the caller waits for the page it expects.
  game.tap("Btn_Activity");
  game.waitFor("activityintro_page");
  game.tapAt(game.findAll("Cell_Activity").at(cell).rect.center());
  game.tap("Btn_Go");
}

}  // namespace

/// The activity hub and what it leads to, on a server that runs every event.
void tourEvents(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);

  game.tap("Btn_Activity");
  game.waitFor("activityintro_page");
  shotWhenQuiet(tour, game, "activity_hub");
  game.tap(Selector("Btn_Back").in("activityintro_page"));

  game.tap("Btn_TimeGift");
  game.waitFor("activity_page");
  shotWhenQuiet(tour, game, "benefits_activities");
  game.tap("Btn_Recharge_Gift");
  shotWhenQuiet(tour, game, "benefits_vip");
  game.tap("Btn_Activity_Gift");
  // Both gift rows are opened from the same list, so each page is closed before the next row is
  // tapped.
  tapGiftRow(game, "七天狂欢");
  game.waitFor("sevenday_page");
  shotWhenQuiet(tour, game, "seven_day_shop");
  game.tap(Selector("Btn_Back").in("sevenday_page"));
  tapGiftRow(game, "累计消耗钻石额外奖励");
  game.waitFor("activity_cost_page");
  shotWhenQuiet(tour, game, "spending_tiers");
  game.tap(Selector("Btn_Back").in("activity_cost_page"));
  game.tap(Selector("Btn_Back").in("activity_page"));

  game.tap("Btn_DefendWar");
  game.waitFor("activity_defendWar_page");
  shotWhenQuiet(tour, game, "defend_war");
  game.tap("Btn_Rank");
  game.waitFor("ranklist_page");
  shotWhenQuiet(tour, game, "defend_ranking");
  game.tap("Btn_100P_Rank");
  shotWhenQuiet(tour, game, "defend_rules");
  game.tap(Selector("Btn_Back").in("ranklist_page"));
  game.tap(Selector("Btn_Back").in("activity_defendWar_page"));

  game.tap("tree");
  game.waitFor("christmas_page");
  shotWhenQuiet(tour, game, "christmas");
  game.tap("Btn_Buy_Token");
  shotWhenQuiet(tour, game, "christmas_stockings");
  game.tap(Selector("Btn_Back").in("christmas_page"));

  // The numbers depend on the order in which the server lists its events: 0 must lead to the
  // singles page and 1 to the national one.
  goToActivity(game, 0);
  game.waitFor("activity_singles_page");
  shotWhenQuiet(tour, game, "singles_day");
  game.tap(Selector("Btn_Back").in("activity_singles_page"));
  goToActivity(game, 1);
  game.waitFor("activity_national_page");
  shotWhenQuiet(tour, game, "national_day");
  game.tap(Selector("Btn_Back").in("activity_national_page"));
}

}  // namespace vaxo
