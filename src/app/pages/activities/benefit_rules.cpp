/*
 * Decides statuses, titles and amounts for the benefits list from the player's fields and a given
 * time, without touching the screen. The clock is always a parameter, so one call works with one
 * moment throughout.
 */
#include "app/pages/activities/benefit_rules.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/player.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kFirstCardVip = 4;

}  // namespace

std::int64_t daysLeft(std::int64_t end, std::int64_t now) {
  // Rounds up: 86400 seconds left give 1 day, and 86401 give 2.
  return (end - now + kSecondsPerDay - 1) / kSecondsPerDay;
}

std::string benefitsTitle(const Player& player, std::int64_t now) {
  if (player.startreward > now) {
    return fmt::format("火爆新服活动还剩{}天", daysLeft(player.startreward, now));
  }
  if (const std::int64_t revel = player.revelshop.value_or(0); revel > now) {
    return fmt::format("火爆七天特价活动还剩{}天", daysLeft(revel, now));
  }
  if (player.endlucky > now) {
    return fmt::format("火爆幸运大转盘还剩{}天", daysLeft(player.endlucky, now));
  }
  return "每天记得要来领VIP奖励哦!";
}

int effectiveVip(const Player& player, std::int64_t now, const std::vector<int>& vipExp) {
  // Recharges count only while the first card is running and the level is exactly 4; otherwise the
  // stored level stands.
  if (player.firstcard <= now || player.vip != kFirstCardVip) return player.vip;
  // Counts the thresholds that the recharges exceed: with 100 and 500, a recharge of 300 gives
  // level 1.
  int level = 0;
  while (level < std::ssize(vipExp) && vipExp[level] < player.recharge) ++level;
  return level;
}

BenefitStatus vipLevelGiftStatus(const Player& player, std::int64_t now,
                                 const std::vector<int>& vipExp) {
  const bool due =
      player.vip <= kHighestVip && effectiveVip(player, now, vipExp) + player.vipgift > kHighestVip;
  return due ? BenefitStatus::kReward : BenefitStatus::kFinish;
}

BenefitStatus tierStatus(const Player& player, const SpendingTier& tier) {
  // Comes first, so that a tier already taken is not offered again however much was spent.
  if (player.chkQzExist(tier.getqzid)) return BenefitStatus::kRewarded;
  return player.dcoincast >= tier.cast ? BenefitStatus::kReward : BenefitStatus::kUnfinished;
}

std::string shortAmount(std::int64_t amount) {
  constexpr std::int64_t kTenThousand = 10000;
  if (amount < kTenThousand) return std::to_string(amount);
  return numberText(static_cast<double>(amount) / kTenThousand) + "W";
}

}  // namespace vaxo
