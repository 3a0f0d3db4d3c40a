#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/model/stats.h"

namespace vaxo::server::fight {

/// What the battle screen needs to draw a fighter: a role has a `look`, a beast a `species`.
struct Appearance {
  int level = 1;
  int rebirths = 0;
  std::optional<int> species;
  std::optional<int> look;
  std::optional<int> mount;
};

enum class Weapon {
  Plain,
  /// Strikes two foes in full, with hit and life steal halved.
  Bow,
  /// Strikes every foe for half, without life steal or critical hits.
  Boomerang,
};

/// Raises or lowers attack, defence or agility by a percentage of itself.
struct Modifier {
  double Powers::*power = nullptr;
  double percent = 0;
};

enum class Reach { Self, Allies, Foe, Foes };

struct Skill {
  int id = 0;
  int level = 1;
  Reach reach = Reach::Self;
  /// Used in round r, its modifiers wear off when round r + `rounds` begins.
  int rounds = 0;
  std::vector<Modifier> modifiers;
  /// In percent of a plain blow. A skill that deals damage takes the place of the attack.
  double damage = 0;
  /// The percentage of that damage which heals the caster.
  double drain = 0;
  /// In percent of the target's full life.
  double healing = 0;
};

/// The one skill whose own animation shows its damage. Every other needs attacks to follow it.
inline constexpr int kFireStorm = 50037;

struct Fighter {
  std::string name;
  Appearance appearance;
  Stats stats;
  /// The life it brings from an earlier fight; all of it when absent.
  std::optional<std::int64_t> carriedHp;
  Weapon weapon = Weapon::Plain;
  /// The percentage of the damage taken that is thrown back at the attacker.
  double reflection = 0;
  /// The percentage of a defender's defence that is ignored.
  double piercing = 0;
  /// Only announced: their effects are in the numbers above.
  std::vector<std::string> suitPowers;
  std::vector<Skill> skills;

  std::int64_t maxHp() const { return static_cast<std::int64_t>(stats.powers.hp); }
};

/// One side of a fight. A pack of up to three beasts stands in a row; a party is a role followed by
/// its pets, of which one fights at a time.
struct Team {
  enum class Kind { Pack, Party };

  Kind kind = Kind::Pack;
  std::vector<Fighter> members;
};

}  // namespace vaxo::server::fight
