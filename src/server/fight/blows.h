#pragma once

#include "server/fight/fighter.h"

namespace vaxo::server::fight {

/// From -1, when the defender's elements wholly beat the attacker's, to 1 for the reverse. Earth
/// beats water, water fire, fire wind, and wind earth.
double elementAdvantage(const Stats& attacker, const Stats& defender);

/// In percent. Every blow may land and every blow may miss.
double missChance(const Stats& attacker, const Stats& defender);
double criticalChance(const Stats& attacker, const Stats& defender);

/// The damage of a blow that lands, before chance varies it.
double plainDamage(const Stats& attacker, const Stats& defender, double piercing);
/// What a critical hit multiplies the damage by.
double criticalFactor(const Stats& attacker);

/// The attacker's numbers as its weapon leaves them.
Stats wielding(Weapon weapon, Stats attacker);

}  // namespace vaxo::server::fight
