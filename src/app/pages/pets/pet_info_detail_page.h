#pragma once

#include <vector>

#include "app/model/target.h"

namespace vaxo {

/// Shows the pet at `index`, which the role must own, and lets the player browse the others.
void openPetInfoDetail(std::vector<Guid> pets, int index);

}  // namespace vaxo
