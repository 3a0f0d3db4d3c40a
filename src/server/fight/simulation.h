#pragma once

#include <cstdint>
#include <vector>

#include "server/fight/script.h"

namespace vaxo::server::fight {

/// A round can take the screen several seconds, so a stalemate is cut short.
inline constexpr int kRoundLimit = 15;

struct Outcome {
  Script script;
  bool won = false;
  /// The life left to each member of the own team, in the team's order.
  std::vector<std::int64_t> hpLeft;
};

/// Fights until one side has fallen or the rounds are over. The same teams and seed give the same
/// fight. When the rounds run out against a party, the roles' life decides; against a pack, the
/// own side has lost.
Outcome simulate(const Team& own, const Team& enemy, std::uint64_t seed);

}  // namespace vaxo::server::fight
