#pragma once

#include <string>
#include <vector>

#include "server/core/dice.h"
#include "server/fight/fighter.h"

namespace vaxo::server {

/// The levels of the beasts of one encounter on a map.
std::vector<int> rollEncounter(const MapTemplate& map, Dice& dice);

/// Beasts of the map's kinds, at those levels.
fight::Team packOf(const MapTemplate& map, const std::vector<int>& levels, const Tables& tables,
                   Dice& dice);

/// A match for a role of the map's recommended power with two pets of its level. Refuses the
/// request on a map without a boss.
fight::Team bossOf(const MapTemplate& map, const Tables& tables);

/// A boss of an event: one pet of that kind, as strong as a map boss of that recommended power.
fight::Team eventBoss(const std::string& name, int species, int level, double power,
                      const Tables& tables);

/// The spirit king who bars the way to a rebirth, by the rebirths done so far.
fight::Team spiritKing(int rebirths, const Tables& tables);

}  // namespace vaxo::server
