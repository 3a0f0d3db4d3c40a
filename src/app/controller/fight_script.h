#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"
#include "engine/core/json.h"

namespace vaxo {

inline constexpr int kOwnSide = 0;
inline constexpr int kEnemySide = 1;

/// The skills that are narrated or drawn unlike the others.
namespace skill {
/// Their effect is told of the caster rather than of the target.
inline constexpr int kCasterEffects[] = {50010, 50011};
inline constexpr int kSuperWolf = 50036;
inline constexpr int kFire = 50037;
}  // namespace skill

/// Where a fighter stands. It may name a slot that doesn't exist; what a record lacks is -1.
struct Place {
  int side = -1;
  int positionIdx = -1;

  bool operator==(const Place&) const = default;
};

/// One fighter as a script gives it. An absent field leaves that part of its slot as it was.
struct FighterRecord {
  Place place;
  std::optional<std::string> name;
  std::optional<double> cur_hp;
  std::optional<double> tol_hp;
  std::optional<std::string> level;
  /// The rebirth count.
  std::optional<int> rein;
  /// The template of a monster or a pet.
  std::optional<int> QZID;
  /// The look of a rival role, and the template of its mount.
  std::optional<int> raid;
  std::optional<int> rideQZID;
  /// The counts of earth, water, fire and wind, joined by ";".
  std::optional<std::string> np;
};

enum class EventKind {
  kUnknown,
  init,
  effect,
  reflect,
  att,
  cri,
  miss,
  skill,
  cure,
  dead,
  sw,
  win,
  lost
};

enum class Weapon { kPlain, bow, boomerang };

/// How a fight ended: by a death, at the round limit, or there by comparing the life left.
enum class Ending { kPlain, over, hpcom };

struct FightEvent {
  EventKind fe = EventKind::kUnknown;
  /// The round.
  std::optional<int> rou;
  FighterRecord att;
  FighterRecord def;
  /// Always 0 for a miss.
  std::optional<double> dam;
  /// The hit exploited an element counter.
  bool np = false;
  /// Part of a combined attack, or of a group attack.
  bool follow = false;
  bool mutil = false;
  Weapon wepn = Weapon::kPlain;
  /// A skill and its level.
  int qzid = 0;
  int lv = 1;
  /// The amount healed.
  std::optional<double> val;
  /// The fighter switched in.
  FighterRecord on;
  Ending re = Ending::kPlain;
  /// Whole seconds until the next fight.
  int cd = 0;
  /// Everyone who takes part.
  std::vector<FighterRecord> data;
  /// The name of a suit effect; for an unknown event, its kind.
  std::optional<std::string> name;

  bool isAttack() const {
    return fe == EventKind::att || fe == EventKind::cri || fe == EventKind::miss;
  }
  /// A "win" or "lost" that came about by the round limit.
  bool endsAtRoundLimit() const {
    return re == Ending::hpcom || (re == Ending::over && fe == EventKind::lost);
  }
};

using FightScript = std::vector<FightEvent>;

struct FightAnswer {
  /// Present when the fight was won.
  std::optional<Rewards> fr;
  FightScript fd;
  /// The enemy is a player with pets.
  bool ft = false;
};

/// Nothing when the answer holds no script. Any other value gives one that can be played.
std::optional<FightAnswer> readFightAnswer(const Json& answer);

/// One to three events that are shown together. Never empty.
using FightStep = std::span<const FightEvent>;

/// The step that begins with the event at `index`, which must exist.
FightStep stepAt(const FightScript& script, std::size_t index);

/// Whether the next step waits for the next tick, rather than following at once.
bool takesTheTick(FightStep step);

}  // namespace vaxo
