/*
 * Keeps the tree of nodes, in which a parent owns its children, and gives each node its transform,
 * drawing, actions and touches. Drawing and hit tests build on `toParent`, chained up to the root.
 * Changes call `invalidate`, which reaches the stage only from a node that is shown. Actions and
 * frame updates move on in `animate`, whose result says whether the node needs further frames.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace vaxo {
namespace {

float slope(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 180); }

}  // namespace

Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  drawingOrder_.clear();
  invalidate();
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  Node& parent = *parent_;
  const auto place = std::ranges::find(parent.children_, this, &std::unique_ptr<Node>::get);
  // The check comes before any change, so both nodes are left as they were when it throws.
  if (place == parent.children_.end()) throw ProgrammingError("a widget's part can't be removed");
  parent_ = nullptr;
  // Ownership is taken first, or erasing the place would destroy this node.
  auto self = std::move(*place);
  parent.children_.erase(place);
  parent.drawingOrder_.clear();
  parent.invalidate();
  return self;
}

void Node::removeFromParent() {
  if (auto self = detach()) Stage::current().retire(std::move(self));
}

void Node::removeAllChildren() {
  drawingOrder_.clear();
  invalidate();
  // The list is emptied before the loop, so nothing that runs meanwhile can change what is being
  // walked through.
  for (auto& child : std::exchange(children_, {})) {
    child->parent_ = nullptr;
    Stage::current().retire(std::move(child));
  }
}

void Node::end() {
  dropCallbacks();
  stopAllActions();
  lastFrame_.reset();
  for (const auto& child : children_) child->end();
}

const std::vector<Node*>& Node::childrenInDrawingOrder() const {
  // Only the size tells whether the list is up to date, so whatever changes the children or their
  // order has to clear it. Children of equal order stay as they were added.
  if (drawingOrder_.size() != children_.size()) {
    for (const auto& child : children_) drawingOrder_.push_back(child.get());
    std::ranges::stable_sort(drawingOrder_, {}, &Node::zOrder_);
  }
  return drawingOrder_;
}

void Node::setZOrder(int zOrder) {
  change(zOrder_, zOrder);
  if (parent_) parent_->drawingOrder_.clear();
}

Affine Node::toParent() const {
  Affine m = Affine::scaling(scale_.x, scale_.y);
  if (skew_ != Vec2{}) m = m * Affine{1, slope(skew_.y), slope(skew_.x), 1, 0, 0};
  // The rightmost factor acts first: a point is skewed, then scaled, then turned.
  if (rotation_ != 0) m = Affine::rotation(rotation_) * m;
  // This puts the anchor on the position. A box of 100 by 50 with its anchor in the middle and its
  // position at (200, 100) has its origin at (150, 75).
  const Vec2 origin = position_ - m.apply(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
  m.tx = origin.x;
  m.ty = origin.y;
  return m;
}

Affine Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

Vec2 Node::worldToLocal(Vec2 point) const {
  // Without an inverse, as at a scale of 0, the point comes back unchanged.
  return toWorld().inverse().value_or(Affine()).apply(point);
}

void Node::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // The parent is told, because a node that has just been hidden no longer counts as shown and its
  // own call would do nothing.
  if (parent_) parent_->invalidate();
}

bool Node::isShown() const {
  const Node* node = this;
  while (node->visible_ && node->parent_) node = node->parent_;
  return node->visible_ && Stage::running() && node == &Stage::current().scene();
}

void Node::invalidate() const {
  // Most changes come in a frame that is already to be drawn, which the stage knows at once.
  if (!Stage::running()) return;
  Stage& stage = Stage::current();
  if (!stage.changed() && isShown()) stage.invalidate();
}

void Node::render(const Painter& parentPainter) const {
  if (!visible_) return;
  Painter painter = parentPainter.nested(toParent(), opacity_);
  if (clips_) painter = painter.clippedTo(Rect::of(size_));
  if (!painter.canShow()) return;

  const auto& children = childrenInDrawingOrder();
  auto child = children.begin();
  // Children with a negative order go behind the node's own picture, the others in front of it.
  for (; child != children.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(painter);
  draw(painter);
  for (; child != children.end(); ++child) (*child)->render(painter);
}

void Node::runAction(const Action& action) {
  actions_.push_back(
      std::make_shared<RunningAction>(RunningAction{action(*this), Scheduler::current().time()}));
  Stage::current().keepAnimating(*this);
}

void Node::stopAllActions() {
  actions_.clear();
  actionsOwner_.dropCallbacks();
}

void Node::setAnimating(bool animating) {
  if (!animating) return lastFrame_.reset();
  // A node that is already animating keeps its last time, so the next step loses nothing.
  if (!lastFrame_) lastFrame_ = Scheduler::current().time();
  Stage::current().keepAnimating(*this);
}

bool Node::animate(double now) {
  // A step may stop the actions, which empties the list, or start others, which it appends and
  // which wait for the next frame. Those that were there keep their places until they end.
  const Watch unstopped = actionsWatch();
  std::size_t place = 0;
  // The count is taken once, which leaves out actions appended on the way.
  for (std::size_t step = 0, count = actions_.size(); step < count && !unstopped.expired();
       ++step) {
    // The copy keeps the run alive if its own step empties the list.
    const std::shared_ptr<RunningAction> action = actions_[place];
    // This stays true if the step fails before giving a result, so a failing action is taken off
    // instead of failing again in every frame.
    bool over = true;
    runGuarded([&] { over = action->run(now - std::exchange(action->lastStep, now)).has_value(); });
    if (unstopped.expired()) break;
    if (over) {
      // The next action moves into this place. If the second of three ends, the third is found at
      // 1 in the last step.
      actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(place));
    } else {
      ++place;
    }
  }
  if (lastFrame_) {
    const double seconds = now - std::exchange(*lastFrame_, now);
    runGuarded([&] { onFrame(seconds); });
  }
  // Asked last, since `onFrame` may have started actions or stopped the animation.
  return hasActions() || lastFrame_;
}

void Node::onTap(Callback listener) {
  touchEnabled_ = true;
  tapped_.connect(*this, std::move(listener));
}

void Node::onTouchDown(Callback listener) {
  touchEnabled_ = true;
  touchedDown_.connect(*this, std::move(listener));
}

bool Node::answersTouches() const {
  return touchEnabled_ && (tapped_.connected() || touchedDown_.connected());
}

bool Node::hitTest(Vec2 point) const {
  const auto toLocal = toWorld().inverse();
  // A node without an inverse transform or with an empty size is never hit.
  return toLocal && !size_.empty() && Rect::of(size_).contains(toLocal->apply(point));
}

void Node::onTouchBegan(const Touch&) { touchedDown_.emit(); }

void Node::onTouchEnded(const Touch& touch) {
  // Only a touch that ends over the node counts as a tap.
  if (hitTest(touch.position)) tapped_.emit();
}

}  // namespace vaxo
