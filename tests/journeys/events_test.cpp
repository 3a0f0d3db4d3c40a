/*
 * Plays the timed events of a running server: the hub that lists them, the benefits tabs, the
 * seven-day offer, the defend war, the holiday boss, the Christmas stockings and the statue fight.
 * Each test brings the role into a known state with changeRole or a grant, enters by the same
 * buttons as a player, and then checks the rows, messages and counts after each claim. Claims,
 * purchases and tries are carried on until they are refused. Fights take game time, so their end
 * is awaited through a value in app->player.
 */
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/gift_rows.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

/// The veteran's server runs every event; Monday morning is in the defend war's fighting days.
class EventsJourney : public VeteranJourney {
 protected:
  // Gives the rows from the screen as a list, so the tests compare their order and number along
  // with their text.
  std::vector<std::string> rowTexts() const { return game.textsOf("tx_Gift_Info"); }
};

TEST_F(EventsJourney, TheHubListsTheRunningEventsInItsOrderAndEntersThem) {
  game.tap("Btn_Activity");
  const auto cells = game.findAll("Cell_Activity");
  ASSERT_GE(cells.size(), 3u);
  EXPECT_EQ(cells[0].image, "VAXO_ALL/UI_RE/Activity_Singles.png");
  EXPECT_EQ(cells[1].image, "VAXO_ALL/UI_RE/Activity_NationalDay.png");
  EXPECT_EQ(cells[2].image, "VAXO_ALL/UI_RE/Activity_StoneDefense.png");
  EXPECT_EQ(game.textOf("tx_Activity_Info"), "挑战BOSS赢狼人，福利放送，无需剁手！");

  game.tapAt(cells[2].rect.center());
  EXPECT_EQ(game.get("Activity_IMG").image, "VAXO_ALL/UI_RE/Activity_StoneDefense.png");
  EXPECT_EQ(game.textOf("Btn_Go"), "荣耀之战");
  // The defend war opens over the hub, which stays.
  game.tap("Btn_Go");
  game.waitFor("activity_defendWar_page");
  EXPECT_TRUE(game.has("activityintro_page"));
}

TEST_F(EventsJourney, EachBenefitsTabClaimsOnceAndRedraws) {
  // The first two fields put the VIP rows on the recharge tab. The 60000 diamonds spent reach both
  // the 3W tier (30000) and the 5W tier (50000) on the other tab.
  changeRole(game, R"({"vipreward": 1, "firstgift": 1, "dcoincast": 60000})");
  game.tap("Btn_TimeGift");
  game.waitFor("activity_page");
  game.tap("Btn_Recharge_Gift");
  EXPECT_THAT(rowTexts(), ElementsAre("VIP每日奖励", StartsWith("恭喜你升级到 VIP8"),
                                      "本次充值可领取\n钻石x150 炎之圣石x2"));

  const std::int64_t diamonds = app->player->dcoin;
  tapGiftRow(game, "VIP每日奖励");
  game.waitForText("你获得了 钻石 x120", 1);
  game.waitUntil([] { return app->player->vipreward == 0; }, 1);
  game.wait(0.3);
  // The claimed row is gone and the two others have kept their order.
  EXPECT_THAT(rowTexts(),
              ElementsAre(StartsWith("恭喜你升级到 VIP8"), StartsWith("本次充值可领取")));
  EXPECT_GT(app->player->dcoin, diamonds);

  tapGiftRow(game, "恭喜你升级到 VIP8");
  game.waitForText("你获得了 钻石 x2400", 1);
  game.wait(0.5);
  EXPECT_THAT(rowTexts(), ElementsAre(StartsWith("本次充值可领取")));

  game.tap("Btn_Activity_Gift");
  tapGiftRow(game, "消耗满3W钻石");
  game.waitForText("骑证 X 1!", 1);
  game.wait(0.5);
  // The claimed tier goes below those that wait, and can't be claimed twice.
  EXPECT_THAT(rowTexts().front(), StartsWith("消耗满5W钻石"));
  std::optional<std::string> refusal;
  // Asks for the claimed tier again without its button, so the server has to refuse. A success
  // would store an empty text: the wait ends in both cases, and only a refusal matches the
  // comparison. The wait also keeps the captured variable alive until the answer.
  app->player->callExcByName("1111_CAST_DIAMOND_1", [&refusal](Result<Rewards> gains) {
    refusal = gains ? "" : gains.error();
  });
  game.waitUntil([&refusal] { return refusal.has_value(); }, 1);
  EXPECT_EQ(refusal, "已领取");
}

TEST_F(EventsJourney, TheSevenDayOfferIsBoughtTenTimesAtOnceAndThenSoldOut) {
  game.tap("Btn_TimeGift");
  game.tap("Btn_Activity_Gift");
  tapGiftRow(game, "七天狂欢");
  game.waitFor("sevenday_page");
  EXPECT_EQ(game.textOf("discount"), "x100");
  EXPECT_EQ(game.textOf("price"), "x200");
  EXPECT_EQ(game.findAll("Day_Name_zebtxwd").size(), 6u);

  const std::int64_t stones = app->player->getProertyNumByQZID(30001);
  game.tap("Btn_Go_Function");
  // Ten purchases at the discount price of 100 make the 1000 diamonds, and they bring 200 stones
  // together.
  EXPECT_THAT(game.textOf("Message_Sys"),
              StartsWith("你确定花费 钻石 x1000 \n来购买 强化灵石 x200 吗?"));
  game.tap(kConfirm);
  game.waitForText("你获得了 强化灵石 x200", 1);
  // Reading the role again makes the next check compare the server's count, not just what the
  // client added.
  app->game_logic->refreshRoleData();
  game.wait(0.2);
  EXPECT_EQ(app->player->getProertyNumByQZID(30001), stones + 200);

  game.tap("Btn_Go_Gift");
  game.tap(kConfirm);
  game.waitForText("今天的特价道具已经买完了", 1);
}

TEST_F(EventsJourney, TheDefendWarGoesFromCharmToFightToFinalReward) {
  game.tap("Btn_DefendWar");
  game.waitFor("activity_defendWar_page");
  EXPECT_EQ(game.textOf("tx_Time"), "领取传送符");

  game.tap("Btn_Claim");
  game.waitForText("你获得了 传送符 x2", 1);
  game.waitFor(Selector("tx_Time"), 1);
  // After the claim the label turns from the invitation into a clock of hours, minutes and
  // seconds, and a second claim before its end is refused.
  EXPECT_THAT(game.textOf("tx_Time"), testing::MatchesRegex("[0-9]+:[0-5][0-9]:[0-5][0-9]"));
  game.tap("Btn_Claim");
  game.waitForText("还没到领取传送符的时间", 1);

  game.tap("Btn_High_Fight");
  EXPECT_THAT(game.textOf("Message_Sys"),
              StartsWith("你是否确认花费【传送符 X 2]】去挑战黑暗魔宠？"));
  game.tap(kConfirm);
  EXPECT_FALSE(game.has("activity_defendWar_page"));
  // The fight runs in game time; the charms reaching 30 tell that it is over and paid.
  game.waitUntil([] { return app->player->getProertyNumByQZID(30309) == 30; }, 120);
  // The high honour lifts the role into the ranking, which the final reward depends on.
  changeRole(game, R"({"features": {"defend": {"honour": 99999}}})");

  // Saturday: the fighting is over, and the role ranks among the best hundred.
  game.skipTime(5 * 24 * 3600);
  app->game_logic->refreshRoleData();
  game.wait(0.5);
  game.tap(kHubTab);
  game.tap("Btn_DefendWar");
  game.waitFor("Btn_Final_Reward");
  EXPECT_THAT(game.textOf("tx_Rank"), StartsWith("第"));
  game.tap("Btn_Final_Reward");
  game.waitForText("你获得了", 1);
  game.wait(3);
  game.tap("Btn_Final_Reward");
  game.waitForText("你已经领取过荣耀奖励了", 1);
}

TEST_F(EventsJourney, AHolidayBossIsFoughtForFreeUntilTheTriesRunOut) {
  // Two tries are used and one is left, so a day has three. The fight below uses the last one.
  changeRole(game, R"({"today": {"eventTries": {"national": 2}}})");
  const auto openNationalBoss = [this] {
    game.tap("Btn_Activity");
    game.tapAt(game.findAll("Cell_Activity").at(1).rect.center());
    game.tap("Btn_Go");
    game.waitFor("activity_national_page");
  };
  openNationalBoss();
  EXPECT_EQ(game.textOf("tx_Free_Count"), "剩余次数：1");
  game.tap("Btn_Free_Fight");
  EXPECT_FALSE(game.has("activity_national_page"));
  // The count at the end of national_0 is the tries left, so this entry appears once the fight has
  // been counted.
  game.waitUntil([] { return app->player->activity->find("national_0") != std::string::npos; },
                 120);

  game.tap(kHubTab);
  openNationalBoss();
  EXPECT_EQ(game.textOf("tx_Free_Count"), "剩余次数：0");
  game.tap("Btn_Free_Fight");
  EXPECT_TRUE(game.shows("免费次数不足"));

  // The pieces are traded on the item's own page, whose close takes the event page with it.
  game.tap("Btn_Exchange");
  game.waitFor("itemintro_new");
  game.tap(Selector("Btn_Back").in("itemintro_new"));
  game.wait(0.2);
  EXPECT_FALSE(game.has("activity_national_page"));
}

TEST_F(EventsJourney, ChristmasStockingsDrawAGiftAndAHatThatBuysAnOffer) {
  game.tap("tree");
  game.waitFor("christmas_page");
  EXPECT_EQ(game.textOf("tx_Token_Count"), "x0");
  EXPECT_EQ(game.textOf("Btn_Exchange_6"), "圣诞帽x5");

  game.tap("Btn_Draw");
  game.tap(kConfirm);
  EXPECT_TRUE(game.shows("圣诞袜不足"));
  EXPECT_TRUE(game.has("Panel_Buy"));
  game.tap("Btn_8");
  EXPECT_THAT(game.textOf("Message_Sys"), StartsWith("你是否确认花费2160钻石购买 【圣诞袜】x8"));
  game.tap(kConfirm);
  // The eight stockings must have arrived before the first draw, which would otherwise be refused
  // again.
  game.waitUntil([this] { return game.textOf("tx_Token_Count") == "x8"; }, 2);

  // Each draw costs one stocking and gives one hat: five draws leave 3 of 8 stockings and bring
  // the 5 hats that the offer costs.
  for (int draw = 0; draw < 5; ++draw) {
    game.tap("Btn_Draw");
    game.tap(kConfirm);
    game.waitForText("你获得了 圣诞帽 X1!", 2);
    // Each draw ends in the same message, so the pause lets the last one go before the next is
    // awaited.
    game.wait(3);
  }
  EXPECT_EQ(game.textOf("tx_Token_Count"), "x3");
  EXPECT_EQ(app->player->getProertyNumByQZID(30262), 5);

  game.tap("Btn_Exchange_6");
  EXPECT_THAT(game.textOf("Message_Sys"),
              StartsWith("您是否确认花费【圣诞帽】x5来兑换【石币】x50000？"));
  const std::int64_t coins = app->player->scoin;
  game.tap(kConfirm);
  // Only a lower bound is checked, so coins from elsewhere don't upset it. The five hats are spent
  // now, and the next exchange must fail.
  game.waitUntil([coins] { return app->player->scoin >= coins + 50000; }, 2);
  game.tap("Btn_Exchange_6");
  game.tap(kConfirm);
  EXPECT_TRUE(game.shows("圣诞帽不足"));
}

TEST_F(EventsJourney, TheFrogKingsStatueQueuesItsFightInTheIdleLoop) {
  // Owning 45208 puts the statue event into the hub, at its head. The test stops if it isn't
  // first, because Btn_Go below enters the first event.
  game.server().grant(app->player->name, 45208, 1);
  changeRole(game, R"({"today": {"eventTries": {"statue": 2}}})");
  game.tap("Btn_Activity");
  ASSERT_EQ(game.findAll("Cell_Activity").at(0).image, "VAXO_ALL/UI_RE/Activity_LostStatue.png");
  game.tap("Btn_Go");
  // No event page opens here: the fight is set as the next one of the idle loop and takes place
  // there.
  EXPECT_EQ(app->battle->nextfight(), FightType::FROGBOSS);
  game.waitUntil([] { return app->player->activity->find("mmstatue_0") != std::string::npos; },
                 120);

  game.tap(kHubTab);
  game.tap("Btn_Activity");
  game.tap("Btn_Go");
  EXPECT_TRUE(game.shows("今日挑战次数已用完"));
  // With no try left, the refusal must also leave the queue alone, or the loop would fight the
  // boss once more.
  EXPECT_NE(app->battle->nextfight(), FightType::FROGBOSS);
}

}  // namespace
}  // namespace vaxo
