/*
 * Reads item amounts from answers, keeping each raw entry beside its two numbers.
 */
#include "app/model/reward_entry.h"

namespace vaxo {

RewardEntry readReward(const Json& entry) {
  return {entry["QZID"].toInt().value_or(0), entry["COUNT"].integer().value_or(0), entry};
}

Rewards readRewards(const Json& list) { return readList(list, readReward); }

}  // namespace vaxo
