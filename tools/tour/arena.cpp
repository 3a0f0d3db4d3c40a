/*
 * Drives the arena, the rank lists, the hundred-floor challenge and the arena's guide for a
 * veteran role, taking a named picture at each stop. Each visit first patches the role with
 * changeRole into the state its screens need, then taps its way through. tourArena runs the visits
 * in a fixed order on one game and taps the hub tab after each, so the next one starts from there.
 */
#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "driver/roads.h"
#include "engine/store/settings.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr double kNoticeSeconds = 6;

void tapAndWait(Driver& game, const Selector& target) {
  game.tap(target);
  game.wait(0.2);
}

void visitArena(Tour& tour, Driver& game) {
  // Doubled braces are fmt's escape for single ones. With pet id "7" and the clock at 1000 the
  // text becomes {"onpvpfightpet2": "", "pets": {"7": {"weak": 1000}}}.
  changeRole(game, fmt::format(R"({{"onpvpfightpet2": "", "pets": {{"{}": {{"weak": {}}}}}}})",
                               app->player->onpvpfightpet1, Clock::current().nowMs()));
  tapAndWait(game, "Btn_PVP");
  game.wait(kNoticeSeconds);
  tour.shot("arena");
  game.tap("Btn_PVP_Intro");
  tour.shot("arena_rules");
  game.tap("Btn_Confirm");

  game.tap("Btn_ChangePet");
  game.wait(1.1);
  tour.shot("arena_pets");
  tapAndWait(game, "Btn_ChoisePet");
  // front() needs a match, so the role must still own a pet that the list shows.
  game.tapAt(game.findAll("pet_bag_item").front().rect.center());
  tour.shot("arena_pet_chosen");
  game.tap("Btn_Back_to_PetPage");
}

void visitTower(Tour& tour, Driver& game) {
  changeRole(game, R"({"dayfloor": 37, "weekfloor": 99})");
  tapAndWait(game, "Btn_100P_Challenge");
  tour.shot("hundred");
  tapAndWait(game, "Btn_Start_100P_Challenge_Gift");
  tour.shot("hundred_gift");
  game.tap("Btn_Back");

  // At a low level and without its pets, the role is no match for the last keeper.
  changeRole(game, R"({"dayfloor": 99, "level": 20, "basevit": 0, "basestr": 0, "basesta": 0,
                      "onfightpet1": "", "onfightpet2": "", "onridepet": ""})");
  game.tap("Btn_Start_100P_Challenge");
  game.tap("Btn_Confirm");
  game.tap(kHubTab);
  game.tap("Btn_100P_Challenge");
  game.waitFor("Panel_Relive", 300);
  game.wait(kNoticeSeconds);
  tour.shot("hundred_fallen");
}

void visitTutorial(Tour& tour, Driver& game) {
  changeRole(game, R"({"level": 20, "reincarnation": 0, "onpvpfightpet1": ""})");
  // Has to be cleared before Btn_PVP is tapped, or the guide that Btn_SkipGuide closes may not
  // come up.
  Settings::current().setBool(accountKey("PKTEACH"), false);
  tapAndWait(game, "Btn_PVP");
  game.wait(kNoticeSeconds);
  tour.shot("arena_tutorial");
  game.tap("Btn_SkipGuide");
  game.tap("Btn_ChangePet");
  tour.shot("arena_pets_none");
  game.tap("Btn_Back_to_PetPage");
}

void visitLeaderboards(Tour& tour, Driver& game) {
  changeRole(game, R"({"vip": 13})");
  tapAndWait(game, "Btn_Rank");
  tour.shot("ranks_arena");
  tapAndWait(game, "Btn_VIP_Rank");
  tour.shot("ranks_vip");
  game.tap("Btn_Back");
}

}  // namespace

void tourArena(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  // visitArena reads onpvpfightpet1, which visitTutorial blanks, so it must run earlier.
  // visitTower likewise leaves the role weak, at level 20.
  for (const auto visit : {visitArena, visitLeaderboards, visitTower, visitTutorial}) {
    visit(tour, game);
    game.tap(kHubTab);
  }
}

}  // namespace vaxo
