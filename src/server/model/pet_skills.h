#pragma once

#include <vector>

#include "server/model/role.h"

namespace vaxo::server {

/// The skills that are open to a kind of pet at a grade value, the rarest first.
std::vector<int> skillsOpenTo(int kind, int grade, const Tables& tables);

/// Sets the pet's three rarest skills. The owner learns, at `level`, those that it lacks.
void teachBestSkills(Role& owner, Pet& pet, int level, const Tables& tables);

}  // namespace vaxo::server
