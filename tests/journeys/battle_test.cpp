/*
 * Plays fights and hunts on the battle page and checks what the player sees and hears. The
 * BattleScreen tests give the server's answers themselves and move through a fight by kStep, while
 * the Battle tests patch a veteran role and let the game's own server decide. Sounds are read from
 * the shared CallRecord, and reading empties it, so a test that listens reads it once beforehand
 * to start afresh.
 */
#include "app/controller/battle_view.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/pages/battle/battle_tags.h"
#include "engine/animation/armature.h"
#include "engine/core/call_record.h"
#include "engine/scene/stage.h"
#include "journeys/role_fetch.h"
#include "layout_loader/find_node.h"
#include "support/scripted_battle.h"

namespace vaxo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kPetFigure = 11917;
constexpr int kPetBuff = 88613;
constexpr int kRoleLevel = 786;
constexpr int kMonsterHp = 827;
constexpr int kRivalName = 18526;

const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");
const Selector kCloseHunt = Selector("Btn_Back").in("hunting_page");

class BattleScreen : public ScriptedBattle {
 protected:
  // Needs the battle page in the running scene with a pet on show: the first child of the tagged
  // node must be an Armature, or the cast throws std::bad_cast.
  static std::string petFigureName() {
    const Node& box = *findNodeByTag(runningScene(), kPetFigure);
    return dynamic_cast<const Armature&>(*box.children().at(0)).armatureName();
  }

  // Returns the arguments of the calls recorded since the record was last taken. The result is
  // discarded where just a fresh start is wanted.
  static std::string soundsPlayed() {
    std::string sounds;
    for (const auto& call : CallRecord::current().take()) sounds += call.argsJson();
    return sounds;
  }
};

TEST_F(BattleScreen, AWolfKeepsItsSuperFormUntilItAttacksAfterTheBuff) {
  const auto bite = [&](const char* round) {
    // wolf and boar come without their closing brace so that fields can be added. The boar gets
    // cur_hp 1 and tol_hp 10, shown later as 1/10.
    return R"({"fe":"cri","np":1,"dam":9,"rou":)" + std::string(round) + R"(,"att":)" + wolf +
           R"(},"def":)" + boar + R"(,"cur_hp":1,"tol_hp":10}})";
  };
  peer.answer("/battle", fightOf(R"({"fe":"skill","qzid":"50036","rou":1,"att":)" + wolf +
                                 R"(},"def":)" + wolf + "}}," + bite("3") + "," + bite("4")));
  secondsUntil("/battle");
  const std::string normalForm = petFigureName();
  const Rect page = game.get(battle_tag::up_node).rect;

  // The opening and the skill take two steps, so this is half a second into the first bite: its
  // damage is out while the super form and the buff remain.
  game.wait(2 * kStep + 0.5);
  EXPECT_EQ(petFigureName(), "Pet_Superwolf");
  EXPECT_TRUE(game.has(kPetBuff));
  EXPECT_TRUE(game.has(byText("-9\n暴击克制")));
  EXPECT_EQ(game.textOf(kMonsterHp), "1/10");
  EXPECT_NE(game.get(battle_tag::up_node).rect, page) << "a critical hit shakes the page";

  game.wait(kStep + 0.5);
  EXPECT_EQ(petFigureName(), normalForm);
  EXPECT_FALSE(game.has(kPetBuff));
  EXPECT_EQ(game.get(battle_tag::up_node).rect, page);
}

TEST_F(BattleScreen, BehindAnotherTabAFightIsSilentButGoesOn) {
  peer.answer("/battle", R"({"ft":1,"fd":[)" + opening + "," + blow(11) + "," + blow(22) + "]}");
  game.tap(kHubTab);
  secondsUntil("/battle");
  soundsPlayed();
  game.wait(kStep + 0.5);
  EXPECT_THAT(soundsPlayed(), Not(HasSubstr("DEF_Sound")));

  game.tap(kBattleTab);
  EXPECT_TRUE(game.shows("造成伤害 [11]"));
  EXPECT_TRUE(game.has(byText("-11"))) << "the page is found in the middle of the step";
  EXPECT_EQ(game.textOf(kRivalName), "野猪");
  soundsPlayed();
  game.wait(kStep);
  EXPECT_THAT(soundsPlayed(), HasSubstr("DEF_Sound"));
}

TEST_F(BattleScreen, AFightThatEndsDuringAHuntsIntroOnlyWritesItsLog) {
  peer.answer("/battle", fightOf(blow(11)));
  peer.answer("/hunt", R"({"pet":[],"equip":[],"treas":[]})");
  secondsUntil("/battle");
  game.tap(battle_tag::catchpet_btn);
  game.wait(2 * kStep + 0.3);
  // On a free screen this text appears twice, as a notice and in the log; during the intro only
  // the log has it.
  EXPECT_EQ(game.findAll(byText("获得 石币 x120")).size(), 1);
  EXPECT_FALSE(game.has(kCloseHunt));

  game.waitForText("非常遗憾,这次捕猎你并没有任何收获", 2.2);
  EXPECT_FALSE(app->hideMsgStr);
  // The second pet and the treasure have no COUNT and equip is left out. The treasure is then
  // counted as 0 under the name [unknow], and no equipment panel appears.
  peer.answer("/hunt", R"({"pet":[{"QZID":20001,"COUNT":2},{"QZID":20002}],"treas":[{"QZID":5}]})");
  game.tap("Btn_Hunting_Again");
  game.tap(kConfirm);
  game.waitForText("恭喜你,捕猎成功!!!", 1);
  EXPECT_THAT(peer.takeSummaries(), Contains("/hunt cast=1"));
  EXPECT_EQ(game.textOf("Item_Pet_Count_zebtxwd"), "X 2");
  EXPECT_FALSE(game.has("Panel_Hunting_Equipment"));
  game.tap("Btn_Get_Treasture");
  EXPECT_TRUE(game.shows("恭喜你收获0件[unknow]宝物"));
  EXPECT_FALSE(game.has("Btn_Get_Treasture"));
}

TEST_F(BattleScreen, AWrappedLineTakesSeveralOfTheLogsSevenRows) {
  auto& view = dynamic_cast<BattleView&>(*app->game_logic->page(TabId::battle_page));
  const auto logged = [&] {
    std::string firstLetters;
    for (const ScreenNode& line : game.findAll(Selector().in("chat_board"))) {
      // front() takes one byte, which is a whole letter since the lines here start with ASCII; it
      // needs a line that isn't empty.
      firstLetters += line.text.value().front();
    }
    return firstLetters;
  };
  std::string threeRows = "w";
  for (int i = 0; i < 70; ++i) threeRows += "长";

  view.popInfo({"1", "2", "3", "4", "5", "6", "7", "8"});
  EXPECT_EQ(logged(), "2345678");
  view.popInfo({threeRows});
  // The long line takes three of the seven rows, which leaves four for 5 to 8.
  EXPECT_EQ(logged(), "5678w");
  view.popInfo({threeRows, threeRows, threeRows});
  EXPECT_EQ(logged(), "w");
}

class Battle : public Journey {
 protected:
  /// Enters the battle screen with the veteran, changed by a patch.
  Driver& enterBattle(const std::string& patch) {
    Driver& game = start({.sample = "veteran"});
    enterGame(game);
    // The patch changes the role on the server, so the page must wait for the next fetch or it
    // would open with the old values.
    game.server().patchRole(app->player->name, patch);
    awaitRoleFetch(game, 120);
    game.tap(kBattleTab);
    return game;
  }
};

TEST_F(Battle, ARoleFightsItsWayToTheNextLevelAndIsToldOnceToMoveOn) {
  Driver& game = enterBattle(R"({"level": 5, "exp": 0, "reincarnation": 0, "map": 1001})");
  const auto hinted = [&] {
    return std::ranges::any_of(readScreen(), [](const ScreenNode& node) {
      return node.image.value_or("").ends_with("/ChangeMap.png");
    });
  };
  EXPECT_TRUE(hinted());
  game.tap(kHubTab);
  game.tap(kBattleTab);
  EXPECT_FALSE(hinted());

  const int level = app->player->level;
  game.waitUntil([&] { return game.textOf(kRoleLevel) == std::to_string(level + 1); }, 600);
  EXPECT_EQ(game.textOf(battle_tag::map_name), app->player->getMapName());
}

TEST_F(Battle, AHuntStartsTheCooldownAndAnotherCostsDiamonds) {
  Driver& game = enterBattle("{}");
  EXPECT_EQ(game.textOf(battle_tag::hunt_name), "开始捕猎吧");
  game.tap(battle_tag::catchpet_btn);
  game.waitFor(kCloseHunt);
  EXPECT_THAT(game.textOf("Hunting_Report"), HasSubstr("成功捕猎归来"));

  const auto diamonds = app->player->dcoin;
  game.tap("Btn_Hunting_Again");
  EXPECT_TRUE(game.shows("距离下一次捕猎还剩:"));
  game.tap(kConfirm);
  game.waitUntil([&] { return app->player->dcoin == diamonds - 30; }, 1);
  game.tap(kCloseHunt);

  game.tap(battle_tag::catchpet_btn);
  EXPECT_TRUE(game.shows("还未到捕猎时间,请安心等待!!!!"));
  EXPECT_FALSE(game.has(battle_tag::remindercatchpet));
  // Leaves 125 seconds of the cooldown, which is 02:05 on the label; the text awaited below leaves
  // out the last digit, so a few seconds more or less don't matter.
  game.skipTime(static_cast<double>(app->player->lasthunt + app->player->huntinterval -
                                    Clock::current().now() - 125));
  game.waitForText("捕猎倒计时:02:0", 0.2);

  game.tap(battle_tag::battleinfo_btn);
  // 130 seconds outlast the 125 that were left, and the label has to stop at 00:00.
  game.skipTime(130);
  game.waitFor(battle_tag::remindercatchpet, 0.2);
  EXPECT_EQ(game.textOf(battle_tag::petCdTime), "00:00");
  game.tap(battle_tag::battleinfo_btn);
  EXPECT_EQ(game.textOf(battle_tag::hunt_name), "开始捕猎吧");
}

TEST_F(Battle, AFullPenLeadsToThePetBagInsteadOfHunting) {
  Driver& game = enterBattle(R"({"petslots": 5})");
  game.tap(battle_tag::catchpet_btn);
  EXPECT_TRUE(game.shows("你的 [宠物包裹] 已满,先去清理/扩充背包再去抓宠吧"));
  game.tap(kConfirm);
  EXPECT_TRUE(game.shows("背包满了,扩充背包再去抓宠啦!!!"));
  // Allows time for a hunting page to open, so that its absence means something.
  game.wait(1);
  EXPECT_FALSE(game.has("hunting_page"));
}

}  // namespace
}  // namespace vaxo
