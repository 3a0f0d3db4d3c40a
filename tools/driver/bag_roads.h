#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"

/// The ways to a bag item's pop-up, for journeys and the tour.
namespace vaxo {

/// Leaves the player's role only these items, with these counts, so that the bag's item list shows
/// them all on one screen. Marks stay as they are. The client fetches the role again.
void keepOnlyItems(Driver& game, const std::vector<std::pair<int, std::int64_t>>& items);

/// From anywhere in the main scene: the bag tab's item list, and a tap on the item of that name.
void tapBagItem(Driver& game, const std::string& name);

}  // namespace vaxo
