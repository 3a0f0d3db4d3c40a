#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/config/notice.h"
#include "app/model/pet.h"
#include "app/model/reward_entry.h"

// What the pet workshop charges and offers, apart from its page.
namespace vaxo::workshop {

inline constexpr std::int64_t kSplitStoneCoins = 30000;
inline constexpr std::int64_t kSplitDiamonds = 60;
inline constexpr std::int64_t kFuseStoneCoins = 500000;
inline constexpr std::int64_t kFuseSouls = 1000;

/// The items that a split may give, as its tab shows them.
inline constexpr int kSplitYieldPreview[] = {30172, 30007, 30302, 30301};

/// The fire seeds that splitting the pet costs.
std::int64_t splitFireSeeds(const Pet& pet);

/// The notice lines of a split's yield.
std::vector<NoticeLine> splitNotice(const Rewards& rewards);
/// The notice lines of the pet that a fusion or a rebirth made, under `title`.
std::vector<NoticeLine> newPetNotice(const std::string& title, const Pet& pet);

}  // namespace vaxo::workshop
