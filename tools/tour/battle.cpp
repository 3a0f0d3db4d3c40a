/*
 * Pictures the battle page in two halves. tourBattle first follows a live fight, waiting for texts
 * on the screen to know when to take each picture, and also covers the hunt, the map information
 * and the hint to change maps. stageRareSteps then releases the live battle and feeds handmade
 * fight events straight to the BattleView, so that combined, group, skill and player fights appear
 * without waiting for luck. The staged half comes last because it takes over the page that the
 * live half watches.
 */
#include "app/controller/battle_logic.h"
#include "app/controller/battle_view.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/battle/battle_tags.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

/// Late enough in a step for its blow to have landed.
constexpr double kMidStep = 0.55;

// Builds a record with fixed health, 86400 of 128000 or 67.5 percent, so the bars are partly
// filled. A qzid of 0, the default, leaves QZID empty, as for the role, while the wolf carries
// 20216.
FighterRecord fighter(int side, int slot, std::string name, int qzid = 0) {
  return {.place = {side, slot},
          .name = std::move(name),
          .cur_hp = 86400,
          .tol_hp = 128000,
          .level = "128",
          .QZID = qzid > 0 ? std::optional(qzid) : std::nullopt};
}

/// The steps that chance would make the tour wait long for are acted out on the screen itself.
void stageRareSteps(Tour& tour, Driver& game) {
  // The staged steps share the view with the live battle, so that is let go and given time before
  // they begin.
  app->battle->releaseAll();
  game.wait(4);
  // Casting to a reference throws std::bad_cast if the page is of another type, so a wrong page
  // ends the tour here and not in a later call.
  auto& view = dynamic_cast<BattleView&>(*app->game_logic->page(TabId::battle_page));
  // Plays a step through the given BattleView method and pops its narration from the callback. The
  // callback holds its own copy of the step because the caller clears and refills the same
  // variable for the next scene.
  const auto act = [&](const FightScript& step, void (BattleView::*play)(FightStep, Callback)) {
    (view.*play)(step, [&view, step] { view.popInfo(narrate(step, FightType::NORMAL, app->qz)); });
    game.wait(kMidStep);
  };

  const auto role = fighter(kOwnSide, 0, "六个字的名字");
  const auto wolf = fighter(kOwnSide, 1, "小狼", 20216);
  const FighterRecord beasts[] = {fighter(kEnemySide, 0, "首领", 20020),
                                  fighter(kEnemySide, 1, "随从", 20005),
                                  fighter(kEnemySide, 2, "随从", 20012)};
  view.updateCountDown(0, FightType::NORMAL);
  view.updateBattleImage(FightType::NORMALBOSS);
  for (const auto& each : {role, wolf, beasts[0], beasts[1], beasts[2]}) view.updateObjUI(each);

  FightScript step;
  // Both records share round, target and damage and have follow set, which makes them one combined
  // attack by the role and the wolf.
  for (const auto& attacker : {role, wolf}) {
    step.push_back({.fe = EventKind::att,
                    .rou = 1,
                    .att = attacker,
                    .def = beasts[0],
                    .dam = 1234,
                    .follow = true});
  }
  act(step, &BattleView::playFollowAtt);
  tour.shot("battle_combined_attack");
  game.wait(2);

  step.clear();
  // One event for each beast, all from the role. step.empty() is evaluated before the push, so np
  // is true for the first beast and false for the other two.
  for (const auto& beast : beasts) {
    step.push_back({.fe = EventKind::att,
                    .rou = 2,
                    .att = role,
                    .def = beast,
                    .dam = 2368,
                    .np = step.empty(),
                    .mutil = true,
                    .wepn = Weapon::bow});
  }
  act(step, &BattleView::playMutilAtt);
  tour.shot("battle_group_attack");
  game.wait(2);

  view.playSkill(FightScript{
      {.fe = EventKind::skill, .rou = 3, .att = wolf, .def = wolf, .qzid = skill::kSuperWolf}});
  game.wait(2);
  // Turns the three group-attack events into skill events and keeps only their targets. The right
  // side is built in full before the assignment, so event.def is still the old target when it is
  // read, and fields not named here, such as mutil and wepn, fall back to their defaults.
  for (FightEvent& event : step) {
    event = {.fe = EventKind::skill,
             .rou = 4,
             .att = wolf,
             .def = event.def,
             .dam = 5120,
             .qzid = skill::kFire};
  }
  // playSkill is given no callback here, so the narration is popped directly instead of through
  // act.
  view.popInfo(narrate(step, FightType::NORMAL, app->qz));
  view.playSkill(step);
  view.playACure(role, 860);
  game.wait(kMidStep);
  tour.shot("battle_skill");
  game.wait(2);

  // The rival takes enemy slot 0, where the first beast stood, so battleFinish is called before he
  // is put on the view. His mount is borrowed from the role's own look.
  auto rival = fighter(kEnemySide, 0, "骑着坐骑的人");
  rival.raid = 903;
  rival.rein = 3;
  rival.rideQZID = app->player->getRoleLook().mount;
  rival.np = "0;5;5;0";
  view.battleFinish();
  view.setPkMode(true);
  view.updateBattleImage(FightType::PK);
  for (const auto& each : {wolf, rival, beasts[1]}) view.updateObjUI(each);
  // The empty callback means that no narration follows this blow.
  view.playAAttack({.fe = EventKind::cri, .att = rival, .def = role, .dam = 9876}, [] {});
  game.wait(kMidStep + 0.1);
  tour.shot("battle_pk");
}

}  // namespace

void tourBattle(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  game.tap(kBattleTab);
  game.waitForText("正在地图中搜寻敌人,还有 1 秒");
  tour.shot("battle_countdown");

  game.waitForText("造成伤害");
  // 0.55 - 0.4 leaves 0.15 seconds, since the text that was waited for already marks a point
  // within the step.
  game.wait(kMidStep - 0.4);
  tour.shot("battle_attack");

  game.tap(battle_tag::catchpet_btn);
  game.waitForText("一个黑影慢吞吞走进了草丛!");
  game.wait(0.4);
  tour.shot("battle_hunt_intro");
  game.waitFor("Hunting_Report");
  game.wait(3);
  tour.shot("battle_hunt_result");
  game.tap(Selector("Btn_Back").in("hunting_page"));

  game.tap(battle_tag::battleinfo_btn);
  game.wait(1);
  tour.shot("battle_map_info");
  game.tap(battle_tag::battleinfo_btn);

  game.tap(kHubTab);
  game.server().patchRole(app->player->name, R"({"level": 100, "reincarnation": 0})");
  // The patch goes to the server, and the app's own player follows later, so the tour polls the
  // player before it opens the battle tab for the hint.
  game.waitUntil([] { return app->player->reincarnation == 0; }, 120);
  game.wait(2.8);
  game.tap(kBattleTab);
  tour.shot("battle_change_map_hint");
  game.tap(kHubTab);
  game.tap(kBattleTab);

  stageRareSteps(tour, game);
}

}  // namespace vaxo
