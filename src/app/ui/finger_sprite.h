#pragma once

#include "engine/scene/sprite.h"

namespace vaxo {

/// The hand that shows where to tap. Its position is that of the fingertip.
class FingerSprite : public Sprite {
 public:
  FingerSprite();

  /// Bobs above its place for ever.
  FingerSprite& startAnimation();
  /// Moves the fingertip there and bobs afresh.
  void pointAt(Vec2 target);
};

}  // namespace vaxo
