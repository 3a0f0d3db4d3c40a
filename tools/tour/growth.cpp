/*
 * Covers the pages on which a role or pet is reset, renamed or reborn, and the pet handbook.
 * tourResets opens each question and backs out, so the role stays as it was for the stops after
 * it. tourRebirth goes through with the rebirth, fight included, and patches the role's level on
 * the way, so tourGrowth runs it last.
 */
#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr double kNoticeSeconds = 6;
constexpr double kLongestFight = 180;
const std::string kRole = "逐风旅人";
const Selector kBoxCancel = Selector("Btn_Cancel").in("msg_box");

void tourResets(Tour& tour, Driver& game) {
  game.tap(kEquipmentTab);
  game.tap("resetPlayerInfo");
  game.wait(0.3);
  tour.shot("growth_reset");
  game.tap("Btn_npoo");
  tour.shot("growth_reset_question");
  // Cancelling keeps the role's points as they are, and the new name typed below is likewise
  // dropped by closing the page.
  game.tap(kBoxCancel);
  game.tap("Btn_Rename");
  game.type("Input_Name", "晨星");
  tour.shot("growth_rename_role");
  game.tap(Selector("Btn_Close").in("changename_page"));
  game.tap(Selector("Btn_Back").in("reset_page"));

  game.tap(kPetTab);
  // Notices still floating over the pet tab could cover the pet that is tapped next.
  game.wait(kNoticeSeconds);
  game.tap(byText("玛蕾菲雅"));
  game.wait(0.3);
  game.tap("Btn_Rename");
  tour.shot("growth_rename_pet");
  game.tap(Selector("Btn_Close").in("changename_page"));
  game.tap(Selector("Btn_Back").in("pet_info_detail"));
}

void tourRebirth(Tour& tour, Driver& game) {
  game.tap(kHubTab);
  game.tap("Btn_Transmigration");
  game.wait(0.3);
  tour.shot("growth_rebirth");
  game.tap("Btn_FindMagatama");
  game.wait(0.3);
  tour.shot("growth_magatama");
  game.tap(Selector("Btn_Q").in("transmigration_token_page"));
  tour.shot("growth_magatama_help");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.tap(Selector("Btn_Close").in("transmigration_token_page"));

  game.tap("Btn_Start");
  tour.shot("growth_rebirth_question");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.wait(1.4, true);
  tour.shot("growth_rebirth_start");
  // The fight brings up a page of the same name. Unless this first one is gone, the waitFor below
  // would find it at once and the fight's picture would show the wrong scene.
  game.waitUntil([&game] { return !game.has("trans_animation_page"); });

  // The queued fight against the spirit king, which the veteran wins.
  game.waitFor("trans_animation_page", kLongestFight);
  game.wait(1.1, true);
  tour.shot("growth_rebirth_fight");
  game.waitFor("Btn_Done");
  tour.shot("growth_rebirth_done");
  // Shows the refusal first: at level 119 Btn_Done does not complete the rebirth. The patch to 140
  // further down lets the same button go through.
  game.server().patchRole(kRole, R"({"level": 119})");
  game.tap("Btn_Done");
  game.wait(0.2);
  tour.shot("growth_rebirth_refused");
  game.server().patchRole(kRole, R"({"level": 140})");
  game.tap("Btn_Done");
  game.wait(0.8, true);
  tour.shot("growth_rebirth_win");
  game.waitUntil([&game] { return !game.has("trans_animation_page"); });
}

void tourHandBook(Tour& tour, Driver& game) {
  // Opens the pet bag directly through the game logic instead of by taps.
  app->game_logic->ShowPage(TabId::pet_bag_page);
  game.tap("Pet_HandBook");
  game.wait(0.3);
  tour.shot("growth_handbook");
  // The search is kept to the grid, as the same name may stand elsewhere on the screen.
  game.tap(byText("绒绒兔").in("pet_grid"));
  game.wait(0.3);
  tour.shot("growth_handbook_detail");
  game.tap("Btn_Skill1");
  tour.shot("growth_handbook_skill");
  game.tap(Selector("Btn_Back").in("iteminfo_each_page"));
  game.tap(Selector("Btn_Back").in("pet_handbook_detail"));
  game.tap("Btn_Ridings");
  game.wait(0.3);
  tour.shot("growth_handbook_ridings");

  // The exchange page is opened by its route while the handbook is still up. tourRebirth later
  // leaves by the hub tab.
  routes::openPetPiecesExchange();
  game.wait(0.3);
  tour.shot("growth_pet_pieces");
  game.tap(Selector("Btn_Back").in("petpiece_exchange_page"));
}

}  // namespace

void tourGrowth(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  tourResets(tour, game);
  tourHandBook(tour, game);
  tourRebirth(tour, game);
}

}  // namespace vaxo
