#pragma once

#include <cstdint>
#include <vector>

#include "app/model/target.h"

/// Which pieces smelting takes, and what they cost in fire seeds.
namespace vaxo {

class Equipment;
class Player;

inline constexpr int kSmeltSlots = 6;

/// The fire seeds that melting the piece costs; the server charges the same.
std::int64_t fireSeedCost(const Equipment& piece);

/// God smelting takes god-tier and strengthened pieces, normal smelting all others.
bool meltsInMode(const Equipment& piece, bool god);

/// The unlocked bag pieces that the mode takes, the lowest quality first.
std::vector<Guid> smeltCandidates(const Player& player, bool god);

}  // namespace vaxo
