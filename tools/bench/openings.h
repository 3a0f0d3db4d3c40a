#pragma once

#include <span>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/roads.h"

namespace vaxo::bench {

/// A page or dialog that the veteran opens with one tap.
struct Opening {
  /// The node that shows that it is open, which is mostly the key of its layout.
  std::string page;
  /// From the hub. The last one opens it.
  std::vector<Selector> taps;
};

std::span<const Opening> openings();

/// From the hub, makes all taps but the last, and returns the place of that one.
Vec2 approach(Driver& game, const Opening& opening);

/// Closes every pop-up and shows the hub.
void returnToHub(Driver& game);

}  // namespace vaxo::bench
