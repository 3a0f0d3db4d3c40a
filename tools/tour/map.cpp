#include <algorithm>

#include "app/pages/battle/battle_tags.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr double kLongestFights = 300;

bool isNotice(const ScreenNode& node) {
  return node.name == "Notice" || node.image.value_or("").ends_with("msg_bg.png");
}

/// Notices and the results of fights float over every page for a while.
void shotInClearView(Tour& tour, Driver& game, const std::string& name) {
  game.wait(5.5);
  game.waitUntil([] { return std::ranges::none_of(readScreen(), isNotice); });
  tour.shot(name);
}

void fightBoss(Driver& game) {
  game.tap("Btn_Map_Boss");
  game.waitFor("Btn_Fight_Finsh", kLongestFights);
}

}  // namespace

/// The world map, and a boss fight that is lost and one that is won.
void tourMap(Tour& tour) {
  Driver& veteran = tour.start({.sample = "veteran"});
  enterGame(veteran);
  veteran.tap(kBattleTab);
  veteran.tap(battle_tag::changemap_btn);
  shotInClearView(tour, veteran, "map_world");
  veteran.tap("Btn_UnFight_Boss");
  shotInClearView(tour, veteran, "map_detail");
  veteran.tap("Btn_Back_to_HandBookPage");

  veteran.tap("Btn_Map_Island_Sky");
  veteran.tap(byText("雷霆之巅").in("map_item"));
  veteran.waitFor("MapStatus");
  fightBoss(veteran);
  shotInClearView(tour, veteran, "map_boss_won");
  // So strong a role would make the tour wait long for a defeat.
  routes::openBossFightReport({}, /*overLimit=*/true, [] {});
  veteran.tap("Btn_Fight_Finsh");
  shotInClearView(tour, veteran, "map_advice_veteran");

  Driver& novice = tour.start();
  startAsNewRole(novice, "六个字的名字");
  novice.server().grant("六个字的名字", 45006);
  novice.server().patchRole("六个字的名字", R"({"map": 1004})");
  novice.tap(kBattleTab);
  novice.waitForText("浮冰海湾", kLongestFights);
  novice.tap(battle_tag::changemap_btn);
  shotInClearView(tour, novice, "map_world_locked");
  fightBoss(novice);
  shotInClearView(tour, novice, "map_boss_lost");
  novice.tap("Btn_Fight_Finsh");
  shotInClearView(tour, novice, "map_advice");
}

}  // namespace vaxo
