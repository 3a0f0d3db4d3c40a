/*
 * Sends the sprite round a rectangle in an endless sequence of four moves that ends where it
 * began.
 */
#include "app/ui/running_light.h"

#include "app/config/config.h"

namespace vaxo {

RunningLight::RunningLight() : Sprite(ROOT_DIRECTORY + "UI_Reminder_Light.png") {}

void RunningLight::runAround(Rect rect, float pointsPerSecond) {
  stopAllActions();
  setPosition(rect.origin());
  if (rect.empty()) return;

  // Times follow the lengths of the sides to keep the speed even: 500 points at 250 a second take
  // 2 seconds.
  const double across = rect.width / pointsPerSecond;
  const double up = rect.height / pointsPerSecond;
  runAction(act::forever(act::sequence({
      act::moveTo(across, {rect.right(), rect.y}),
      act::moveTo(up, {rect.right(), rect.top()}),
      act::moveTo(across, {rect.x, rect.top()}),
      act::moveTo(up, rect.origin()),
  })));
}

}  // namespace vaxo
