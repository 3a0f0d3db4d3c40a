/*
 * Turns drawing calls in a node's own coordinates into commands in canvas points, appended in call
 * order to a list that copied painters share. Transform and opacity accumulate from copy to copy,
 * while the clip is already in canvas points, so nesting leaves it as it is.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace vaxo {

Painter Painter::nested(const Affine& transform, float opacity) const {
  Painter inner = *this;
  inner.transform_ = transform_ * transform;
  inner.opacity_ *= std::clamp(opacity, 0.f, 1.f);
  return inner;
}

Painter Painter::clippedTo(const Rect& rect) const {
  Painter inner = *this;
  inner.clip_ = clip_.intersection(transform_.apply(rect));
  return inner;
}

bool Painter::canShow() const { return opacity_ > 0 && !clip_.empty(); }

bool Painter::canShow(const Rect& rect) const {
  return canShow() && !transform_.apply(rect).intersection(clip_).empty();
}

void Painter::draw(const TexturePtr& texture, const Rect& rect) const {
  if (texture) record(texture, rect, kWhite);
}

void Painter::fill(const Rect& rect, Color color) const { record(nullptr, rect, color); }

void Painter::record(const TexturePtr& texture, const Rect& rect, Color color) const {
  if (!canShow(rect)) return;
  // Half of alpha 255 is 127.5 and is stored as 128; an alpha that rounds to 0 records nothing.
  color.a = static_cast<std::uint8_t>(std::lround(color.a * opacity_));
  if (color.a == 0) return;
  const Affine square{rect.width, 0, 0, rect.height, rect.x, rect.y};
  list_->push_back({texture, transform_ * square, color, clip_});
}

}  // namespace vaxo
