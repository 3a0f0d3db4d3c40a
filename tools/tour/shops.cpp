/*
 * Takes pictures of the shop, the lucky card draws and the card tutorial. The shop and the draws
 * share one veteran game, with a jump to the main page between them. The tutorial starts a game of
 * its own, in which a role is created from nothing.
 */
#include "app/controller/game_logic.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr auto kRole = "逐风旅人";
constexpr double kNoticeSeconds = 6;
constexpr double kRevealSeconds = 2;

void tourShop(Tour& tour, Driver& game) {
  game.tap("Btn_Shoping");
  game.wait(kNoticeSeconds);
  tour.shot("shop");
  game.tap(Selector("Item_Icon").in("Panel_Item_01"));
  tour.shot("shop_item_intro");
  game.tap("Btn_Use");
  game.tap(Selector("Btn_Buy").in("Panel_Item_02"));
  tour.shot("shop_question");
  game.tap("Btn_Confirm");
  game.wait(0.5);
  tour.shot("shop_bought");
  // Gives the notice of the purchase time to fade before the caller moves on to the cards.
  game.wait(kNoticeSeconds);
}

void tourCards(Tour& tour, Driver& game) {
  game.tap("Btn_LuckCard");
  tour.shot("lucky_cards");
  game.tap("Btn_LuckCard_High");
  tour.shot("lucky_draw");
  game.tap("Btn_PickTen");
  game.wait(kNoticeSeconds);
  tour.shot("lucky_coin_hint");

  game.tap("Btn_LuckCard_High");
  game.tap("Btn_PickVip");
  game.tap("Btn_Confirm");
  // The card is caught 0.7 seconds after the confirmation, still turning; kRevealSeconds more let
  // it come to rest for the next picture.
  game.wait(0.7);
  tour.shot("lucky_card_turning");
  game.wait(kRevealSeconds);
  tour.shot("lucky_first_card");
  game.tap("Btn_Next");
  game.wait(0.5);
  tour.shot("lucky_last_card");
  game.tap("Btn_Result_Back");

  routes::revealSpecialPet();
  game.wait(kRevealSeconds);
  tour.shot("lucky_special_pet");
}

void tourCardTutorial(Tour& tour) {
  Driver& game = tour.start();
  logInAsGuest(game);
  createRole(game, kRole);
  skipTutorial(game);
  changeRole(game, R"({"testState": 1, "items": [[30201, 3]]})", kNoticeSeconds);

  game.tap("Btn_LuckCard");
  // The dialogue is read to its end on both pages before their pictures, so that the taps that
  // follow reach the page.
  readDialogue(game);
  tour.shot("lucky_tutorial_card");
  game.tap("Btn_LuckCard_Low");
  readDialogue(game);
  tour.shot("lucky_tutorial_draw");
}

}  // namespace

void tourShops(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  tourShop(tour, game);
  app->game_logic->ShowPage(TabId::main_page);
  tourCards(tour, game);
  // This has to stay last: it calls tour.start(), which destroys the driver that `game` refers to.
  tourCardTutorial(tour);
}

}  // namespace vaxo
