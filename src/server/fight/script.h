#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "server/fight/fighter.h"

namespace vaxo::server::fight {

enum class Side { Own, Enemy };

/// A fighter as it stands at one moment of the fight.
struct Snapshot {
  Side side = Side::Own;
  int slot = 0;
  std::string name;
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
};

/// A fighter stepping onto the field, with what is needed to draw it.
struct Entrant {
  Snapshot state;
  Appearance appearance;
  ElementPoints elements;
};

struct Opening {
  std::vector<Entrant> fighters;
};

/// A suit's power, which holds for the whole fight.
struct SuitEffect {
  Snapshot wearer;
  std::string name;
};

enum class Blow { Hit, Critical, Miss };

/// Neighbouring attacks of one formation are shown as one step.
enum class Formation { Single, Combined, Group };

struct Attack {
  Snapshot attacker;
  Snapshot defender;
  Blow blow = Blow::Hit;
  std::int64_t damage = 0;
  /// The attacker's elements got the better of the defender's.
  bool countered = false;
  Formation formation = Formation::Single;
  Weapon weapon = Weapon::Plain;
};

struct Reflection {
  Snapshot wearer;
  Snapshot victim;
  std::int64_t damage = 0;
};

struct SkillUse {
  Snapshot caster;
  Snapshot target;
  int skill = 0;
  int level = 1;
  std::int64_t damage = 0;
};

struct Cure {
  Snapshot fighter;
  std::int64_t amount = 0;
};

struct Death {
  Snapshot fighter;
};

/// The second pet takes the place of the fallen first.
struct Switch {
  Entrant fighter;
};

enum class Ending {
  Knockout,
  /// The round limit was reached, and the challenger loses.
  OutOfRounds,
  /// The round limit was reached, and the role with the greater share of its life left wins.
  ByLifeLeft,
};

struct Verdict {
  bool won = false;
  Ending ending = Ending::Knockout;
};

struct Event {
  int round = 1;
  std::variant<Opening, SuitEffect, Attack, Reflection, SkillUse, Cure, Death, Switch, Verdict>
      what;
};

/// All that happened in a fight, from its `Opening` to its `Verdict`.
using Script = std::vector<Event>;

}  // namespace vaxo::server::fight
