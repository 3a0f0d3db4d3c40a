/*
 * Checks events whose opening times, limits and counters depend on the server's clock. The clock
 * starts on a Wednesday at noon and pass moves it on, so three days later is Saturday, when other
 * events run. Tests patch the role into the needed state, claim or fight through the endpoints,
 * then try again to see the limit hold. The order of steps matters, since a pass can open, close
 * or reset what earlier steps relied on.
 */
#include "server/core/moment.h"
#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

constexpr std::int64_t kDay = 24 * 3600;
const Fields kBuyOnce{{"get", 1}, {"time", 1}};

std::string activityOf(const Json& role) { return role.at("activity"); }

class Events : public ServerTest {
 protected:
  // In seconds, like kDay; the shop's TIME is in milliseconds and needs a factor of 1000.
  const std::int64_t kStartMidnight = Moment{kStartSeconds * 1000}.midnight();

  Json exchange(const Gamer& gamer, const std::string& id) {
    return ask(gamer, "/excinv", {{"excid", id}});
  }
};

TEST_F(Events, TheWeekDecidesWhichEventsRunAndTheRolesOwnTokensStay) {
  const Gamer gamer = newGamer("赶集的人");
  // The role's own exriding survives while dsingles_9 is dropped: tokens of timed events are
  // written afresh from the calendar, and on Saturday this one comes back as dsingles_3.
  patch(gamer, {{"activity", "exriding;dsingles_9"}});
  // Wednesday noon.
  Json record = role(gamer);
  EXPECT_EQ(activityOf(record),
            "exriding;transfer;national_3;chrismas;gamecost_diamond;mooncake;luckround");
  EXPECT_EQ(record.at("startlucky"), 0);
  // The last second of the seventh day, counting the starting day as the first.
  EXPECT_EQ(record.at("revelshop"), kStartMidnight + 7 * kDay - 1);

  pass(3 * kDay);
  record = role(gamer);
  EXPECT_EQ(activityOf(record),
            "exriding;transferover;mmstatue_3;dsingles_3;chrismas;gamecost_diamond;mooncake;"
            "luckround");
  EXPECT_GT(record.at("endlucky"), record.at("startlucky"));
  EXPECT_GT(record.at("startlucky"), 0);

  // The wheel's times go with its week.
  pass(2 * kDay);
  record = role(gamer);
  EXPECT_EQ(record.at("startlucky"), 0);
  EXPECT_EQ(record.at("endlucky"), 0);
}

TEST_F(Events, EachRewardIsClaimedOnceAndOnlyWhenDue) {
  const Gamer gamer = newGamer("领奖的人");
  patch(gamer,
        {{"vip", 8}, {"vipreward", 1}, {"vipgift", 8}, {"firstcharge", 3}, {"firstgift", 1}});
  // What the VIP page lists for level 8, in its order.
  const Json vipReward = ask(gamer, "/vipreward");
  ASSERT_EQ(vipReward.size(), 10);
  EXPECT_EQ(vipReward.at(0), Json({{"QZID", item::kFireStone}, {"COUNT", 6}}));
  EXPECT_EQ(vipReward.at(4), Json({{"QZID", item::kDiamonds}, {"COUNT", 120}}));
  EXPECT_EQ(ask(gamer, "/vipgift").at(0).at("COUNT"), 8 * 300);
  EXPECT_EQ(ask(gamer, "/role/rctime").at(1).at("QZID"), item::kFireStone);
  expectRefused(gamer, {{"/vipreward", {}, "你今天已经领取过奖励,请明天再来哟~"},
                        {"/vipgift", {}, "VIP等级不足"},
                        {"/role/rctime", {}, "没有可以领取的充值礼包"}});

  // The week's spending counts diamonds spent from now on.
  patch(gamer, {{"dcoin", 3000}});
  // The 3000 diamonds just patched in are not spending, so the tier is refused until BUY_TRANS_10
  // has spent 700.
  expectRefused(gamer, {{"/excinv", {{"excid", "GAMECOST_1"}}, "暂未达成"}});
  ask(gamer, "/excinv", {{"excid", "BUY_TRANS_10"}});
  ask(gamer, "/excinv", {{"excid", "GAMECOST_1"}});
  const Json tiers = ask(gamer, "/gamecost");
  EXPECT_EQ(tiers.at("playercost"), 700);
  EXPECT_EQ(tiers.at("costinfo").at(0).at("state"), "finish");
  expectRefused(gamer, {{"/excinv", {{"excid", "GAMECOST_1"}}, "您已领取"}});
}

TEST_F(Events, TheSinglesDayTiersFollowTheDiamondsSpent) {
  const Gamer gamer = newGamer("光棍");
  pass(3 * kDay);
  // 50000 spent reaches the first two tiers and not the third. A claimed tier leaves a mark, and
  // the second tier's id is one above the first's.
  patch(gamer, {{"dcoincast", 50000}});
  exchange(gamer, "1111_CAST_DIAMOND_1");
  exchange(gamer, "1111_CAST_DIAMOND_2");
  EXPECT_EQ(countOf(gamer, item::kFirstSpendingMark + 1), 1);
  expectRefused(gamer, {{"/excinv", {{"excid", "1111_CAST_DIAMOND_1"}}, "已领取"},
                        {"/excinv", {{"excid", "1111_CAST_DIAMOND_3"}}, "暂未完成"}});

  // A new week counts afresh, and its tiers can be claimed again.
  pass(4 * kDay);
  // The result is dropped; the read itself lets the server start the new week before the marks are
  // counted.
  role(gamer);
  EXPECT_EQ(countOf(gamer, item::kFirstSpendingMark), 0);
  EXPECT_EQ(role(gamer).at("dcoincast"), 0);
}

TEST_F(Events, TheSevenDayShopSellsTodaysOfferTenTimesADay) {
  const Gamer gamer = newGamer("爱买的人");
  const Json offers = ask(gamer, "/role/day7");
  ASSERT_EQ(offers.size(), 7u);
  EXPECT_EQ(offers.at(0).at("TIME"), (kStartMidnight + kDay) * 1000);

  patch(gamer, {{"dcoin", 2000}});
  // Ten pieces in one request use up the day's limit and take 1000 diamonds, 100 each, so one more
  // is refused.
  const Json bought = ask(gamer, "/role/day7", {{"get", 1}, {"time", 10}});
  EXPECT_EQ(bought.at(0).at("COUNT"), 10 * offers.at(0).at("OUTPUT").at(0).at("COUNT").get<int>());
  EXPECT_EQ(role(gamer).at("dcoin"), 1000);
  expectRefused(gamer, {{"/role/day7", kBuyOnce, "今天的特价道具已经买完了,明天再来吧"}});

  pass(kDay);
  ask(gamer, "/role/day7", kBuyOnce);
  // Eight days after the start, past the last of the seven offers.
  pass(7 * kDay);
  expectRefused(gamer, {{"/role/day7", kBuyOnce, "七天狂欢已经结束"}});
}

TEST_F(Events, TheDefendWarGivesCharmsInWindowsAndItsRewardOnceItIsOver) {
  const Gamer gamer = newGamer("守卫");
  const Json claim = ask(gamer, "/defenddailyreward");
  EXPECT_GE(claim.at("picked"), 1);
  EXPECT_EQ(countOf(gamer, item::kTeleportCharm), 2);
  expectRefused(gamer, {{"/defenddailyreward", {}, "还没到领取传送符的时间"},
                        {"/defendfinishreward", {}, "保卫战结束后才能领取奖励"}});

  // The next window opens within five hours, in Shanghai as elsewhere.
  pass(5 * 3600);
  ask(gamer, "/defenddailyreward");
  ask(gamer, "/battle", {{"activity", "defend_high"}});
  // The count was 2 before the second claim as well, so the battle used up as many charms as that
  // claim gave.
  EXPECT_EQ(countOf(gamer, item::kTeleportCharm), 2);
  EXPECT_GT(ask(gamer, "/defendmyinfo").at("myhonor"), 0);

  pass(3 * kDay);
  expectRefused(gamer, {{"/battle", {{"activity", "defend_low"}}, "活动尚未开启"},
                        {"/defenddailyreward", {}, "保卫战已经结束"}});
  patch(gamer, {{"features", {{"defend", {{"honour", 100000}}}}}});
  EXPECT_EQ(ask(gamer, "/defendmyinfo").at("bonus"), 1);
  EXPECT_EQ(ask(gamer, "/defendrank").at(0).at("name"), "守卫");
  EXPECT_EQ(ask(gamer, "/defendfinishreward").size(), 2u);
  expectRefused(gamer, {{"/defendfinishreward", {}, "你已经领取过荣耀奖励了"}});
}

TEST_F(Events, HolidayBossesTakeFreeTriesThenDiamonds) {
  const Gamer gamer = newGamer("挑战者");
  patch(gamer, {{"dcoin", 200}});
  for (int fight = 0; fight < 3; ++fight) ask(gamer, "/battle", {{"activity", "jibiboss_one"}});
  // The number behind national_ is the free tries left: 3 on a new role that Wednesday, 0 after
  // three fights.
  EXPECT_NE(activityOf(role(gamer)).find("national_0"), std::string::npos);
  // The 200 diamonds do not pay for a fourth jibiboss_one; that takes the separate
  // jibiboss_diamond.
  expectRefused(gamer, {{"/battle", {{"activity", "jibiboss_one"}}, "免费次数不足"},
                        {"/battle", {{"activity", "brightshadow_one"}}, "活动尚未开启"},
                        {"/battle", {{"activity", "mmstatue_one"}}, "活动尚未开启"}});
  ask(gamer, "/battle", {{"activity", "jibiboss_diamond"}});
  EXPECT_EQ(role(gamer).at("dcoin"), 0);

  pass(3 * kDay);
  // mmstatue_one is open by now, but it also asks for an earlier victory, whose mark the grant
  // below supplies.
  expectRefused(
      gamer, {{"/battle", {{"activity", "mmstatue_one"}}, "击败精灵废墟的首领黑蛙王后才能挑战"}});
  server->grant(gamer.name, item::kEdenMark);
  ask(gamer, "/battle", {{"activity", "mmstatue_one"}});
}

TEST_F(Events, AChristmasDrawSpendsAStockingAndBringsAHat) {
  const Gamer gamer = newGamer("圣诞老人");
  const Json info = ask(gamer, "/christmasInfo");
  ASSERT_EQ(info.at("exchange").size(), 8u);
  expectRefused(gamer, {{"/excinv", {{"excid", "XMAS_DRAW"}}, "圣诞袜不足"},
                        {"/excinv", {{"excid", "EXC_REWARD_LOW"}}, "钻石不足"}});

  patch(gamer, {{"dcoin", 300}});
  exchange(gamer, "EXC_REWARD_LOW");
  const Json drawn = exchange(gamer, "XMAS_DRAW");
  EXPECT_EQ(drawn.at(1), (Json{{"QZID", item::kChristmasHat}, {"COUNT", 1}}));
  EXPECT_EQ(countOf(gamer, item::kChristmasStocking), 0);

  const std::string cheapest = info.at("exchange").at(5).at("API");
  expectRefused(gamer, {{"/excinv", {{"excid", cheapest}}, "圣诞帽不足"}});
  // The hat from the draw and these four make five, which the exchange uses up; with the first hat
  // alone it was refused.
  server->grant(gamer.name, item::kChristmasHat, 4);
  exchange(gamer, cheapest);
  EXPECT_EQ(countOf(gamer, item::kChristmasHat), 0);
}

}  // namespace
}  // namespace vaxo::server
