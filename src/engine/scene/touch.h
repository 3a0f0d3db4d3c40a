#pragma once

#include "engine/core/geometry.h"

namespace vaxo {

/// A finger on the screen, in canvas points.
struct Touch {
  Vec2 position;
  /// Where it was at the event before, and where it went down.
  Vec2 previous;
  Vec2 start;
};

}  // namespace vaxo
