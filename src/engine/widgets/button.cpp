#include "engine/widgets/button.h"

#include <utility>

namespace vaxo {
namespace {

constexpr Color kPressedTint = Color::rgb(0xbebebe);
constexpr float kTitleOutline = 2;

}  // namespace

Button::Button(std::string normalImage) : title_("", {.outline = kTitleOutline}) {
  attachPart(face_);
  attachPart(title_);
  title_.setAlignment(HAlign::kCenter, VAlign::kCenter);
  setAnchor(anchor::kCenter);
  setTouchEnabled(true);
  setImage(ButtonState::kNormal, std::move(normalImage));
}

const std::string& Button::image(ButtonState state) const {
  return images_[static_cast<std::size_t>(state)];
}

void Button::setImage(ButtonState state, std::string image) {
  if (state == ButtonState::kNormal && !hasOwnSize_) {
    face_.setImage(image);
    Node::setSize(face_.imageSize());
  }
  images_[static_cast<std::size_t>(state)] = std::move(image);
  refresh();
}

void Button::setAllImages(std::string image) {
  images_ = {};
  setImage(ButtonState::kNormal, std::move(image));
}

void Button::setFlipped(bool horizontally, bool vertically) {
  face_.setFlipped(horizontally, vertically);
}

void Button::setSize(Size size) {
  hasOwnSize_ = true;
  Node::setSize(size);
  face_.setSize(size);
  refresh();
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

void Button::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) refresh();
}

ButtonState Button::state() const {
  if (!enabled_) return ButtonState::kDisabled;
  return pressed_ ? ButtonState::kPressed : ButtonState::kNormal;
}

void Button::refresh() {
  const ButtonState shown = state();
  const bool borrowed = image(shown).empty();
  face_.setImage(borrowed ? image() : image(shown));
  face_.setGrey(borrowed && shown == ButtonState::kDisabled);
  face_.setTint(shown == ButtonState::kPressed && face_.image() == image() ? kPressedTint : kWhite);
  face_.setPosition(size().center());
  title_.setPosition(size().center());
}

void Button::draw(const Painter& painter) const {
  face_.render(painter);
  title_.render(painter);
}

void Button::onTouchBegan(const Touch& touch) {
  if (!enabled_) return;
  setPressed(true);
  Node::onTouchBegan(touch);
}

void Button::onTouchMoved(const Touch& touch) { setPressed(hitTest(touch.position)); }

void Button::onTouchEnded(const Touch& touch) {
  setPressed(false);
  if (enabled_) Node::onTouchEnded(touch);
}

NodeContent Button::content() const {
  NodeContent content{.kind = "Button", .image = face_.content().image};
  if (!title().empty()) content.text = title();
  return content;
}

}  // namespace vaxo
