// The daily sign-in and the newcomer's seven gifts.

#include "server/model/daily.h"
#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

// Two calendars share one scheme: a function turns a day number, counted from 1, into that day's
// rewards. A request without a claim lists the whole calendar, and a claim grants a single day,
// both from the same function, so what is shown is what is given. For each calendar the role holds
// a flag that allows today's claim and a count of the days taken. The sign-in starts over when
// full, while the newcomer's gifts end.
constexpr int kSignInDays = 15;
constexpr int kRichFactor = 2;

/// Every fifth day is a feast. The days between take turns with what a role uses up.
Rewards signInRewards(int day) {
  constexpr int kFeastInterval = 5;
  constexpr Reward kSupplies[kFeastInterval] = {{item::kLuckyCoin, 1},
                                                {item::kIntensifyStone, 5},
                                                {item::kPetMeat, 5},
                                                {item::kFireSeed, 20},
                                                {item::kFireStone, 1}};
  // Days 1 to 5 are round 1, days 6 to 10 round 2, days 11 to 15 round 3. Day 7 brings 20
  // diamonds, 14000 stone coins and 10 pet meat. Day 10 is a feast with 100 diamonds, 20000 coins,
  // 2 lucky coins and 2 god stones.
  const int round = (day - 1) / kFeastInterval + 1;
  const bool feast = day % kFeastInterval == 0;
  // The remainder is 0 on a feast, so the first supply belongs to the fifth day, not to the first.
  const Reward supply = kSupplies[day % kFeastInterval];

  Rewards rewards{{item::kDiamonds, (feast ? 50 : 10) * round},
                  {item::kStoneCoins, 2000 * day},
                  {supply.qzid, supply.count * round}};
  if (feast) rewards.push_back({item::kGodStone, round});
  return rewards;
}

Rewards richSignInRewards(int day) {
  Rewards rewards = signInRewards(day);
  for (Reward& reward : rewards) reward.count *= kRichFactor;
  return rewards;
}

Rewards newcomerGift(int day) {
  constexpr Reward kPresents[kNewcomerGiftDays][2] = {
      {{item::kFireStone, 1}, {item::kPetMeat, 10}},
      {{item::kLuckyCoin, 2}, {item::kIntensifyStone, 10}},
      {{item::kFireStone, 2}, {item::kFireSeed, 50}},
      {{item::kLuckyCoin, 3}, {item::kPetMeat, 30}},
      {{item::kHealingWing, 2}, {item::kIntensifyStone, 30}},
      {{item::kFireStone, 3}, {item::kColourStone, 3}},
      {{item::kLuckyCoin, 10}, {item::kGodStone, 5}},
  };
  // `day` must lie between 1 and the number of rows, which both callers ensure. Day 7 adds 210
  // diamonds and 35000 stone coins to its two presents.
  const auto& [first, second] = kPresents[day - 1];
  return {{item::kDiamonds, 30 * day}, {item::kStoneCoins, 5000 * day}, first, second};
}

Json calendarOf(int days, Rewards (*rewardsOf)(int day)) {
  Json calendar = Json::array();
  for (int day = 1; day <= days; ++day) calendar.push_back(rewardsOf(day));
  return calendar;
}

bool isClaim(const Request& request) { return request.form.optionalText("get") == "1"; }

/// A full calendar stays on show for the rest of its last day. A missed day loses nothing.
void turnFullCalendar(Request& request) {
  Role& role = request.role;
  // After the fifteenth claim `cansign` is 0, so the reset waits until signing in is allowed
  // again. `signIn` relies on it to keep its day within 15.
  if (role.cansign > 0 && role.signtime >= kSignInDays) role.signtime = 0;
}

Json signIn(Request& request) {
  if (!isClaim(request)) {
    return {{"sign", calendarOf(kSignInDays, signInRewards)},
            {"rich", calendarOf(kSignInDays, richSignInRewards)}};
  }
  Role& role = request.role;
  require(role.cansign > 0, "今天已经签到过了,明天再来吧");

  role.cansign = 0;
  // The count is raised first and then names the day: after four sign-ins, this claim is day 5, a
  // feast.
  const int day = ++role.signtime;
  return grant(role, role.richsign > 0 ? richSignInRewards(day) : signInRewards(day), request);
}

Json takeNewcomerGift(Request& request) {
  if (!isClaim(request)) return calendarOf(kNewcomerGiftDays, newcomerGift);
  Role& role = request.role;
  // This check also keeps the raised count within the table of presents.
  require(role.sevenDayCount < kNewcomerGiftDays, "新手礼包已经全部领完了");
  require(role.sevenDayReward > 0, "今天的礼包已经领过了,明天再来吧");

  role.sevenDayReward = 0;
  return grant(role, newcomerGift(++role.sevenDayCount), request);
}

}  // namespace

void addCalendarRules(RuleBook& rules) {
  rules.beforeEachRequest(turnFullCalendar);
  rules.add("/role/daysign", signIn);
  rules.add("/role/remain", takeNewcomerGift);
}

}  // namespace vaxo::server
