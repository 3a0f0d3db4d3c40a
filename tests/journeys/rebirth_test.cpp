/*
 * Plays the role's rebirth from the preview of what is kept, through collecting magatama and the
 * king's fight, to the new life at level 1. The fixture starts the veteran sample for each
 * journey, and change() alters the role on the server and fetches it. beatTheKing() stops before
 * the last button, so that one journey can complete the rebirth there and another can have it
 * refused and finish from the tab.
 */
#include <fmt/core.h>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

const std::string kRole = "逐风旅人";
// Tied to the message box, so a button of the same name on the page below is not meant.
const Selector kBoxConfirm = Selector("Btn_Confirm").in("msg_box");
constexpr double kLongestFight = 180;

/// The veteran has been reborn once, and the second spirit king waits for it.
class RebirthJourney : public Journey {
 protected:
  void SetUp() override {
    game = &start({.sample = "veteran"});
    enterGame(*game);
  }

  // The model follows only through the fetch. A journey that wants the client to hold old data
  // patches the server directly.
  void change(const std::string& patch) {
    game->server().patchRole(kRole, patch);
    app->game_logic->refreshRoleData();
    settle();
  }
  void settle() { game->wait(0.2); }
  void tap(const Selector& target) {
    game->tap(target);
    settle();
  }
  std::string text(const std::string& name) const { return game->textOf(name); }

  void openRebirthTab() {
    game->tap(kHubTab);
    tap("Btn_Transmigration");
    // A failed ASSERT returns from this helper only, so the caller would carry on from the wrong
    // page.
    ASSERT_EQ(app->game_logic->getLastPage(), TabId::Transmigration_page);
  }

  /// From the tab, through the start cut-scene and the king's fight, to the button that completes
  /// the rebirth.
  void beatTheKing() {
    openRebirthTab();
    tap("Btn_Start");
    ASSERT_TRUE(game->shows("[体力继承]->15"));
    tap(kBoxConfirm);
    ASSERT_TRUE(game->has("trans_animation_page"));
    game->waitUntil([this] { return !game->has("trans_animation_page"); });
    EXPECT_EQ(app->game_logic->getLastPage(), TabId::battle_page);
    EXPECT_EQ(app->battle->nextfight(), FightType::TRANSBOSS);

    // The king is only next in line at first, and a fight already under way may have to end before
    // his begins. Each of the two waits has its own limit.
    game->waitUntil([] { return app->battle->curfight() == FightType::TRANSBOSS; }, kLongestFight);
    game->waitFor("Btn_Done", kLongestFight);
    // The mark of the beaten king is on the role before the rebirth is completed, which lets it be
    // finished later.
    ASSERT_EQ(app->player->reinmark1, 1);
  }

  Driver* game = nullptr;
};

TEST_F(RebirthJourney, TheTabPreviewsWhatEachKindOfMagatamaKeeps) {
  // The grant adds to the 60 that the sample holds, which makes 150.
  game->server().grant(kRole, 30176, 90);
  change(R"({"basevit": 1000, "basesta": 125, "basestr": 0})");
  openRebirthTab();
  EXPECT_EQ(text("Label_Count1"), "x150");
  EXPECT_EQ(text("Label_Rate1"), "11.50%");
  // 11.50% of 1000 is 115. For the next attribute 10.60% of 125 is 13.25, shown as 13, and a base
  // of 0 keeps 0.
  EXPECT_EQ(text("Label_Kept_vit"), "115");
  EXPECT_EQ(text("Label_Rate2"), "10.60%");
  EXPECT_EQ(text("Label_Kept_sta"), "13");
  EXPECT_EQ(text("Label_Kept_str"), "0");

  change(R"({"level": 119})");
  tap("Btn_Start");
  EXPECT_TRUE(game->shows("请先升到120级后再来踏上转生之路!!!"));
  tap("Btn_FindMagatama");
  EXPECT_TRUE(game->shows("请先升到120级后再来寻找勾玉!!!"));
  // The level is high enough now, but five rebirths are the limit, and the refusal comes before
  // any question is asked.
  change(R"({"level": 130, "reincarnation": 5})");
  tap("Btn_Start");
  EXPECT_TRUE(game->shows("你已经5转了！！！"));
  EXPECT_FALSE(game->has("msg_box"));
}

TEST_F(RebirthJourney, MagatamaAreBoughtOrHunted) {
  openRebirthTab();
  tap("Btn_FindMagatama");
  ASSERT_TRUE(game->has("transmigration_token_page"));
  EXPECT_EQ(text("Label_Tip"), "勾玉地图胜利后会有机率掉落1~2个勾玉");
  EXPECT_EQ(game->textOf("Btn_Map2001"), "星落秘境");

  // One diamond below the price: the tap on Buy must leave the balance as it is.
  change(R"({"dcoin": 49})");
  tap("Btn_Buy");
  EXPECT_EQ(app->player->dcoin, 49);
  game->server().patchRole(kRole, R"({"dcoin": 50})");
  app->game_logic->refreshRoleData();
  settle();
  tap("Btn_Buy");
  game->waitForText("成功购买[");
  settle();
  EXPECT_EQ(app->player->dcoin, 0);
  // Which kind is bought is not fixed, so the four labels are searched for the one that has grown
  // to 70.
  int bought = 0;
  for (const int number : {1, 2, 3, 4}) {
    bought += text(fmt::format("Label_Token{}", number)) == "x70";
  }
  EXPECT_EQ(bought, 1);

  tap("Btn_Map2003");
  game->waitForText("到达了[远古龙谷]区域");
  EXPECT_EQ(app->player->map, 2003);
  tap("Btn_Map2003");
  EXPECT_TRUE(game->shows("你已经在这张地图里面了"));

  // A fight ends on the new map while the page is open, and the tab below it counts the same.
  const auto before = app->player;
  // A fetch puts a new player object in place, so the changed pointer tells that the role has been
  // renewed.
  game->waitUntil([&] { return app->player != before; }, kLongestFight);
  tap("Btn_Close");
  for (const int number : {1, 2, 3, 4}) {
    EXPECT_EQ(text(fmt::format("Label_Count{}", number)),
              fmt::format("x{}", app->player->getProertyNumByQZID(30175 + number)));
  }
}

TEST_F(RebirthJourney, TheKingIsBeatenAndTheRoleBeginsANewLife) {
  beatTheKing();
  // Read before the button is tapped, since the rebirth raises the count.
  const int rebirths = app->player->reincarnation;
  tap("Btn_Done");
  game->waitUntil([this] { return !game->has("trans_animation_page"); }, 10);
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::main_page);
  game->waitForText("你已经完成转生仪式", 3);
  game->waitForText("\"继续前进吧,我的勇士\"", 6);
  EXPECT_EQ(app->player->reincarnation, rebirths + 1);
  EXPECT_EQ(app->player->level, 1);
  EXPECT_EQ(app->player->skillpoints, 50);
}

TEST_F(RebirthJourney, ARefusedRebirthIsCompletedFromTheTab) {
  beatTheKing();
  // Patched without a fetch, so the page still offers the button and the refusal comes only after
  // the tap. The page then stays open for another try.
  game->server().patchRole(kRole, R"({"level": 119})");
  tap("Btn_Done");
  EXPECT_TRUE(game->shows("请先升到120级后再来踏上转生之路!!!"));
  EXPECT_TRUE(game->has("Btn_Done"));
  tap("Btn_Close");
  EXPECT_FALSE(game->has("trans_animation_page"));

  change(R"({"level": 121})");
  openRebirthTab();
  tap("Btn_Start");
  // The king is already beaten, so the confirmation completes the rebirth at once, with neither
  // cut-scene nor fight.
  tap(kBoxConfirm);
  game->waitForText("转生成功!");
  settle();
  EXPECT_FALSE(game->has("trans_animation_page"));
  EXPECT_EQ(app->player->reincarnation, 2);
  EXPECT_EQ(app->player->level, 1);
}

}  // namespace
}  // namespace vaxo
