#pragma once

/// Five more places for diamonds. A role that can't pay for them is not asked.
namespace vaxo {

void offerBagPlaces();
void offerPenPlaces();

}  // namespace vaxo
