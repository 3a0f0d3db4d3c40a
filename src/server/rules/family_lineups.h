#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/json.h"
#include "server/fight/fighter.h"
#include "server/rule_book.h"

namespace vaxo::server {

// The line-ups with which members fight in the family fights and the manor contest.

inline constexpr auto kFamilyFight = "fight";
inline constexpr auto kManorFight = "manor";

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

/// The line-up as the client reads it: `mypos` and `pets`, the fighting pets in the first slots
/// while the member has chosen none.
Json lineupRecord(const Role& role, const std::string& kind);

/// The row the role fights in, 1 front or 2 back.
int rowOf(const Role& role, const std::string& kind);

/// The role with the pets of its line-up, front row first. `guard` goes first, for the leader of a
/// family that defends its manor.
fight::Team lineupParty(const Role& role, const std::string& kind, const Tables& tables,
                        const std::optional<std::string>& guard = std::nullopt);

/// The family's guard pet, which its leader keeps; nothing when none is set.
std::optional<std::string> guardPetOf(const Role& leader);

}  // namespace vaxo::server
