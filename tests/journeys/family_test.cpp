/*
 * Checks when the family tab shows the record it has and when it fetches another, and what a role
 * without a family may open. The role is moved between families on the server only, so the name on
 * screen tells whether the client has asked again. Time is skipped in steps around the age at
 * which show fetches anew.
 */
#include "app/controller/game_logic.h"
#include "app/pages/family/family_state.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

class FamilyTab : public VeteranJourney {
 protected:
  void show() {
    game.tap(kHubTab);
    game.tap("Btn_Guild");
    game.wait(0.1);
  }

  void moveTo(const std::string& fid) {
    game.server().patchRole(kVeteran, R"({"fid":")" + fid + R"("})");
  }
};

TEST_F(FamilyTab, ShowsTheHeaderAndFetchesItAgainOnlyWhenItIsOld) {
  show();
  EXPECT_FALSE(game.has("Panel_NoFamily"));
  EXPECT_EQ(game.textOf("Family_Name"), "星火部落");
  EXPECT_EQ(game.textOf("Family_Manor"), "火之庄园家族");
  EXPECT_EQ(game.textOf("Family_Level"), "8级");
  EXPECT_EQ(game.textOf("Family_Exp_zebtxwd"), "76800/128000");
  EXPECT_EQ(game.get("Bar_FamilyExp").percent, 60);

  moveTo("6");
  // Nine seconds after the fetch the old family is still shown; two more make eleven, and show
  // fetches the new one.
  game.skipTime(9);
  show();
  EXPECT_EQ(game.textOf("Family_Name"), "星火部落");
  game.skipTime(2);
  show();
  EXPECT_EQ(game.textOf("Family_Manor"), "尚未占领庄园");
  EXPECT_THAT(*game.get("Btn_Fairy").image, testing::EndsWith("Family_Type_Dark.png"));

  moveTo("3");
  // Three seconds would be too few for show, but refreshCurrentPage fetches already.
  game.skipTime(3);
  app->game_logic->refreshCurrentPage();
  game.wait(0.1);
  EXPECT_EQ(game.textOf("Family_Name"), "碧海渔歌");
}

TEST_F(FamilyTab, TurnsToTheInvitationOnceTheRoleHasLeftAndKeepsOutsidersOut) {
  show();
  moveTo("");
  // Without this the record just fetched could still count as fresh.
  FamilyState::current().cleanCache();
  app->game_logic->refreshCurrentPage();
  game.wait(0.1);
  EXPECT_TRUE(game.has("Btn_Join"));
  EXPECT_FALSE(game.has("Panel_HaveFamily"));
  EXPECT_FALSE(game.has("Panel_FamilyExp"));

  const Selector refusal = byText("你还没有加入家族哦!");
  for (const char* button :
       {"Btn_FamilyShop", "Btn_Members", "Btn_FamilyNotice", "Btn_Manor", "Btn_FamilyFight",
        "Btn_FamilySkill", "Btn_Guard", "Btn_Warehouse", "Btn_WelfareMap"}) {
    game.tap(button);
    EXPECT_TRUE(game.has(refusal)) << button;
    game.waitUntil([&] { return !game.has(refusal); });
  }
  game.tap("Btn_FamilyRank");
  EXPECT_FALSE(game.has(refusal));
}

}  // namespace
}  // namespace vaxo
