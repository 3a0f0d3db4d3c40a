/*
 * Combines a track, a loading bar and a thumb into a control, where the bar holds the percentage
 * and the thumb's place is derived from it. A touch claims the gesture and moves the thumb to the
 * finger, and `changed` is emitted only for changes made by touch.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/stage.h"

namespace vaxo {

Slider::Slider(std::string trackImage, std::string fillImage)
    : track_(std::move(trackImage)), fill_(std::move(fillImage)) {
  attachPart(track_);
  attachPart(fill_);
  attachPart(thumb_);
  track_.setAnchor(anchor::kBottomLeft);
  fill_.setAnchor(anchor::kBottomLeft);
  fill_.setPercent(0);
  setAnchor(anchor::kCenter);
  setTouchEnabled(true);
  Slider::setSize(track_.size());
}

void Slider::setThumbImage(ButtonState state, std::string image) {
  thumbImages_[static_cast<std::size_t>(state)] = std::move(image);
  refreshThumb();
}

void Slider::setNineSlice() {
  track_.setNineSlice();
  fill_.setNineSlice();
}

void Slider::setSize(Size size) {
  Node::setSize(size);
  track_.setSize(size);
  fill_.setSize(size);
  refreshThumb();
}

void Slider::setPercent(double percent) {
  fill_.setPercent(percent);
  refreshThumb();
}

void Slider::setEnabled(bool enabled) {
  state_ = enabled ? ButtonState::kNormal : ButtonState::kDisabled;
  refreshThumb();
}

void Slider::refreshThumb() {
  const std::string& own = thumbImages_[static_cast<std::size_t>(state_)];
  thumb_.setImage(own.empty() ? thumbImages_.front() : own);
  // Grey marks the disabled state only when it has no image of its own.
  thumb_.setGrey(own.empty() && state_ == ButtonState::kDisabled);
  thumb_.setPosition({size().width * percent() / 100, size().height / 2});
}

void Slider::draw(const Painter& painter) const {
  track_.render(painter);
  fill_.render(painter);
  thumb_.render(painter);
}

bool Slider::hitTest(Vec2 point) const {
  // Parts of the thumb that stick out of the track can be caught too.
  return Node::hitTest(point) || thumb_.worldRect().contains(point);
}

void Slider::onTouchBegan(const Touch& touch) {
  if (state_ == ButtonState::kDisabled) return;
  state_ = ButtonState::kPressed;
  Stage::current().claimTouch(*this);
  // Runs after the state is set, so that the refresh within it shows the pressed image.
  onTouchMoved(touch);
}

void Slider::onTouchMoved(const Touch& touch) {
  if (state_ != ButtonState::kPressed || size().empty()) return;
  const float before = percent();
  setPercent(100 * worldToLocal(touch.position).x / size().width);
  // Past either end the held percentage stays the same, so nothing more is emitted.
  if (percent() != before) changed.emit(percent());
}

void Slider::onTouchCancelled() {
  // The check keeps a slider disabled that was disabled during the touch.
  if (state_ == ButtonState::kPressed) setEnabled(true);
}

}  // namespace vaxo
