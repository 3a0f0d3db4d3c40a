#pragma once

#include "app/model/pet.h"

namespace vaxo {

/// Lets the player put the pet in a fighting slot or ride it.
void openSlotChooser(const Pet& pet);

}  // namespace vaxo
