#pragma once

#include "engine/core/result.h"

namespace vaxo {

/// Opens the dialog of a skill: its effect, its next tier and what that costs. `raised` runs when
/// the dialog closes, if the skill was raised while it was open.
void openPetAbilityInfo(int skill, Callback raised);

}  // namespace vaxo
