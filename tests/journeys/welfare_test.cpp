/*
 * Plays the welfare page: daily and weekly gifts, task chains, growth tasks, gift codes and the
 * timed gift. The fixture first switches off the rows of the veteran's role, and a test switches
 * on those it needs before it opens the page. Rows are found by the start of their text and
 * scrolled into view, because their buttons share one name. Claims are checked by the notice, by
 * the row going away and by the player's balances.
 */
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

const Selector kCloseGifts = Selector("Btn_Back").in("gift_page");

class WelfareJourney : public VeteranJourney {
 protected:
  // The base class has entered the game by the time this body runs, so there is a role to change.
  WelfareJourney() {
    // Only the rows that a test asks for: the list shows three at a time.
    changeRole(game, R"({"daygift": 0, "weekgift": 0, "timegift": 5, "cansign": 0, "7daycount": 7,
                  "dt1s": 0, "dt2s": 0})");
  }

  void openGifts() {
    game.tap("Btn_Gift");
    game.waitFor("gift_page", 1);
  }

  /// Scrolls the tab's list until the row is in full view, and taps its button.
  void tapRow(std::string_view text) {
    const Rect list = game.get("Fence_bg").rect;
    const float x = list.center().x;
    // Back to the top first, then down the list.
    for (int scrolls = -4; scrolls < 8; ++scrolls) {
      if (const auto info = rowReading(text)) {
        // Both edges must lie within the list. With a list from 100 to 400, a text from 380 to 420
        // fails, and its centre is dragged from 400 to 250.
        if (info->rect.y >= list.y && info->rect.y + info->rect.height <= list.y + list.height) {
          // The first button found gives only the column; the height comes from the row's own
          // text.
          const ScreenNode button = game.get("Btn_Get_Gift");
          return game.tapAt({button.rect.center().x, info->rect.center().y});
        }
        // Half in view: a page's drag would pass over it, so it is drawn to the middle.
        game.drag({x, info->rect.center().y}, {x, list.center().y});
      } else {
        // The drags begin and end 60 inside the list's edges.
        const float low = list.y + 60;
        const float high = list.y + list.height - 60;
        game.drag({x, scrolls < 0 ? high : low}, {x, scrolls < 0 ? low : high});
      }
      // The list must come to rest before positions are read again.
      game.wait(0.5);
    }
    FAIL() << "no row reads " << text;
  }

  // Compares only the beginning, so a caller can leave out the line that names the reward.
  std::optional<ScreenNode> rowReading(std::string_view text) const {
    for (const ScreenNode& info : game.findAll("tx_Gift_Info")) {
      if (info.text->starts_with(text)) return info;
    }
    return std::nullopt;
  }

  std::vector<std::string> rows() const { return game.textsOf("tx_Gift_Info"); }
};

TEST_F(WelfareJourney, TheDailyDiamondsAreTakenOnceAndTheirRowGoes) {
  // cardreward is 0, so the monthly card's row must be missing although the daily and weekly ones
  // are shown.
  changeRole(game, R"({"dcoin": 0, "daygift": 1, "weekgift": 1, "cardreward": 0})");
  openGifts();
  EXPECT_THAT(rows(), Not(Contains(StartsWith("每日月卡福利"))));
  tapRow("每日登陆福利");
  game.waitForText("你获得了 钻石 x20", 1);
  game.waitUntil([&] { return !game.has(byText("每日登陆福利\n可获得钻石 x20")); }, 1);
  EXPECT_EQ(app->player->dcoin, 20);

  tapRow("周日钻石福利");
  game.waitForText("你获得了 钻石 x100", 1);
  game.waitUntil([&] { return app->player->weekgift == 0; }, 1);
  // A claim sent again is refused by the server.
  app->player->callExcByName("WEEK_GIFT", [](const Result<Rewards>& gains) {
    EXPECT_EQ(gains.error(), "本周的钻石福利已经领过了");
  });
  // Without this the test could end before the answer arrives and its check is run.
  game.wait(0.2);
}

TEST_F(WelfareJourney, TheDailyTaskChainLeadsToItsTaskAndPaysOnceItIsDone) {
  changeRole(game, R"({"dt1s": 1, "dt1t": 0})");
  openGifts();
  EXPECT_THAT(rows(), Contains("进行1次快速战斗"));
  tapRow("进行1次快速战斗");
  game.waitUntil([] { return app->game_logic->getLastPage() == TabId::battle_page; }, 1);
  EXPECT_FALSE(game.has("gift_page"));

  // A fast fight is the first task of the fight chain.
  app->server.requestAPI("quick", [](const Result<Json>& answer) { EXPECT_TRUE(answer); });
  game.wait(0.5);
  app->game_logic->refreshRoleData();
  game.wait(0.2);
  EXPECT_EQ(app->player->dt1c, 1);
  app->game_logic->ShowPage(TabId::main_page);
  openGifts();
  // The same chain's row now offers the reward instead of the task. Claiming it moves dt1t from 0
  // to 1 and brings up the next task.
  tapRow("请领取每日对战任务奖励(0/6)");
  game.waitForText("你获得了 钻石 x15", 1);
  game.waitFor(byText("在竞技场挑战1次"), 1);
  EXPECT_EQ(app->player->dt1t, 1);
}

TEST_F(WelfareJourney, AGrowthTaskPaysOnceAndAGateKeepsTheArenaShut) {
  // Level 15 is below the arena's 20, so the arena task's row must answer with a notice and leave
  // the page open.
  changeRole(game, R"({"dcoin": 0, "level": 15, "reincarnation": 0})");
  // The grant stands for the work done, so this growth task can be claimed at once.
  game.server().grant(app->player->name, 60001, 1);
  app->game_logic->refreshRoleData();
  game.wait(0.2);
  openGifts();
  game.tap("Btn_Adventure");
  tapRow("成功完成一次竞技场挑战");
  EXPECT_TRUE(game.shows("等级太低,20级后才能参与竞技"));
  EXPECT_TRUE(game.has("gift_page"));

  tapRow("成功拓展兽栏一次");
  game.waitForText("你获得了 钻石 x50", 1);
  game.waitUntil([&] { return !game.has(byText("成功拓展兽栏一次\n领取钻石奖励")); }, 1);
  game.tap(kCloseGifts);
  game.wait(0.2);
  // Opened again to show that the claimed row stays away, and that the balance holds one payment
  // of 50.
  openGifts();
  game.tap("Btn_Adventure");
  EXPECT_THAT(rows(), Not(Contains(StartsWith("成功拓展兽栏一次"))));
  EXPECT_EQ(app->player->dcoin, 50);
}

TEST_F(WelfareJourney, WorkDoneInTheSmithyIsOfferedAsSoonAsItsDialogCloses) {
  changeRole(game, R"({"smelt": 100000})");
  openGifts();
  game.tap("Btn_Adventure");
  // For a task already done, the tap claims the reward. The wait compares the row's whole text, so
  // it ends when that row is gone.
  const auto claimed = [&](const char* task) {
    tapRow(task);
    game.waitUntil([&] { return !game.has(byText(std::string(task) + "\n领取钻石奖励")); }, 1);
  };

  // The first tap on this row leads to the smithy, as nothing is smelted yet. After the work the
  // same row pays, and the check that smelt_page is absent shows that it did not lead there again.
  tapRow("成功熔炼装备一次");
  game.waitFor("smelt_page", 1);
  game.tap("Btn_AutoSelect");
  game.tap("Btn_Smelt");
  game.waitForText("获得 熔炼值", 1);
  game.tap(Selector("Btn_Back").in("smelt_page"));
  game.waitUntil([&] { return !game.has("smelt_page"); }, 1);
  claimed("成功熔炼装备一次");
  EXPECT_FALSE(game.has("smelt_page"));

  tapRow("成功锻造装备一次");
  game.waitFor("Piece_Name", 1);
  game.tap(Selector("Btn_Forge").in("fore_page"));
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.waitForText("恭喜你获得了", 1);
  game.wait(0.5);
  game.tap(Selector("Btn_Back").in("fore_page"));
  game.waitUntil([&] { return !game.has("fore_page"); }, 1);
  claimed("成功锻造装备一次");
  EXPECT_FALSE(game.has("fore_page"));
}

TEST_F(WelfareJourney, AGiftCodeIsCheckedHereAndGoodOnceForTheRole) {
  openGifts();
  game.type("TextField_CDK", "abc");
  game.tap("Btn_Exchange");
  EXPECT_TRUE(game.shows("CDK长度不正确！"));

  game.type("TextField_CDK", "lucky8");
  game.tap("Btn_Exchange");
  game.waitForText("获得 来吉币 x8", 1);
  // Gives the first notice time to go. The field still holds the code, so the next tap sends it a
  // second time.
  game.wait(5);
  game.tap("Btn_Exchange");
  game.waitForText("这个礼包码已经使用过了", 1);
}

TEST_F(WelfareJourney, TheTimedGiftIsTakenInItsWindowPlainlyOrDoubled) {
  // Ten o'clock: the nine o'clock window is open.
  changeRole(game, R"({"timegift": 1, "dcoin": 60})");
  openGifts();
  tapRow("好康福利送不停");
  game.waitFor("dailytimegift_page", 1);
  // A little over a second, as the line counts in seconds and needs time to change.
  game.wait(1.2);
  EXPECT_EQ(game.textOf("tx_TimeRemaining"), "可领取好康福利");
  game.tap("Btn_Double");
  EXPECT_TRUE(game.shows("你确定花 50 钻石来双倍领取今日的好康福利么?"));
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.waitForText("领取成功", 1);
  EXPECT_TRUE(game.shows("你获得快战次数X2"));
  // Taking the gift moves timegift from 1 to 2, after which the page counts down to the next
  // window.
  game.waitUntil([] { return app->player->timegift == 2; }, 1);
  EXPECT_EQ(app->player->dcoin, 10);
  game.wait(1.2);
  // The next window opens at noon, 1:59:59 away less the seconds gone.
  EXPECT_THAT(game.textOf("tx_TimeRemaining"), StartsWith("01:59:"));

  // Claiming before that window opens is refused, and the row stays off the list.
  game.tap("Btn_Get");
  game.waitForText("好康福利还没到领取时间哦", 1);
  game.tap(Selector("Btn_Back").in("dailytimegift_page"));
  game.waitUntil([&] { return !game.has("dailytimegift_page"); }, 1);
  EXPECT_THAT(rows(), Not(Contains(StartsWith("好康福利送不停"))));
}

}  // namespace
}  // namespace vaxo
