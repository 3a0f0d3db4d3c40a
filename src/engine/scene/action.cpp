/*
 * Builds actions as nested closures: calling an action with a node starts a run, and the run keeps
 * its own progress, so one action can be started many times. Changes of a single thing go through
 * `timed`, and those that follow each other through `oneAfterAnother`. A finished run hands back
 * the seconds it didn't need, and the next one starts with them, so chains keep time whatever the
 * frame rate.
 */
#include "engine/scene/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/node.h"

namespace vaxo {

namespace ease {

float linear(float t) { return t; }
float in(float t) { return t * t; }
float out(float t) { return t * (2 - t); }
float inOut(float t) { return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2; }

float backOut(float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = t - 1;
  // At 0.5, `left` is -0.5 and the result 1 + 0.25 * 0.35 = 1.0875, already past the end; at 0 and
  // 1 the curve meets 0 and 1.
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace ease

namespace act {
namespace {

// In seconds. Ten steps of 0.1 add up to slightly less than 1, which would otherwise cost another
// frame.
constexpr double kRoundingSlack = 1e-6;

/// `begin` looks at the node when the action starts and returns what to do with the progress.
template <class Begin>
Action timed(double duration, Easing easing, Begin begin) {
  return [=](Node& node) -> ActionRun {
    return
        [=, apply = begin(node), elapsed = 0.0](double seconds) mutable -> std::optional<double> {
          elapsed += seconds;
          const bool over = elapsed >= duration - kRoundingSlack;
          // The last call gets exactly 1 without the easing, so a change ends on its target. A
          // duration of 0 is over at once and never reaches the division.
          apply(over ? 1.f : easing(static_cast<float>(elapsed / duration)));
          if (!over) return std::nullopt;
          // Within the slack, `elapsed` may still be just below the duration, hence the lower
          // bound. A duration of 0.5 with two steps of 0.3 gives back 0.1.
          return std::max(0.0, elapsed - duration);
        };
  };
}

/// Moves a property from its value at the start to `target`.
template <class T>
Action towards(double seconds, Easing easing, T (Node::*get)() const, void (Node::*set)(T),
               T target) {
  return timed(seconds, easing, [=](Node& node) {
    return [=, &node, from = (node.*get)()](float t) { (node.*set)(from * (1 - t) + target * t); };
  });
}

/// Adds `amount` to a property bit by bit, so that it combines with other changes.
template <class T>
Action adding(double seconds, Easing easing, T (Node::*get)() const, void (Node::*set)(T),
              T amount) {
  return timed(seconds, easing, [=](Node& node) {
    // `done` holds the progress already added. For an amount of 100, progress of 0.25 and then 0.6
    // adds 25 and then 35. The last progress is 1, so the parts add up to the whole amount, even
    // when the easing overshoots and some are negative.
    return [=, &node, done = 0.f](float t) mutable {
      (node.*set)((node.*get)() + amount * (t - std::exchange(done, t)));
    };
  });
}

Action instant(std::function<void(Node&)> change) {
  return timed(0, ease::linear, [=](Node& node) { return [=, &node](float) { change(node); }; });
}

/// Runs the actions that `next` gives for 0, 1, 2... until it gives none.
Action oneAfterAnother(std::function<const Action*(std::size_t)> next) {
  return [next](Node& node) -> ActionRun {
    return [next, &node, run = node.actionsWatch(), index = std::size_t{0},
            current = ActionRun()](double seconds) mutable -> std::optional<double> {
      // An endless repeat of something instant must still let the frame end.
      constexpr int kMostStepsPerFrame = 1000;
      // A step may stop the node's actions, so the watch is asked before each further one; nothing
      // else in the chain starts after that.
      for (int step = 0; step < kMostStepsPerFrame && !run.expired(); ++step) {
        if (!current) {
          const Action* action = next(index++);
          if (!action) return seconds;
          // Each action starts only when its turn comes, so a `moveTo` sets out from where the one
          // before it left the node.
          current = (*action)(node);
        }
        const auto left = current(seconds);
        if (!left) break;
        // After a delay of 0.5, a frame of 0.6 leaves 0.1 for the next action within the same
        // frame.
        seconds = *left;
        current = nullptr;
      }
      return std::nullopt;
    };
  };
}

}  // namespace

Action moveTo(double seconds, Vec2 position, Easing easing) {
  return towards(seconds, easing, &Node::position, &Node::setPosition, position);
}

Action moveBy(double seconds, Vec2 offset, Easing easing) {
  return adding(seconds, easing, &Node::position, &Node::setPosition, offset);
}

Action scaleTo(double seconds, float scale, Easing easing) {
  return scaleTo(seconds, Vec2{scale, scale}, easing);
}

Action scaleTo(double seconds, Vec2 scale, Easing easing) {
  return towards<Vec2>(seconds, easing, &Node::scale, &Node::setScale, scale);
}

Action rotateBy(double seconds, float degrees, Easing easing) {
  return adding(seconds, easing, &Node::rotation, &Node::setRotation, degrees);
}

Action fadeTo(double seconds, float opacity, Easing easing) {
  return towards(seconds, easing, &Node::opacity, &Node::setOpacity, opacity);
}

Action fadeIn(double seconds) { return fadeTo(seconds, 1); }
Action fadeOut(double seconds) { return fadeTo(seconds, 0); }

Action tween(double seconds, std::function<void(float)> apply, Easing easing) {
  // Each run gets its own copy of `apply`, so state inside it starts afresh.
  return timed(seconds, easing, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(double seconds) {
  return tween(seconds, [](float) {});
}

Action place(Vec2 position) {
  return instant([position](Node& node) { node.setPosition(position); });
}

Action call(Callback callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action removeSelf() { return instant(&Node::removeFromParent); }

Action sequence(std::vector<Action> actions) {
  return oneAfterAnother([actions = std::move(actions)](std::size_t index) {
    // The pointer leads into the list that this closure owns, and each run holds a copy of the
    // closure for as long as it needs it.
    return index < actions.size() ? &actions[index] : nullptr;
  });
}

Action repeat(int times, Action action) {
  return oneAfterAnother([times, action = std::move(action)](std::size_t index) {
    // The comparison minds the sign: a negative `times` gives no runs, where a plain one would
    // turn it into a huge number.
    return std::cmp_less(index, times) ? &action : nullptr;
  });
}

Action forever(Action action) {
  return oneAfterAnother([action = std::move(action)](std::size_t) { return &action; });
}

Action together(std::vector<Action> actions) {
  return [actions = std::move(actions)](Node& node) -> ActionRun {
    std::vector<ActionRun> runs;
    runs.reserve(actions.size());
    for (const auto& action : actions) runs.push_back(action(node));

    return [runs = std::move(runs)](double seconds) mutable -> std::optional<double> {
      double spare = seconds;
      std::erase_if(runs, [&](ActionRun& run) {
        const auto left = run(seconds);
        // The longest run leaves the least. Runs of 0.3 and 0.5 in a frame of 1 leave 0.7 and 0.5,
        // so 0.5 is passed on. An empty list passes on everything.
        if (left) spare = std::min(spare, *left);
        return left.has_value();
      });
      if (!runs.empty()) return std::nullopt;
      return spare;
    };
  };
}

}  // namespace act
}  // namespace vaxo
