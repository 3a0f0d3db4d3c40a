/*
 * Shows the hand image and bobs it with a pair of opposite relative moves, which bring it back to
 * its starting place after each round.
 */
#include "app/ui/finger_sprite.h"

#include "app/config/config.h"

namespace vaxo {
namespace {

constexpr float kBobHeight = 50;
constexpr double kRiseSeconds = 0.9;
constexpr double kFallSeconds = 0.7;

}  // namespace

FingerSprite::FingerSprite() : Sprite(ROOT_DIRECTORY + "Finger.png") { setAnchor(anchor::kBottom); }

FingerSprite& FingerSprite::startAnimation() {
  // Otherwise a second call would add another bob to the running one.
  stopAllActions();
  runAction(act::forever(act::sequence(
      {act::moveBy(kRiseSeconds, {0, kBobHeight}), act::moveBy(kFallSeconds, {0, -kBobHeight})})));
  return *this;
}

void FingerSprite::pointAt(Vec2 target) {
  setPosition(target);
  startAnimation();
}

}  // namespace vaxo
