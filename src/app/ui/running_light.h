#pragma once

#include "engine/scene/sprite.h"

namespace vaxo {

/// A spark that circles something to draw the eye to it.
class RunningLight : public Sprite {
 public:
  RunningLight();

  /// Goes round a rectangle of its parent for ever, anticlockwise from the lower left corner.
  void runAround(Rect rect, float pointsPerSecond = 250);
};

}  // namespace vaxo
