#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/pages/activities/activityintro_item.h"

/// What the benefits list decides without a screen.
namespace vaxo {

class Player;

/// Days left until `end`, a begun day counting whole.
std::int64_t daysLeft(std::int64_t end, std::int64_t now);

/// The line over the list, after the first event window that is still open.
std::string benefitsTitle(const Player& player, std::int64_t now);

/// The VIP level whose gifts the role has earned: while a first card lends it VIP 4, the level
/// that its recharges reach.
int effectiveVip(const Player& player, std::int64_t now, const std::vector<int>& vipExp);

BenefitStatus vipLevelGiftStatus(const Player& player, std::int64_t now,
                                 const std::vector<int>& vipExp);

/// A tier of the singles-day event's spending.
struct SpendingTier {
  std::int64_t cast;
  int rewardqzid;
  int getqzid;
  const char* api;
};

inline constexpr SpendingTier kConsumeItems[] = {
    {30000, 30405, 44108, "1111_CAST_DIAMOND_1"},  {50000, 30406, 44109, "1111_CAST_DIAMOND_2"},
    {100000, 30407, 44110, "1111_CAST_DIAMOND_3"}, {150000, 30408, 44111, "1111_CAST_DIAMOND_4"},
    {300000, 30409, 44112, "1111_CAST_DIAMOND_5"},
};

BenefitStatus tierStatus(const Player& player, const SpendingTier& tier);
/// "3W" for 30000; amounts below 10000 in full.
std::string shortAmount(std::int64_t amount);

}  // namespace vaxo
