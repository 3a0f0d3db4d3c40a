#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace vaxo {

/// One item amount of an answer. What the entry lacks is 0.
struct RewardEntry {
  int QZID = 0;
  std::int64_t COUNT = 0;
  /// The entry as it came, for the few pages that read more of it, such as an egg's "GRLV".
  Json record;
};

using Rewards = std::vector<RewardEntry>;

RewardEntry readReward(const Json& entry);
/// In the server's order. Anything but a list holds none.
Rewards readRewards(const Json& list);

/// Names an exchange rule of the game server, such as "DAY_GIFT" or "EXC_30007_2_30003".
using ExchangeId = std::string;

}  // namespace vaxo
