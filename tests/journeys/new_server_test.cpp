/*
 * Follows the calendars of a newly opened server and the five-star gift, from the activity list to
 * the reward and the state after it. Logging in happens in the fixture, so a test begins at the
 * hub, shapes the role if needed and opens a calendar by the name of its row. Rewards depend on
 * the day, the recharge total, the arena rank and the hour, and a page that has nothing left to
 * give loses its main button.
 */
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/gift_intro_page.h"
#include "driver/gift_rows.h"
#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

/// A role on the server that opened two days ago, whose calendars are on their third day.
class NewServerJourney : public Journey {
 protected:
  // Although game is declared further down, its initializer runs before this body, so the driver
  // is ready for the login.
  NewServerJourney() {
    logInAsGuestTo(game, "6区 云端圣殿");
    reachHub(game);
  }

  // The name must match the row in the activity list, which differs from the title shown on the
  // page it opens.
  void openCalendar(const char* row) {
    game.tap("Btn_TimeGift");
    game.waitFor("activity_page", 1);
    game.tap("Btn_OpenServer");
    tapGiftRow(game, row);
    game.waitFor("giftintro_page", 1);
  }

  std::vector<std::string> dayNames() const { return game.textsOf("tx_Day_zebtxwd"); }

  Driver& game = start({.sample = "veteran"});
};

TEST_F(NewServerJourney, TheDailyGiftIsTakenOnceOnItsDay) {
  openCalendar("新服福利活动");
  EXPECT_EQ(game.textOf("tx_Title_zebtxwd"), "新服福利");
  // The two days gone by are left out, so ten days give eight rows: today and days 4 to 10.
  EXPECT_THAT(dayNames(), testing::ElementsAre("今天", "第4天", "第5天", "第6天", "第7天", "第8天",
                                               "第9天", "第10天"));
  EXPECT_THAT(game.textsOf("tx_Status"), testing::AllOf(testing::SizeIs(8), testing::Each("奖励")));
  game.tap("Btn_Main");
  game.waitFor("tx_End_Tip", 1);
  EXPECT_TRUE(game.shows("你获得了 钻石 x35"));
  EXPECT_FALSE(game.has("Btn_Main"));
}

TEST_F(NewServerJourney, TheRechargeRewardsFollowTheRechargeTotal) {
  // A total of 20 reaches the 18 yuan of today's first reward, but neither the 24 of the fourth
  // day nor the 90 of today's second.
  changeRole(game, R"({"recharge": 20})");
  openCalendar("新服累计充值活动");
  EXPECT_THAT(game.textOf("tx_Bottom_Tip"), testing::StartsWith("总累计充值 18元时 当天第1次奖励"));
  game.tap(byText("第4天"));
  EXPECT_THAT(game.textOf("tx_Bottom_Tip"), testing::StartsWith("总累计充值 24元时 当天第1次奖励"));
  game.tap(byText("今天"));
  game.tap("Btn_Main");
  game.waitForText("你获得了 钻石 x60", 1);
  // The second reward needs 90 yuan.
  game.waitUntil([&] { return !game.has("Btn_Main"); }, 1);
  // The button goes because nothing more can be taken now, but the day isn't finished while its
  // second reward is open.
  EXPECT_FALSE(game.has("tx_End_Tip"));
}

TEST_F(NewServerJourney, TheArenaRewardWaitsForTheEveningAndLeadsToTheRankings) {
  // Rank 5 is within the first hundred, so the hour alone holds the reward back.
  game.server().patchRole(app->player->name, R"({"rank": 5})");
  openCalendar("新服竞技场活动");
  EXPECT_EQ(game.textOf("tx_Title_zebtxwd"), "竞技场奖励");
  EXPECT_EQ(game.textOf("tx_End_Tip"), "竞技场每天晚上21点结算,请一会再来吧");
  EXPECT_EQ(game.textOf("tx_Bottom_Tip"),
            "新服每天打竞技场即可领取奖励！\n当天竞技场排名前100名可领取奖励!\n");
  EXPECT_FALSE(game.has("Btn_Main"));
  game.tap(Selector("Btn_Back").in("giftintro_page"));
  game.tap(Selector("Btn_Back").in("activity_page"));

  // Eleven hours bring the clock to the settlement at 21. The role is then fetched again before
  // the page is reopened, so that it is built from the new state.
  game.skipTime(11 * 3600);
  app->game_logic->refreshRoleData();
  game.wait(0.5);
  openCalendar("新服竞技场活动");
  game.tap("Btn_Function");
  game.waitFor("ranklist_page", 1);
  // Coming back from the rankings leads to the same gift page, with the reward still to be taken.
  game.tap(Selector("Btn_Back").in("ranklist_page"));
  game.tap("Btn_Main");
  game.waitForText("你获得了 钻石 x100", 1);
  game.waitFor("tx_End_Tip", 1);
  EXPECT_FALSE(game.has("Btn_Main"));
}

TEST_F(NewServerJourney, TheFiveStarRewardIsTakenOnce) {
  // The reward is marked as earned and not yet used; taking it replaces the button by the closing
  // tip.
  changeRole(game, R"({"fsmark": 1, "fsused": 0})");
  showGiftIntroPage(GiftIntroType::fivestart);
  game.waitFor("giftintro_page", 1);
  EXPECT_EQ(game.textOf("tx_Title_zebtxwd"), "五星好评");
  EXPECT_TRUE(dayNames().empty());
  EXPECT_EQ(game.findAll("tx_Name").size(), 4u);
  game.tap("Btn_Main");
  game.waitForText("你获得了 钻石 x100", 1);
  game.waitFor("tx_End_Tip", 1);
  EXPECT_FALSE(game.has("Btn_Main"));
}

}  // namespace
}  // namespace vaxo
