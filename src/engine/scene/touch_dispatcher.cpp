/*
 * Routes a touch to nodes in front-to-back order. `begin` walks the tree once and fixes the list
 * of targets, and the later events go to that list wherever the finger moves. A target leaves it
 * when another claims the touch or when it is no longer shown at the end. The list is weak, so
 * nodes that vanish in mid-touch are skipped.
 */
#include "engine/scene/touch_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/diagnostics.h"

namespace vaxo {

// Goes through the drawing order backwards: with children at z-orders -1, 0 and 2, it tries 2, 0,
// the node itself, then -1. Both loops share one iterator, so the second resumes where the first
// stopped.
bool TouchDispatcher::collect(Node& node, Vec2 point, std::vector<Weak<Node>>& targets) {
  if (!node.visible() || (node.clips() && !node.worldRect().contains(point))) return false;

  const auto& children = node.childrenInDrawingOrder();
  auto child = children.rbegin();
  bool swallowed = false;
  for (; !swallowed && child != children.rend() && (*child)->zOrder() >= 0; ++child) {
    swallowed = collect(**child, point, targets);
  }
  // A capturing node is added even after a descendant has swallowed the touch, and so stands
  // behind it in the list.
  if ((!swallowed || node.capturesTouches()) && node.touchEnabled() && node.hitTest(point)) {
    targets.emplace_back(node);
    swallowed = swallowed || node.swallowsTouches();
  }
  for (; !swallowed && child != children.rend(); ++child) {
    swallowed = collect(**child, point, targets);
  }
  return swallowed;
}

std::vector<Weak<Node>> TouchDispatcher::targetsAt(Node& root, Vec2 point) {
  std::vector<Weak<Node>> targets;
  collect(root, point, targets);
  return targets;
}

template <class Deliver>
void TouchDispatcher::forEachTarget(Deliver deliver) {
  // A target may claim the touch, which takes the others off the list.
  for (const auto& target : std::vector(targets_)) {
    if (!target || std::ranges::count(targets_, target.get(), &Weak<Node>::get) == 0) continue;
    runGuarded([&] { deliver(*target); });
  }
}

void TouchDispatcher::begin(Node& root, Vec2 point) {
  cancel();
  touch_ = {point, point, point};
  targets_ = targetsAt(root, point);
  forEachTarget([this](Node& node) { node.onTouchBegan(touch_); });
}

void TouchDispatcher::move(Vec2 point) {
  touch_.previous = std::exchange(touch_.position, point);
  forEachTarget([this](Node& node) { node.onTouchMoved(touch_); });
}

void TouchDispatcher::end(Vec2 point) {
  touch_.previous = std::exchange(touch_.position, point);
  // A page that closed under the finger must not act on it.
  std::erase_if(targets_, [](const Weak<Node>& target) {
    if (!target || target->isShown()) return false;
    target->onTouchCancelled();
    return true;
  });
  forEachTarget([this](Node& node) { node.onTouchEnded(touch_); });
  targets_.clear();
}

void TouchDispatcher::cancel(const Node* keeper) {
  // The list is emptied before the callbacks run, so a nested `cancel` tells no node twice.
  for (const auto& target : std::exchange(targets_, {})) {
    if (!target) continue;
    if (target.get() == keeper) {
      targets_.push_back(target);
    } else {
      runGuarded([&] { target->onTouchCancelled(); });
    }
  }
}

void TouchDispatcher::wheel(Node& root, Vec2 point, float notches) {
  // The targets are found afresh, so a wheel turn leaves a touch under way alone.
  for (const auto& target : targetsAt(root, point)) {
    if (target && target->onWheel(notches)) return;
  }
}

}  // namespace vaxo
