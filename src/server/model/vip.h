#pragma once

#include "server/model/role.h"

namespace vaxo::server {

/// An allowance that nobody can use up. The client needs a number all the same.
inline constexpr int kUnlimited = 9999;

/// What a VIP level grants, as the VIP page promises it.
struct Privileges {
  /// Percentages: more experience and stone coins from idle fights, and more from the mount.
  int idleBonus = 0;
  int mountBonus = 0;
  /// Times a day.
  int luckyDraws = 0;
  int fastFights = 0;
  int forgeRefreshes = 0;
  int arenaGuards = 0;
  int shopRefreshes = 0;
  /// The most places that can be bought.
  int bagLimit = 0;
  int penLimit = 0;
};

const Privileges& privilegesOf(const Role& role);

/// How often five more places can still be bought.
int bagExpansionsLeft(const Role& role);
int penExpansionsLeft(const Role& role);

inline constexpr int kPlacesPerExpansion = 5;

}  // namespace vaxo::server
