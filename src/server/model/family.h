#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/core/json.h"

namespace vaxo::server {

// The ranks, fairies and manors, as the client knows them.
inline constexpr auto kLeader = "kfamily_right_leader";
inline constexpr auto kElder = "kfamily_right_founder";
inline constexpr auto kMember = "kfamily_right_member";
inline constexpr auto kBrightFairy = "kfamily_fairy_bright";
inline constexpr auto kDarkFairy = "kfamily_fairy_dark";
inline constexpr auto kNoManor = "kmanor_family_none";

inline constexpr int kMostMembers = 20;
/// Family, member and skill levels all stop here.
inline constexpr int kHighestFamilyLevel = 10;

/// A family of one game server. Its members are the roles there that carry its `fid`.
struct Family {
  /// Unique on its server only.
  std::string fid;
  std::string name;
  std::string fairy = kBrightFairy;
  std::string manor = kNoManor;
  std::string anno;
  int level = 1;
  /// Towards the next level.
  std::int64_t exp = 0;
  std::int64_t money = 0;
  /// The combat power that it asks of those who join.
  std::int64_t cval = 0;

  /// The levels of the family skills by skill id; 0 for one never raised.
  std::map<int, int> skills;
  /// The hash of the protection code that a hand-over asks for; families that nobody founded have
  /// none, and so can't be handed over.
  std::string pin;

  std::int64_t expForNextLevel() const { return 2000 * level * level; }
  int skillLevel(int skill) const { return skills.contains(skill) ? skills.at(skill) : 0; }

  VAXO_JSON_MEMBERS(Family, fid, name, fairy, manor, anno, level, exp, money, cval, skills, pin)
};

/// A role's standing in its family.
struct Membership {
  static constexpr auto kKey = "family";

  std::string right = kMember;
  int level = 1;
  std::int64_t exp = 0;
  /// All that the role has given the family.
  std::int64_t donate = 0;

  std::int64_t expForNextLevel() const { return 300 * level; }

  VAXO_JSON_MEMBERS(Membership, right, level, exp, donate)
};

/// A pet in a slot of a line-up for one of the family contests.
struct LineupPet {
  std::string petid;
  int pos = 1;
  int index = 0;

  VAXO_JSON_MEMBERS(LineupPet, petid, pos, index)
};

struct FightLineup {
  int mypos = 1;
  std::vector<LineupPet> pets;
  /// Until the member changes its pets, it fights with its two fighting pets.
  bool chosen = false;

  VAXO_JSON_MEMBERS(FightLineup, mypos, pets, chosen)
};

/// A member's line-ups for the family fights and the manor contest.
struct FamilyLineups {
  static constexpr auto kKey = "familylineups";

  FightLineup fight;
  FightLineup manor;
  /// Only a leader's counts: the pet that guards the family's manor.
  std::string guard;

  /// Whether a slot of either line-up, or the guard's, holds the pet.
  bool holds(const std::string& pet) const;
  /// Empties every slot that holds the pet.
  void drop(const std::string& pet);

  VAXO_JSON_MEMBERS(FamilyLineups, fight, manor, guard)
};

}  // namespace vaxo::server
