/*
 * Scrolls by moving a container node; the offset isn't stored but derived from that node's
 * position and the content's bounds. A touch stops the movement, and a drag that passes the slop
 * claims the touch and records samples of the offset. On release these give a velocity, with which
 * `onFrame` lets the content coast. A glide target takes precedence over the velocity, and also
 * brings content back that has come to rest past an end.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/stage.h"

namespace vaxo {
namespace {

constexpr int kContainerZOrder = 1;
constexpr int kScrollBarZOrder = 2;

constexpr float kWheelStep = 90;
/// How far the content can be past an end, and the share of a pull that it follows there.
constexpr float kLongestOvershoot = 160;
constexpr float kOvershootGive = 0.4f;

/// The speed of a flick is measured over this many seconds.
constexpr double kFlickSeconds = 0.1;
/// In points per second.
constexpr float kFastestFlick = 6000;
constexpr float kRestingSpeed = 30;
/// Rates of exponential decay, per second.
constexpr float kFriction = 5;
constexpr float kOvershootFriction = 40;
constexpr float kGlideRate = 16;
/// Distances below this are not seen.
constexpr float kHairline = 0.5f;

/// The box around a node and what shows below it, in its own coordinates.
Rect extentOf(const Node& node) {
  Rect extent = Rect::of(node.size());
  // A clipping node shows nothing outside its own box, so its children can't widen the extent.
  if (node.clips()) return extent;
  for (const auto& child : node.children()) {
    if (child->visible()) extent = extent.united(child->toParent().apply(extentOf(*child)));
  }
  return extent;
}

float within(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction)
    : Panel(size),
      container_(addChild(std::make_unique<Node>(), kContainerZOrder)),
      direction_(direction) {
  setClips(true);
  setTouchEnabled(true);
}

void ScrollView::setScrollBar(std::string image, Size size, Rect center) {
  if (!scrollBar_) scrollBar_ = addChild(std::make_unique<Sprite>(), kScrollBarZOrder);
  scrollBar_->setImage(std::move(image));
  scrollBar_->setAnchor(anchor::kBottomLeft);
  scrollBar_->setNineSlice(center);
  if (!size.empty()) scrollBar_->setSize(size);
  placeScrollBar();
}

void ScrollView::placeScrollBar() {
  if (!scrollBar_) return;
  // The limited offset keeps the thumb at the end of its track while the content is pulled
  // further.
  const Vec2 at = limited(offset());
  const Vec2 range = maxOffset();
  const Vec2 room{size().width - scrollBar_->size().width,
                  size().height - scrollBar_->size().height};
  if (direction_ == ScrollDirection::kHorizontal) {
    scrollBar_->setPosition({range.x > 0 ? room.x * at.x / range.x : 0, 0});
  } else {
    // Positions count upwards but offsets downwards: with 100 of room and 50 of a range of 200
    // scrolled, the thumb stands at 75.
    scrollBar_->setPosition({room.x, range.y > 0 ? room.y * (1 - at.y / range.y) : room.y});
  }
}

void ScrollView::setSize(Size size) {
  // Has to come before the new size is set, as it needs the old height. Growing from 300 to 400
  // lifts the container by 100, just as the top edge rises, so the offset stays.
  container_.setPosition(container_.position() + Vec2{0, size.height - this->size().height});
  Panel::setSize(size);
  keepWithinContent();
}

Rect ScrollView::contentBounds() const { return extentOf(container_); }

Vec2 ScrollView::alongDirection(Vec2 movement) const {
  return {direction_ == ScrollDirection::kVertical ? 0 : movement.x,
          direction_ == ScrollDirection::kHorizontal ? 0 : movement.y};
}

Vec2 ScrollView::offset() const {
  const Rect bounds = contentBounds();
  const Vec2 topLeft = container_.position() + Vec2{bounds.x, bounds.top()};
  // In a view 400 high, content whose top stands at 450 has been scrolled down by 50.
  return alongDirection({-topLeft.x, topLeft.y - size().height});
}

Vec2 ScrollView::maxOffset() const {
  const Rect bounds = contentBounds();
  return alongDirection(
      {std::max(0.f, bounds.width - size().width), std::max(0.f, bounds.height - size().height)});
}

Vec2 ScrollView::limited(Vec2 offset, float slack) const {
  const Vec2 range = maxOffset();
  return alongDirection(
      {within(offset.x, -slack, range.x + slack), within(offset.y, -slack, range.y + slack)});
}

void ScrollView::moveTo(Vec2 offset) {
  const Vec2 step = alongDirection(offset - this->offset());
  container_.setPosition(container_.position() + Vec2{-step.x, step.y});
  placeScrollBar();
  onScrolled();
}

void ScrollView::stop() {
  velocity_ = {};
  glideTarget_.reset();
  setAnimating(false);
}

void ScrollView::scrollTo(Vec2 offset) {
  stop();
  moveTo(limited(offset));
}

// Unlike `scrollTo`, this leaves the velocity and the glide target as they are.
void ScrollView::keepWithinContent() { moveTo(limited(offset())); }

void ScrollView::centerOn(const Node& node) {
  const Vec2 away = worldToLocal(node.worldRect().center()) - size().center();
  scrollTo(offset() + Vec2{away.x, -away.y});
}

void ScrollView::glideTo(Vec2 offset) {
  velocity_ = {};
  // Kept as given, since `glide` limits it anew on each frame and so allows for content that
  // changes on the way.
  glideTarget_ = offset;
  setAnimating(true);
}

void ScrollView::onTouchBegan(const Touch& touch) {
  stop();
  Node::onTouchBegan(touch);
}

bool ScrollView::isOwnGesture(Vec2 travel) const {
  // A drag across this view's direction is left to a view around or within it.
  const Vec2 along = alongDirection(travel);
  // In a vertical view a travel of (10, 20) qualifies, while (20, 15) goes mostly across. With
  // both directions nothing lies across, and only the slop counts.
  return along.length() > kTapSlop && along.length() >= (travel - along).length();
}

void ScrollView::onTouchMoved(const Touch& touch) {
  Vec2 from = touch.previous;
  if (!dragging_) {
    if (!isOwnGesture(touch.position - touch.start)) return;
    dragging_ = true;
    samples_.clear();
    // The first step covers the whole way since the touch began, so the content doesn't lag behind
    // by the slop.
    from = touch.start;
    Stage::current().claimTouch(*this);
  }

  const Vec2 finger = worldToLocal(touch.position) - worldToLocal(from);
  const Vec2 before = offset();
  // Past an end the content follows the finger only in part.
  const Vec2 pulled = limited(before) + (before - limited(before)) * (1 / kOvershootGive) +
                      Vec2{-finger.x, finger.y};
  // Content 40 past an end stands for a pull of 100; 50 more make it 150, of which 60 are shown.
  // Without bouncing, nothing is.
  const Vec2 overshoot = (pulled - limited(pulled)) * (bounces_ ? kOvershootGive : 0);
  moveTo(limited(limited(pulled) + overshoot, kLongestOvershoot));

  const double now = Scheduler::current().time();
  // This sample is as new as `now`, so the loop below stops before the deque is empty.
  samples_.push_back({now, offset()});
  while (samples_.front().time < now - kFlickSeconds) samples_.pop_front();
}

Vec2 ScrollView::releaseVelocity() const {
  const double now = Scheduler::current().time();
  // A drag has left at least one sample. There is no flick if the finger rested before it lifted,
  // or if the samples share one moment, which would divide by zero.
  if (samples_.back().time < now - kFlickSeconds || samples_.front().time == now) return {};
  const Vec2 velocity = (samples_.back().offset - samples_.front().offset) *
                        static_cast<float>(1 / (now - samples_.front().time));
  // Caps the speed but keeps the direction: 12000 is halved, 3000 stays.
  return velocity * (kFastestFlick / std::max(kFastestFlick, velocity.length()));
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (std::exchange(dragging_, false)) return onReleased(releaseVelocity());
  // The touch may have stopped content past an end, so even a tap has to start the frames that
  // bring it back.
  onReleased({});
  Node::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled() {
  dragging_ = false;
  onReleased({});
}

void ScrollView::onReleased(Vec2 velocity) {
  velocity_ = velocity;
  setAnimating(true);
}

bool ScrollView::onWheel(float notches) {
  const Vec2 range = maxOffset();
  if (range == Vec2{}) return false;
  const float step = -notches * kWheelStep;
  // A view in both directions moves sideways only when its whole height fits.
  scrollTo(offset() + (range.y > 0 ? Vec2{0, step} : Vec2{step, 0}));
  return true;
}

void ScrollView::onFrame(double seconds) {
  if (glideTarget_) {
    glide(static_cast<float>(seconds));
  } else {
    coast(static_cast<float>(seconds));
  }
}

void ScrollView::coast(float seconds) {
  const Vec2 before = offset();
  const bool overshot = (before - limited(before)).length() > kHairline;
  if (velocity_.length() < kRestingSpeed) return overshot ? glideTo(limited(before)) : stop();

  // The exact integral of the decay, so that the distance doesn't depend on the frame rate.
  const float friction = overshot ? kOvershootFriction : kFriction;
  const float kept = std::exp(-friction * seconds);
  // From a speed of 1000 the content coasts 200 at most within its ends, but only 25 past them.
  const Vec2 wanted = before + velocity_ * ((1 - kept) / friction);
  const Vec2 reached = limited(wanted, bounces_ ? kLongestOvershoot : 0);
  // An axis that was cut short loses its speed, while the other goes on.
  velocity_ = {reached.x == wanted.x ? velocity_.x * kept : 0,
               reached.y == wanted.y ? velocity_.y * kept : 0};
  moveTo(reached);
}

void ScrollView::glide(float seconds) {
  const Vec2 target = limited(*glideTarget_);
  // The distance left shrinks by the same share in equal times: of 100, about 4 remain after 0.2
  // seconds.
  const Vec2 left = (offset() - target) * std::exp(-kGlideRate * seconds);
  if (left.length() > kHairline) return moveTo(target + left);
  scrollTo(target);
}

}  // namespace vaxo
