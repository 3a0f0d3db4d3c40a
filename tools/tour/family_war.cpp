#include "app/my_app.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr auto kVeteran = "逐风旅人";
/// Long enough for the notices of the fights to have faded.
constexpr double kSettle = 6;

void showFamily(Driver& game) {
  game.skipTime(11);
  game.tap(kHubTab);
  game.tap("Btn_Guild");
  game.waitFor("Panel_HaveFamily");
}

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
  game.waitFor(Selector("Btn_Take").in("Goods_01"));
  tour.shot("family_warehouse_member");
  game.tap("Btn_Back");
}

}  // namespace

void tourFamilyWar(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  app->hideMsgStr = true;
  tourWelfare(tour, game);
  tourWarehouse(tour, game);
}

}  // namespace vaxo
