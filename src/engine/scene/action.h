#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/result.h"

namespace vaxo {

class Node;

/// One run of an action on one node. Called with the seconds that have passed since the last call,
/// it gives nothing while it goes on, and the seconds that it didn't need once it is over.
using ActionRun = std::function<std::optional<double>(double seconds)>;

/// A change over time that any node can be asked to run: see `Node::runAction`.
using Action = std::function<ActionRun(Node&)>;

/// Bends the progress of an action, from 0 to 1.
using Easing = float (*)(float);

namespace ease {
float linear(float t);
float in(float t);
float out(float t);
float inOut(float t);
/// Overshoots the end and comes back.
float backOut(float t);
}  // namespace ease

namespace act {

Action moveTo(double seconds, Vec2 position, Easing easing = ease::linear);
Action moveBy(double seconds, Vec2 offset, Easing easing = ease::linear);
Action scaleTo(double seconds, float scale, Easing easing = ease::linear);
Action scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
Action rotateBy(double seconds, float degrees, Easing easing = ease::linear);
/// Opacity runs from 0 to 1.
Action fadeTo(double seconds, float opacity, Easing easing = ease::linear);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// Calls `apply` with the progress in every frame.
Action tween(double seconds, std::function<void(float)> apply, Easing easing = ease::linear);

Action delay(double seconds);
Action place(Vec2 position);
/// The callback goes with the node, so it may capture the node and its ancestors.
Action call(Callback callback);
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// Runs all at once and ends with the longest.
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

}  // namespace act
}  // namespace vaxo
