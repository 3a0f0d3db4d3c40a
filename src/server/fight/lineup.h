#pragma once

#include <initializer_list>
#include <vector>

#include "server/fight/fighter.h"
#include "server/model/role.h"

namespace vaxo::server::fight {

/// A row of the table SKILLS at one of its levels.
Skill skillOf(int qzid, int level, const Tables& tables);

/// The role followed by those of `pets` that it owns.
Team partyOf(const Role& role, std::initializer_list<Guid> pets, const Tables& tables);

/// The same for a line-up that is only known when the fight is set up.
Team partyOf(const Role& role, const std::vector<Guid>& pets, const Tables& tables);

/// The role with its two fighting pets.
Team partyOf(const Role& role, const Tables& tables);

}  // namespace vaxo::server::fight
