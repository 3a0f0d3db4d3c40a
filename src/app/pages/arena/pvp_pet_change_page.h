#pragma once

namespace vaxo {

/// Opens the dialog in which the two arena pets are set, rested and healed.
void openPvPPetChange();

}  // namespace vaxo
