/*
 * Draws an image in a node's box. A setter that changes the image or style ends in `refresh`,
 * which drops the texture, sizes the node and asks for a frame, and the next `draw` fetches a
 * texture for the style as it then stands. Flipping alters only the drawn rectangle, so the
 * texture is kept.
 */
#include "engine/scene/sprite.h"

#include <utility>

#include "engine/render/painter.h"

namespace vaxo {

Sprite::Sprite(std::string image) {
  setAnchor(anchor::kCenter);
  setImage(std::move(image));
}

void Sprite::setImage(std::string image) {
  if (image == image_) return;
  image_ = std::move(image);
  const auto plain = image_.empty() ? nullptr : TextureCache::current().image(image_);
  imageSize_ = plain ? plain->size() : Size();
  refresh();
}

void Sprite::setSize(Size size) {
  if (std::exchange(style_.size, size) != size) refresh();
}

void Sprite::useImageSize() {
  if (std::exchange(style_.size, std::nullopt)) refresh();
}

void Sprite::setNineSlice(Rect center) {
  if (std::exchange(style_.nineSlice, center) != center) refresh();
}

void Sprite::setGrey(bool grey) {
  if (std::exchange(style_.grey, grey) != grey) refresh();
}

void Sprite::setTint(Color tint) {
  if (std::exchange(style_.tint, tint) != tint) refresh();
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
  change(flippedX_, horizontally);
  change(flippedY_, vertically);
}

void Sprite::refresh() {
  texture_.reset();
  // The override would store the image's size as a fixed one, so the base is called by name.
  Node::setSize(style_.size.value_or(imageSize_));
  invalidate();
}

void Sprite::draw(const Painter& painter) const {
  if (imageSize_.empty()) return;
  if (!texture_) texture_ = TextureCache::current().image(image_, style_);

  const auto [width, height] = size();
  // A flipped sprite 100 wide is drawn from x = 100 with width -100, which covers the same box.
  painter.draw(texture_, {flippedX_ ? width : 0, flippedY_ ? height : 0, flippedX_ ? -width : width,
                          flippedY_ ? -height : height});
}

NodeContent Sprite::content() const {
  if (image_.empty()) return {"Image"};
  return {.kind = "Image", .image = image_};
}

}  // namespace vaxo
