#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/json.h"
#include "server/fight/fighter.h"
#include "server/model/family.h"
#include "server/rule_book.h"

namespace vaxo::server {

// The line-ups with which members fight in the family fights and the manor contest.

inline constexpr auto kFamilyFight = "fight";
inline constexpr auto kManorFight = "manor";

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
