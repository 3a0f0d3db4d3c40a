/*
 * Plays the server's rewards through its requests: daily and growth tasks, timed gifts, gift
 * codes, the family shop, the lucky wheel and a new server's calendars. A test makes a gamer, sets
 * fields of the role with `patch`, sends requests that should succeed or be refused, and reads the
 * outcome from the answers and the role's record. Within a test the order counts, because later
 * requests build on what earlier ones spent or marked. The clock starts at Wednesday noon and
 * `pass` moves it on, so hours and days are counted from there.
 */
#include <algorithm>

#include "server/model/ids.h"
#include "server/residents/resident_families.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using Welfare = ServerTest;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
/// From Wednesday noon to Friday's midnight, when the lucky wheel's weekend begins.
constexpr std::int64_t kWheelOpens = 36 * kHour;
constexpr int kTicket = 30207;
constexpr int kGoldEgg = 30208;
constexpr auto kWheelClosed = "幸运大抽奖不在活动时间内";

// Selects the chain that a fast fight advances. The role keeps its state in `dt1c`, `dt1s` and
// `dt1t`.
const Fields kFightChain{{"type", 1}};

TEST_F(Welfare, ADailyTaskIsDoneByItsRequestOnlyWhenThatSucceedsAndPaysOnce) {
  const Gamer gamer = newGamer("勤快人");
  EXPECT_EQ(ask(gamer, "/role/dailytask/tasks")["first_tasks"].size(), 6u);
  expectRefused(gamer, {{"/role/dailytask/reward", kFightChain, "任务还没有完成"}});

  // A refused fast fight does nothing for the task.
  patch(gamer, {{"fastfight", 0}});
  expectRefused(gamer, {{"/quick", {}, "快速战斗次数不足"}});
  EXPECT_EQ(role(gamer)["dt1c"], 0);

  patch(gamer, {{"fastfight", 1}});
  ask(gamer, "/quick");
  // Progress and payment are kept apart: the fight raises `dt1c` to 1, while `dt1s` stays 0 until
  // the reward is claimed.
  EXPECT_EQ(role(gamer)["dt1c"], 1);
  EXPECT_EQ(role(gamer)["dt1s"], 0);
  ask(gamer, "/role/dailytask/reward", kFightChain);
  const Json after = role(gamer);
  EXPECT_EQ(after["dt1t"], 1);
  EXPECT_EQ(after["dt1s"], 1);
  // A second claim meets the same refusal as one made too early, not a message of its own for a
  // reward already paid.
  expectRefused(gamer, {{"/role/dailytask/reward", kFightChain, "任务还没有完成"}});

  // The next day the chain starts again.
  pass(24 * 3600);
  EXPECT_EQ(role(gamer)["dt1t"], 0);
}

TEST_F(Welfare, AGrowthTaskWaitsOnceItsMarkIsSetAndPaysOnce) {
  const Gamer gamer = newGamer("成长中");
  const Fields claim{{"excid", "TASK_EPBAG_EXC"}};
  expectRefused(gamer, {{"/excinv", claim, "任务还没有完成"}});
  patch(gamer, {{"vip", 1}, {"dcoin", 1000}});
  ask(gamer, "/buybag", {{"bag", 1}});
  // The purchase puts the mark among the role's items, and the claim below takes it out again.
  EXPECT_EQ(countOf(gamer, item::kTaskExpandBag + 1), 1);
  ask(gamer, "/excinv", claim);
  EXPECT_EQ(countOf(gamer, item::kTaskExpandBag + 1), 0);
  expectRefused(gamer, {{"/excinv", claim, "奖励已经领取过了"}});
  // Once the reward is paid, a further purchase sets no new mark.
  ask(gamer, "/buybag", {{"bag", 1}});
  EXPECT_EQ(countOf(gamer, item::kTaskExpandBag + 1), 0);
}

TEST_F(Welfare, TheTimedGiftOpensAtItsHoursOnceEach) {
  // Noon: the windows of 9 and 12 o'clock are open, and the day's count is 1.
  const Gamer gamer = newGamer("守时者");
  patch(gamer, {{"dcoin", 50}});
  ask(gamer, "/timegift", {{"double", 1}});
  // One request takes both open windows, so the count goes from 1 to 3, and doubling costs the 50
  // `dcoin`.
  EXPECT_EQ(role(gamer)["timegift"], 3);
  EXPECT_EQ(role(gamer)["dcoin"], 0);
  expectRefused(gamer, {{"/timegift", {}, "好康福利还没到领取时间哦"}});
  // At 16:00 one more window has opened, which brings the count from 3 to 4.
  pass(4 * 3600);
  ask(gamer, "/timegift");
  EXPECT_EQ(role(gamer)["timegift"], 4);
}

TEST_F(Welfare, AGiftCodeIsGoodOnceForEachRoleAndOnlyForItsOwnAccount) {
  const Gamer gamer = newGamer("兑换者");
  const Gamer other = newGamer("旁观者");
  const std::string rid = role(gamer)["id"].get<std::string>();
  // The request names its account and role itself, so the test can mix one gamer's `uid` with
  // another's `rid`.
  const Fields fields{{"cdk", "LUCKY8"}, {"sid", "1"}, {"uid", gamer.uid}, {"rid", rid}};
  EXPECT_EQ(post("/cdk/exc", fields)["result"][0]["COUNT"], 8);
  EXPECT_EQ(post("/cdk/exc", fields)["error"], "这个礼包码已经使用过了");

  // The code is already used up for this role, yet the refusal is about the role: ownership is
  // checked before use.
  Fields stolen = fields;
  stolen["uid"] = other.uid;
  EXPECT_EQ(post("/cdk/exc", stolen)["error"], "找不到你的角色");
  stolen = fields;
  stolen["cdk"] = "NOSUCH";
  EXPECT_EQ(post("/cdk/exc", stolen)["error"], "礼包码无效");
}

TEST_F(Welfare, TheFamilyShopIsForMembersAndItsMemberLevelSetsTheDailyBuys) {
  const Gamer gamer = newGamer("族人");
  expectRefused(gamer, {{"/shoptypelist", {{"stype", "family"}}, "你还没有加入家族"},
                        {"/excinv", {{"excid", "FAMILYSHOP_1"}}, "你还没有加入家族"},
                        {"/shoptypelist", {{"stype", "other"}}, "没有这个商城"}});
  // Membership is set directly, in the first of the resident families. The donation that follows
  // is what the member level of 1 is read after.
  patch(gamer, {{"fid", residentFamilies().front().fid}, {"vip", 0}, {"dcoin", 1500}});
  ask(gamer, "/familymemberdonate");
  // The shop's answer holds the goods alone; the purchases left are the family record's.
  const Json shop = ask(gamer, "/shoptypelist", {{"stype", "family"}});
  EXPECT_EQ(shop.size(), 1u);
  EXPECT_EQ(shop["goods"].size(), 6u);
  const Json family = ask(gamer, "/familyinfo");
  EXPECT_EQ(family["memberlv"], 1);
  EXPECT_EQ(family["shopbuy"], 1);
  // Neither refusal uses up the day's single purchase, or the one below could not succeed.
  expectRefused(gamer, {{"/excinv", {{"excid", "FAMILYSHOP_2"}}, "族员等级不足"},
                        {"/excinv", {{"excid", "VIPSHOP_1"}}, "VIP等级不足"}});
  ask(gamer, "/excinv", {{"excid", "FAMILYSHOP_1"}});
  expectRefused(gamer, {{"/excinv", {{"excid", "FAMILYSHOP_1"}}, "你今日的家族商城购买次数不足"}});
  EXPECT_EQ(ask(gamer, "/familyinfo")["shopbuy"], 0);
  // From noon to noon the clock crosses midnight, which gives the purchase back.
  pass(24 * 3600);
  EXPECT_EQ(ask(gamer, "/familyinfo")["shopbuy"], 1);
}

TEST_F(Welfare, TheWheelGivesItsFreeDrawsByTheHourAndOtherwiseTakesTickets) {
  // Friday noon, while the wheel runs: the free draws of midnight, nine and twelve o'clock.
  pass(kWheelOpens + 12 * kHour);
  const Gamer gamer = newGamer("转盘手");
  // With `cache` the request only loads the wheel: all three free draws are still there for the
  // loop below.
  const Json wheel = ask(gamer, "/lukrou", {{"cache", 1}});
  ASSERT_EQ(wheel["reward"].size(), 12u);
  ASSERT_EQ(wheel["store"].size(), 6u);
  for (int draw = 0; draw < 3; ++draw) {
    const Json prizes = ask(gamer, "/lukrou");
    // A prize must match one of the twelve rewards in both id and count; the right item in a wrong
    // amount fails.
    EXPECT_NE(std::ranges::find(wheel["reward"],
                                Json{{"qzid", prizes[0]["QZID"]}, {"count", prizes[0]["COUNT"]}}),
              wheel["reward"].end());
  }
  expectRefused(gamer, {{"/lukrou", {}, "银蛋不足"}, {"/lukrou", {{"time", 8}}, "银蛋不足"}});
  // The refused draws leave the count at the three free ones taken.
  EXPECT_EQ(role(gamer)["lukrou"], 3);

  patch(gamer, {{"dcoin", 2280}});
  ask(gamer, "/excinv", {{"excid", "BUY_SLIVER_EGG_8"}});
  // A draw of eight answers with nine entries.
  EXPECT_EQ(ask(gamer, "/lukrou", {{"time", 8}}).size(), 9u);
  EXPECT_EQ(countOf(gamer, 30208), 11);
  ask(gamer, "/excinv", {{"excid", "LUCKY_STORE_3"}});
  // The trade takes ten gold eggs, 11 - 10 = 1, and the one left is too few for the next trade.
  EXPECT_EQ(countOf(gamer, 30208), 1);
  expectRefused(gamer, {{"/excinv", {{"excid", "LUCKY_STORE_1"}}, "金蛋不足"}});
}

TEST_F(Welfare, TheWheelDrawsSellsTicketsAndTradesGoldEggsOnlyWhileItRuns) {
  // One list serves both cases: while the wheel is closed each request must be refused with its
  // text, and while it runs the same requests are sent and the text is ignored.
  const std::vector<Refused> requests{
      {"/lukrou", {}, kWheelClosed},
      {"/lukrou", {{"time", 8}}, kWheelClosed},
      {"/excinv", {{"excid", "BUY_SLIVER_EGG_1"}}, kWheelClosed},
      {"/excinv", {{"excid", "LUCKY_STORE_1"}}, kWheelClosed},
  };
  // Outside its window the role's `startlucky` and `endlucky` read 0, and the wheel's data
  // still loads, so that an open page can show the refusals.
  const struct {
    const char* moment;
    // Counted from the start of the test, not from the moment before, so the rows must stay in
    // order of time.
    std::int64_t fromWednesdayNoon;
    bool runs;
  } moments[] = {
      {"Wednesday, closed", 0, false},
      {"the last second before it starts", kWheelOpens - 1, false},
      {"its first second", kWheelOpens, true},
      {"Sunday's last second", kWheelOpens + 3 * kDay - 1, true},
      {"Monday, after its end", kWheelOpens + 3 * kDay, false},
  };
  const Gamer gamer = newGamer("赶早的人");
  std::int64_t passed = 0;
  // The clock is moved by the difference to the last moment: 0, then 129599 seconds, then 1, then
  // 259199, then 1. The steps of one second show that the first second of Friday belongs to the
  // weekend and the first of Monday does not.
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.moment);
    pass(moment.fromWednesdayNoon - passed);
    passed = moment.fromWednesdayNoon;
    // Filled up again for each moment, because a round in which the wheel runs spends from it.
    // Nine tickets cover the single draw and the draw of eight.
    patch(gamer, {{"dcoin", 300}, {"lukrou", 9}, {"items", {{kTicket, 9}, {kGoldEgg, 5}}}});
    const Json record = role(gamer);
    EXPECT_EQ(record["endlucky"] != 0, moment.runs);
    // Holds at every moment, open or closed.
    EXPECT_EQ(ask(gamer, "/lukrou", {{"cache", 1}})["reward"].size(), 12u);
    if (!moment.runs) {
      expectRefused(gamer, requests);
      continue;
    }
    for (const Refused& request : requests) ask(gamer, request.path, request.fields);
  }
}

TEST_F(Welfare, ANewServersCalendarsLastItsFirstFortnight) {
  // Server 6 opened two days ago: today is day 3 of 14.
  const Gamer old = newGamer("老玩家");
  // A role on the default server, which is no longer new, gets an empty calendar rather than a
  // refusal.
  EXPECT_EQ(ask(old, "/role/serverstart"), Json::array());
  const Gamer gamer = newGamer("新玩家", "6");
  const Json days = ask(gamer, "/role/serverstart");
  ASSERT_EQ(days.size(), 14u);
  // `TIME` is in milliseconds and marks a day's end: that of day 3, at index 2, is still to come,
  // while that of day 2 has passed.
  EXPECT_GT(days[2]["TIME"].get<std::int64_t>() / 1000, kStartSeconds);
  EXPECT_LE(days[1]["TIME"].get<std::int64_t>() / 1000, kStartSeconds);
  EXPECT_EQ(ask(gamer, "/role/serverstart", {{"get", 1}}), days[2]["OUT"]);
  expectRefused(gamer, {{"/role/serverstart", {{"get", 1}}, "今天的新服福利已经领过了"}});

  const Json charge = ask(gamer, "/role/rechargereward")[2];
  expectRefused(gamer, {{"/role/rechargereward", {{"get", 1}}, "累计充值还不够哦"}});
  // The total is set to the second level's threshold, which covers the first level too. Each claim
  // then pays one level, the lower first, and the third finds nothing left.
  patch(gamer, {{"recharge", charge["LV2_RECHARGE"]}});
  EXPECT_EQ(ask(gamer, "/role/rechargereward", {{"get", 1}}), charge["LV1"]);
  EXPECT_EQ(ask(gamer, "/role/rechargereward", {{"get", 1}}), charge["LV2"]);
  expectRefused(gamer, {{"/role/rechargereward", {{"get", 1}}, "今天的充值奖励已经全部领过了"}});
  pass(24 * 3600);
  // The mark of the claimed calendar gift is cleared when the day changes.
  EXPECT_EQ(role(gamer)["15daystart"], 0);
}

TEST_F(Welfare, ANewServersArenaRewardWaitsForTheEveningsRanking) {
  const Gamer gamer = newGamer("擂主", "6");
  const Json day = ask(gamer, "/role/serpvp")[2];
  EXPECT_EQ(day["OUT"][0]["QZID"], 90062);
  // The rank is in place before the evening, but at noon it earns nothing yet.
  patch(gamer, {{"rank", 5}});
  expectRefused(gamer, {{"/role/serpvp", {{"get", 1}}, "今天没有可以领取的排名奖励"}});
  EXPECT_EQ(role(gamer)["startpvpf"], 0);
  // The hundred-opponent ranking was settled at six: no floor climbed, nothing to claim.
  EXPECT_EQ(role(gamer)["startowerf"], 1);

  // Moves the clock from noon to 21:00, by which time the day's ranking is settled.
  pass(9 * 3600);
  EXPECT_EQ(role(gamer)["startpvp1"], 1);
  // The claim pays the `REWARDS` of day 3, the row at index 2 that was read before the ranking was
  // settled.
  EXPECT_EQ(ask(gamer, "/role/serpvp", {{"get", 1}}), day["REWARDS"]);
  EXPECT_EQ(role(gamer)["startpvpf"], 1);
  expectRefused(gamer, {{"/role/serpvp", {{"get", 1}}, "今天没有可以领取的排名奖励"}});
}

}  // namespace
}  // namespace vaxo::server
