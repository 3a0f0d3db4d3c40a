/*
 * Shows family life from both sides: first a role without a family, who looks at the joining and
 * founding pages, then a leader, who opens each family page in turn. The role changes sides
 * through patches on the server, not by playing, and showFamilyTab makes the app show the new
 * state. Pages are closed one by one, since their buttons share names and the next tap needs the
 * family page in front.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_state.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

// Drops the cached family state before the page is opened, since otherwise the page could still
// show the family as it was before the patch.
void showFamilyTab(Driver& game) {
  FamilyState::current().cleanCache();
  game.tap(kHubTab);
  game.tap("Btn_Guild");
  game.wait(0.5);
}

void tourWithoutFamily(Tour& tour, Driver& game) {
  game.server().patchRole(app->player->name, R"({"fid":"","dcoin":5000})");
  showFamilyTab(game);
  game.waitFor("Panel_NoFamily");

  game.tap("Btn_Join");
  game.waitFor("Family_Rank");
  game.tap(Selector("Family_Rank").in("family_list_eachpage"));
  game.wait(0.3);
  tour.shot("family_join");
  game.tap(Selector("Btn_Back").in("family_join_page"));
  game.wait(0.3);

  game.tap("Btn_Create");
  game.type("Input_Name", "晨星之家");
  game.type("Input_Pin", "abc123");
  game.tap("Btn_Dark");
  game.wait(0.3);
  tour.shot("family_creat");
  // The form is filled in for the picture only and left through Btn_Back, so no family is founded.
  // The leader's family comes from the next patch.
  game.tap(Selector("Btn_Back").in("family_creat_page"));
  game.wait(0.3);
}

void tourAsLeader(Tour& tour, Driver& game) {
  // Family id, right and level go in together, so the page opens with the leader's buttons, such
  // as Btn_Expel, at once.
  game.server().patchRole(
      app->player->name,
      R"({"fid":"1","features":{"family":{"right":"kfamily_right_leader","level":3}}})");
  showFamilyTab(game);
  game.waitFor("Panel_HaveFamily");

  game.tap("Btn_Fairy");
  game.wait(0.3);
  tour.shot("family_fairy");
  // The page behind Btn_Fairy answers to the same name as the founding page, family_creat_page.
  game.tap(Selector("Btn_Back").in("family_creat_page"));
  game.wait(0.3);

  game.tap("Btn_Members");
  game.waitFor("Member_Name");
  game.tap(Selector("Member_Donate").in("family_player_eachpage"));
  game.wait(0.5);
  tour.shot("family_members");
  game.tap("Btn_Expel");
  game.wait(0.3);
  tour.shot("family_expel");
  // Expelling and the family notice both use family_notice_settingpage. Here it lies over
  // family_mine_page, so it is closed first.
  game.tap(Selector("Btn_Back").in("family_notice_settingpage"));
  game.wait(0.3);
  game.tap(Selector("Btn_Back").in("family_mine_page"));
  game.wait(0.3);

  game.tap("Btn_FamilyNotice");
  game.wait(0.3);
  tour.shot("family_notice");
  game.tap(Selector("Btn_Back").in("family_notice_settingpage"));
  game.wait(0.3);

  game.tap("Btn_FamilyShop");
  game.waitFor("Panel_Goods_1");
  tour.shot("family_shop");
  game.tap(Selector("Btn_Back").in("popularity_lucky_page"));
  game.wait(0.3);

  game.tap("Btn_FamilyRank");
  game.waitFor("Family_Rank");
  tour.shot("family_ranks");
  game.tap("Btn_VIP_Rank");
  game.wait(0.5);
  tour.shot("family_ranks_wealth");
  game.tap(Selector("Btn_Back").in("ranklist_page"));
  game.wait(0.3);

  game.tap("Btn_FamilySkill");
  game.waitFor("Skill_Name");
  tour.shot("family_skills");
  game.tap("Btn_Battle");
  game.wait(0.5);
  tour.shot("family_skills_battle");
  game.tap(Selector("Btn_Back").in("family_skill_panel"));
  game.wait(0.3);

  game.tap("Btn_Guard");
  game.wait(0.3);
  tour.shot("family_guard");
}

}  // namespace

void tourFamilyLife(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  // Set for the whole app before the first picture, to keep floating messages out of all of them.
  app->hideMsgStr = true;
  tourWithoutFamily(tour, game);
  tourAsLeader(tour, game);
}

}  // namespace vaxo
