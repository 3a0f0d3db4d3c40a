/*
 * Plays a veteran through the ways a role grows: resetting its element and talent points, renaming
 * itself or a pet, gathering magatama, and rebirth after the fight with the king. The tests set up
 * the role on the server, tap through the pages, and compare labels with the client's player and
 * the prices charged. Fights go on in the background and refresh the role, so several steps wait
 * for one to end. Rebirth has a fixed order: start, cut-scene, king's fight, then completion.
 */
#include <fmt/core.h>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

// The message box and the rename dialog can be open together and both have a Btn_Confirm, so each
// selector names its page.
const Selector kBoxConfirm = Selector("Btn_Confirm").in("msg_box");
const Selector kNameConfirm = Selector("Btn_Confirm").in("changename_page");

/// The veteran has been reborn once, and the second spirit king waits for it.
class GrowthJourney : public VeteranJourney {
 protected:
  std::string text(const std::string& name) const { return game.textOf(name); }

  // A failed ASSERT here, as in the other helpers, leaves only the helper. The test itself runs
  // on, and its next steps may then fail as well.
  void openResetPage() {
    game.tap(kEquipmentTab);
    tap("resetPlayerInfo");
    ASSERT_TRUE(game.has("reset_page"));
  }

  /// Types a name into the rename dialog and confirms it and the price.
  void submitName(const std::string& name) {
    game.type("Input_Name", name);
    tap(kNameConfirm);
    tap(kBoxConfirm);
  }

  void openRebirthTab() {
    game.tap(kHubTab);
    tap("Btn_Transmigration");
    ASSERT_EQ(app->game_logic->getLastPage(), TabId::Transmigration_page);
  }

  /// From the tab, through the start cut-scene and the king's fight, to the button that completes
  /// the rebirth.
  void beatTheKing() {
    // A fight refused while the session starts would drop the queued one, as after any refusal.
    awaitEndOfFight();
    openRebirthTab();
    tap("Btn_Start");
    // The 15 fits 150 points at 10.60%, the rate for 60 magatama: 15.9 with the fraction dropped.
    ASSERT_TRUE(game.shows("[体力继承]->15"));
    tap(kBoxConfirm);
    ASSERT_TRUE(game.has("trans_animation_page"));
    game.waitUntil([this] { return !game.has("trans_animation_page"); });
    EXPECT_EQ(app->game_logic->getLastPage(), TabId::battle_page);
    // The end of the cut-scene only queues the king. The running fight has to finish first, hence
    // the long wait for curfight below.
    EXPECT_EQ(app->battle->nextfight(), FightType::TRANSBOSS);

    game.waitUntil([] { return app->battle->curfight() == FightType::TRANSBOSS; }, kLongestFight);
    // While the king's fight is played, the road can't be started again.
    openRebirthTab();
    // The box still opens during the king's fight; the refusal comes after its confirmation.
    tap("Btn_Start");
    tap(kBoxConfirm);
    EXPECT_TRUE(game.shows("你正在挑战转生首领，请稍候！"));
    EXPECT_FALSE(game.has("trans_animation_page"));
    game.waitFor("Btn_Done", kLongestFight);
    // With this mark set the fight needn't be won again: a later start from the tab completes the
    // rebirth directly.
    ASSERT_EQ(app->player->reinmark1, 1);
  }
};

TEST_F(GrowthJourney, TheElementAndTheTalentPointsAreResetForRisingPrices) {
  // The element's price fits 2000 times one more than the resets so far: 8000 after three, 10000
  // after four, and 2000 in the next test. The 50000 diamonds less 8000 leave the 42000 checked
  // below.
  changeRole(game, R"({"npreset": 3, "attrreset": 4, "dcoin": 50000})");
  openResetPage();
  EXPECT_EQ(text("Label_NpReset"), "3次");
  EXPECT_EQ(text("Label_NpPrice"), "x8000");
  EXPECT_EQ(text("Label_AttrPrice"), "x5000");
  EXPECT_EQ(text("Label_Vit"), "150");
  // The current element isn't offered as a target. After the change to water the missing button
  // moves from npof to npoo.
  EXPECT_FALSE(game.has("Btn_npof"));
  EXPECT_TRUE(game.has("Btn_npoe") && game.has("Btn_npoo") && game.has("Btn_npow"));

  tap("Btn_npoo");
  EXPECT_TRUE(game.shows("你确定花费 钻石x8000 重置角色的属性吗?\n(火属性精灵->水属性精灵)"));
  EXPECT_TRUE(game.shows("(剩余钻石:50000)"));
  tap(kBoxConfirm);
  game.waitForText("你已经切换为水属性精灵");
  settle();
  EXPECT_EQ(app->player->npoo, 10);
  EXPECT_EQ(app->player->dcoin, 42000);
  EXPECT_EQ(text("Label_NpPrice"), "x10000");
  EXPECT_FALSE(game.has("Btn_npoo"));
  EXPECT_TRUE(game.has("Btn_npof"));

  // A fight ends while the dialog is open; the server's count of points is the one given back.
  game.server().patchRole(kVeteran, R"({"basevit": 200})");
  awaitEndOfFight();
  EXPECT_TRUE(game.has("reset_page"));

  const int freePoints = app->player->skillpoints;
  tap("Btn_ResetAttr");
  EXPECT_TRUE(game.shows("你确定花费 钻石x5000 重置角色的天赋点吗?"));
  tap(kBoxConfirm);
  game.waitForText("重置天赋点成功!!!");
  settle();
  // All four talents flow back into the free points, with the patched 200 in place of 150.
  EXPECT_EQ(app->player->skillpoints, freePoints + 200 + 300 + 100 + 150);
  EXPECT_EQ(text("Label_Vit"), "0");
  EXPECT_EQ(text("Label_AttrReset"), "5次");

  // With nothing left to give back, the refusal comes before any price box, so no diamonds can be
  // spent for nothing.
  tap("Btn_ResetAttr");
  EXPECT_TRUE(game.shows("你还没加点哦~"));
  EXPECT_FALSE(game.has("msg_box"));
}

TEST_F(GrowthJourney, AResetThatTheServerRefusesChangesNothing) {
  // One diamond short of the 2000 asked. The client still lets the player confirm, and the
  // server's refusal must leave element and price as they were.
  changeRole(game, R"({"dcoin": 1999})");
  openResetPage();
  tap("Btn_npoe");
  tap(kBoxConfirm);
  game.waitForText("钻石不足");
  EXPECT_EQ(app->player->npof, 10);
  EXPECT_EQ(text("Label_NpPrice"), "x2000");
}

TEST_F(GrowthJourney, TheRoleIsRenamedOnceItsNameIsFit) {
  openResetPage();
  tap("Btn_Rename");
  EXPECT_EQ(text("Label_Title"), "更改昵称");
  EXPECT_EQ(text("Label_OldName"), kVeteran);
  EXPECT_EQ(text("Label_Currency"), "x5W");

  const std::pair<std::string, std::string> refusals[] = {
      {"", "角色名不能空,请重新输入"},
      {"一二三四五六七", "角色名字长度为 1~6"},
      {"阿 三", "角色名字不能包含空格"},
      {"官方阿三", "角色名字包含敏感词汇"},
  };
  // The rounds share one dialog. Each refusal has to leave it open, or the next name would have no
  // input to go into.
  for (const auto& [name, notice] : refusals) {
    submitName(name);
    EXPECT_TRUE(game.shows(notice)) << name;
    EXPECT_TRUE(game.has("changename_page")) << name;
  }

  // The dialog closes at once; the server's refusal comes after it.
  game.server().patchRole(kVeteran, R"({"dcoin": 999})");
  submitName("阿三");
  EXPECT_FALSE(game.has("changename_page"));
  game.waitForText("修改昵称失败");
  EXPECT_EQ(app->player->name, kVeteran);

  game.server().patchRole(kVeteran, R"({"dcoin": 1000})");
  tap("Btn_Rename");
  submitName("阿三");
  game.waitForText("恭喜你昵称修改成功");
  EXPECT_EQ(app->player->name, "阿三");
  EXPECT_EQ(text("Label_Name"), "阿三");
  // A finished fight brings the role from the server again, which would undo a name changed only
  // in the client.
  awaitEndOfFight();
  EXPECT_EQ(app->player->name, "阿三");
  EXPECT_EQ(app->player->dcoin, 0);
}

TEST_F(GrowthJourney, APetIsRenamedForStoneCoins) {
  changeRole(game, R"({"scoin": 9999})");
  game.tap(kPetTab);
  tap(byText("玛蕾菲雅"));
  tap("Btn_Rename");
  EXPECT_EQ(text("Label_Title"), "宠物改名");
  EXPECT_EQ(text("Label_OldName"), "玛蕾菲雅");
  // The label shows what the player owns, not the price. The 9999 coins are one short of the 10000
  // charged.
  EXPECT_EQ(text("Label_Currency"), "x9999");

  submitName("小白");
  EXPECT_TRUE(game.shows("你的石币不足以进行宠物改名,快去商城购买吧!"));
  // submitName has already confirmed the price box. This tap answers a second box about the
  // shortage and leads to the shop, closing the rename dialog and the pet's page.
  tap(kBoxConfirm);
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::shop_page);
  EXPECT_FALSE(game.has("changename_page"));
  EXPECT_FALSE(game.has("pet_info_detail"));

  changeRole(game, R"({"scoin": 30000})");
  game.tap(kPetTab);
  tap(byText("玛蕾菲雅"));
  tap("Btn_Rename");
  submitName("小 白");
  EXPECT_TRUE(game.shows("宠物名字不能包含空格"));

  // Another request is under way: the dialog says so, and sends nothing.
  game.hold();
  // The purchase serves only to keep the network busy while its answer is held. The rename is
  // dropped and its dialog closes, so it must be opened again after the release.
  app->player->buyMagas({});
  submitName("小白");
  EXPECT_TRUE(game.shows("正在连接网络请稍候..."));
  EXPECT_FALSE(game.has("changename_page"));
  game.release();
  settle();

  tap("Btn_Rename");
  submitName("小白");
  game.waitForText("恭喜你昵称修改成功");
  settle();
  EXPECT_TRUE(game.has(byText("小白").in("pet_info_detail")));
  EXPECT_EQ(app->player->scoin, 30000 - 10000);
}

TEST_F(GrowthJourney, TheTabPreviewsWhatEachKindOfMagatamaKeeps) {
  // The role holds 60 of this kind, and 90 more make 150. The rates fit 10% plus 0.01% for each
  // one: 150 give 11.50%, so 1000 points keep 115, while 125 points at 10.60% make 13.25 and show
  // as 13.
  game.server().grant(kVeteran, 30176, 90);
  changeRole(game, R"({"basevit": 1000, "basesta": 125, "basestr": 0})");
  openRebirthTab();
  EXPECT_EQ(text("Label_Count1"), "x150");
  EXPECT_EQ(text("Label_Rate1"), "11.50%");
  EXPECT_EQ(text("Label_Kept_vit"), "115");
  EXPECT_EQ(text("Label_Rate2"), "10.60%");
  EXPECT_EQ(text("Label_Kept_sta"), "13");
  EXPECT_EQ(text("Label_Kept_str"), "0");

  // One level below the limit blocks both the rebirth and the hunt. Later the level is high
  // enough, but five rebirths are the end, and no box opens.
  changeRole(game, R"({"level": 119})");
  tap("Btn_Start");
  EXPECT_TRUE(game.shows("请先升到120级后再来踏上转生之路!!!"));
  tap("Btn_FindMagatama");
  EXPECT_TRUE(game.shows("请先升到120级后再来寻找勾玉!!!"));
  changeRole(game, R"({"level": 130, "reincarnation": 5})");
  tap("Btn_Start");
  EXPECT_TRUE(game.shows("你已经5转了！！！"));
  EXPECT_FALSE(game.has("msg_box"));
}

TEST_F(GrowthJourney, MagatamaAreBoughtOrHunted) {
  openRebirthTab();
  tap("Btn_FindMagatama");
  ASSERT_TRUE(game.has("transmigration_token_page"));
  EXPECT_EQ(text("Label_Tip"), "勾玉地图胜利后会有机率掉落1~2个勾玉");
  EXPECT_EQ(game.textOf("Btn_Map2001"), "星落秘境");

  // One diamond below the price of 50, so the purchase must leave the balance untouched.
  changeRole(game, R"({"dcoin": 49})");
  tap("Btn_Buy");
  EXPECT_EQ(app->player->dcoin, 49);
  changeRole(game, R"({"dcoin": 50})");
  tap("Btn_Buy");
  game.waitForText("成功购买[");
  settle();
  EXPECT_EQ(app->player->dcoin, 0);
  // The kind that is bought isn't fixed. Each kind starts at 60, so the test counts how many
  // labels read x70 and expects exactly one.
  int bought = 0;
  for (const int number : {1, 2, 3, 4}) {
    bought += text(fmt::format("Label_Token{}", number)) == "x70";
  }
  EXPECT_EQ(bought, 1);

  tap("Btn_Map2003");
  game.waitForText("到达了[远古龙谷]区域");
  EXPECT_EQ(app->player->map, 2003);
  tap("Btn_Map2003");
  EXPECT_TRUE(game.shows("你已经在这张地图里面了"));

  // A fight ends on the new map while the page is open, and the tab below it counts the same.
  awaitEndOfFight();
  tap("Btn_Close");
  // The fight may have dropped magatama, so no fixed number can be expected. The labels are
  // compared with the client's own counts, for ids 30176 to 30179.
  for (const int number : {1, 2, 3, 4}) {
    EXPECT_EQ(text(fmt::format("Label_Count{}", number)),
              fmt::format("x{}", app->player->getProertyNumByQZID(30175 + number)));
  }
}

TEST_F(GrowthJourney, TheKingIsBeatenAndTheRoleBeginsANewLife) {
  beatTheKing();
  // Read before the completion, since the counter goes up while the level falls back to 1.
  const int rebirths = app->player->reincarnation;
  tap("Btn_Done");
  game.waitUntil([this] { return !game.has("trans_animation_page"); }, 10);
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::main_page);
  game.waitForText("你已经完成转生仪式", 3);
  game.waitForText("\"继续前进吧,我的勇士\"", 6);
  EXPECT_EQ(app->player->reincarnation, rebirths + 1);
  EXPECT_EQ(app->player->level, 1);
  EXPECT_EQ(app->player->skillpoints, 50);
}

TEST_F(GrowthJourney, ARefusedRebirthIsCompletedFromTheTab) {
  beatTheKing();
  // The level drops on the server after the king is beaten, so completion is refused. The button
  // stays, and the page can be closed without losing the victory.
  game.server().patchRole(kVeteran, R"({"level": 119})");
  tap("Btn_Done");
  EXPECT_TRUE(game.shows("请先升到120级后再来踏上转生之路!!!"));
  EXPECT_TRUE(game.has("Btn_Done"));
  tap("Btn_Close");
  EXPECT_FALSE(game.has("trans_animation_page"));

  changeRole(game, R"({"level": 121})");
  openRebirthTab();
  tap("Btn_Start");
  tap(kBoxConfirm);
  // No cut-scene and no second fight this time: the confirmed start leads straight to the rebirth,
  // from one to two.
  game.waitForText("转生成功!");
  settle();
  EXPECT_FALSE(game.has("trans_animation_page"));
  EXPECT_EQ(app->player->reincarnation, 2);
  EXPECT_EQ(app->player->level, 1);
}

}  // namespace
}  // namespace vaxo
