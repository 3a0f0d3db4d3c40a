#include "server/fight/blows.h"

#include <algorithm>

namespace vaxo::server::fight {

namespace {

constexpr double kBaseMiss = 5;
constexpr double kLeastMiss = 2;
constexpr double kMostMiss = 60;
constexpr double kBaseCritical = 5;
constexpr double kMostCritical = 75;
constexpr double kCriticalFactor = 1.5;
constexpr double kMostReduction = 75;
/// Chosen so that two equal parties are done well before the round limit.
constexpr double kDamagePerAttack = 2.5;
/// What a full element advantage adds to the damage, and a full disadvantage takes from it.
constexpr double kElementWeight = 0.15;

int counterPoints(const ElementPoints& winner, const ElementPoints& loser) {
  return winner.earth * loser.water + winner.water * loser.fire + winner.fire * loser.wind +
         winner.wind * loser.earth;
}

}  // namespace

double elementAdvantage(const Stats& attacker, const Stats& defender) {
  const int points = counterPoints(attacker.elements, defender.elements) -
                     counterPoints(defender.elements, attacker.elements);
  return std::clamp(points / 100.0, -1.0, 1.0);
}

double missChance(const Stats& attacker, const Stats& defender) {
  return std::clamp(kBaseMiss + defender.dod - attacker.hit, kLeastMiss, kMostMiss);
}

double criticalChance(const Stats& attacker, const Stats& defender) {
  return std::clamp(kBaseCritical + attacker.cri - defender.tou, 0.0, kMostCritical);
}

double plainDamage(const Stats& attacker, const Stats& defender, double piercing) {
  // Defence counts by its ratio to the attack, so fights feel alike at every level and no armour
  // is proof against a blow.
  const double attack = std::max(attacker.powers.att, 1.0);
  const double defence = defender.powers.def * (1 - piercing / 100);
  const double reduction = std::min(defender.bonuses.exdr, kMostReduction);
  return kDamagePerAttack * attack * attack / (attack + defence) *
         (1 + attacker.bonuses.exad / 100) * (1 - reduction / 100) *
         (1 + kElementWeight * elementAdvantage(attacker, defender));
}

double criticalFactor(const Stats& attacker) {
  return kCriticalFactor + attacker.bonuses.excp / 100;
}

Stats wielding(Weapon weapon, Stats attacker) {
  if (weapon == Weapon::Bow) {
    attacker.hit /= 2;
    attacker.bonuses.vam /= 2;
  } else if (weapon == Weapon::Boomerang) {
    attacker.bonuses.vam = 0;
  }
  return attacker;
}

}  // namespace vaxo::server::fight
