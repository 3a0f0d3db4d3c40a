#pragma once

namespace vaxo {

/// Opens the dialog in which the day's reward for the floors climbed is claimed.
void openChallenge100pGift();

}  // namespace vaxo
