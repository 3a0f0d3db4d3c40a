/*
 * Pictures the shared side of a family: welfare maps, warehouse, manors and the fights between
 * families. Every stop opens the family page anew through showFamily, and rankAs changes the
 * role's right on the server beforehand where the pictures depend on it. The stops hand state on
 * to each other: the warehouse ends with a plain member, the manors restore the leader, and the
 * fights rely on that right. Moving the clock by hours is left to the last stop.
 */
#include "app/my_app.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr auto kVeteran = "逐风旅人";
/// Long enough for the notices of the fights to have faded.
constexpr double kSettle = 6;

// Moves the game's clock on a little and goes by way of the hub tab, so the page is opened afresh
// after a change of right. The role must have a family, or Panel_HaveFamily never comes.
void showFamily(Driver& game) {
  game.skipTime(11);
  game.tap(kHubTab);
  game.tap("Btn_Guild");
  game.waitFor("Panel_HaveFamily");
}

// For "kfamily_right_member" the patch reads {"features": {"family": {"right":
// "kfamily_right_member", "level": 4}}}. The right is pasted in unescaped, so it must hold no
// quotes.
void rankAs(Driver& game, const std::string& right) {
  game.server().patchRole(kVeteran,
                          R"({"features": {"family": {"right": ")" + right + R"(", "level": 4}}})");
}

void tourWelfare(Tour& tour, Driver& game) {
  showFamily(game);
  game.tap("Btn_WelfareMap");
  game.waitFor("Panel_Map_01");
  game.tap("Btn_Map_02");
  game.wait(kSettle);
  tour.shot("family_welfare_maps");
  game.tap("Btn_Back");
}

void tourWarehouse(Tour& tour, Driver& game) {
  rankAs(game, "kfamily_right_leader");
  showFamily(game);
  game.tap("Btn_Warehouse");
  game.waitFor("Goods_01");
  game.wait(kSettle);
  tour.shot("family_warehouse_leader");
  game.tap("Btn_Back");

  rankAs(game, "kfamily_right_member");
  showFamily(game);
  game.tap("Btn_Warehouse");
  // Waits for the button inside the row and not just for the row, so the picture shows what a
  // member can do with the goods.
  game.waitFor(Selector("Btn_Take").in("Goods_01"));
  tour.shot("family_warehouse_member");
  game.tap("Btn_Back");
}

// Expects the pet list to be opening. Waiting for a first name also ensures that front() has an
// element to return.
void pickFirstPet(Driver& game) {
  game.waitFor(Selector("Pet_Name").in("Pet_List"));
  game.tapAt(game.findAll(Selector("Pet_Name").in("Pet_List")).front().rect.center());
  game.wait(0.5);
}

void tourManors(Tour& tour, Driver& game) {
  rankAs(game, "kfamily_right_leader");
  showFamily(game);
  game.tap("Btn_Manor");
  game.waitFor("Manor_Row_04");
  game.tap(Selector("Manor_Family").in("Manor_Row_03"));
  game.wait(kSettle);
  tour.shot("family_manors");

  game.tap("Btn_Setting");
  game.waitFor(Selector("Btn_Pet").in("Panel_Pet_01"));
  game.tap(Selector("Btn_Pet").in("Panel_Pet_01"));
  pickFirstPet(game);
  game.tap(Selector("Btn_Pet").in("Panel_Pet_04"));
  pickFirstPet(game);
  game.wait(kSettle);
  tour.shot("family_battle_setting_guard");
  game.tap(Selector("Btn_Back").in("family_battle_setting"));
  game.tap("Btn_Back");
}

void tourFights(Tour& tour, Driver& game) {
  showFamily(game);
  game.tap("Btn_FamilyFight");
  game.waitFor(Selector("Group_Index").in("Pvp_Group_02"));
  game.wait(kSettle);
  tour.shot("family_fights_groups");

  game.tap("Btn_Setting");
  game.waitFor(Selector("Btn_Pet").in("Panel_Pet_06"));
  tour.shot("family_battle_setting");
  game.tap(Selector("Btn_Back").in("family_battle_setting"));

  // The first round is fought at 17:00.
  game.tap("Btn_Back");
  // Eight hours carry the clock past the first round if it reads 09:00 or later: 09:00 + 8 h =
  // 17:00. The page was closed beforehand and is opened again afterwards, so it shows the fights
  // as fought.
  game.skipTime(8 * 3600);
  game.wait(4);
  showFamily(game);
  game.tap("Btn_FamilyFight");
  game.waitFor(Selector("Btn_Report").in("Pvp_Group_01"));
  game.wait(kSettle);
  tour.shot("family_fights_fought");
  game.tap(Selector("Btn_Report").in("Pvp_Group_01"));
  game.waitFor("Win_Name");
  tour.shot("family_fight_report");
  game.tap(Selector("Btn_Back").in("family_battlereport"));
  game.tap("Btn_Back");
}

}  // namespace

void tourFamilyWar(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  app->hideMsgStr = true;
  tourWelfare(tour, game);
  tourWarehouse(tour, game);
  tourManors(tour, game);
  tourFights(tour, game);
}

}  // namespace vaxo
