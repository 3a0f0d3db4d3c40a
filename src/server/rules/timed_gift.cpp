// The day's timed gift, once in each of its windows at 9, 12, 16 and 20 o'clock.

#include <algorithm>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kWindowHours[] = {9, 12, 16, 20};
constexpr int kDoublePrice = 50;

int openWindows(Moment now) {
  return static_cast<int>(std::ranges::count_if(
      kWindowHours, [hour = now.hour()](int opens) { return hour >= opens; }));
}

/// `timegift` counts the windows used up today, from 1; 0 is a gift due whatever the hour.
bool isDue(const Role& role, Moment now) { return role.timegift <= openWindows(now); }

/// Larger in later windows, and for a role that has come further.
Rewards timedGift(const Role& role, Moment now) {
  const int window = std::max(openWindows(now), 1);
  return {{item::kStoneCoins, 2000 * window + 100 * role.level},
          {item::kPetMeat, 2 * window},
          {item::kFireSeed, 10 * window}};
}

Json timeGift(Request& request) {
  Role& role = request.role;
  if (request.form.flag("list")) {
    return {{"list", timedGift(role, request.now)}, {"time", request.now.seconds()}};
  }
  require(isDue(role, request.now), "好康福利还没到领取时间哦");
  const bool doubled = request.form.flag("double");
  if (doubled) pay(role, {item::kDiamonds, kDoublePrice}, request.tables);

  Rewards gift = timedGift(role, request.now);
  if (doubled) {
    for (Reward& reward : gift) reward.count *= 2;
  }
  // The boons: the day's tasks start again, one more fast fight, and every pet is rested.
  role.dt1s = role.dt1t < 6 ? 1 : role.dt1s;
  role.dt2s = role.dt2t < 6 ? 1 : role.dt2s;
  role.fastfight += doubled ? 2 : 1;
  for (auto& entry : role.pets) entry.second.weak = 0;
  role.timegift = openWindows(request.now) + 1;
  return grant(role, std::move(gift), request);
}

}  // namespace

void addTimedGiftRules(RuleBook& rules) { rules.add("/timegift", timeGift); }

}  // namespace vaxo::server
