/*
 * Draws boxes filled with one colour or a gradient, the latter through a texture fetched when
 * first drawn and again after a change of size.
 */
#include "engine/scene/color_layer.h"

#include <fmt/core.h>

#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace vaxo {

void ColorLayer::draw(const Painter& painter) const { painter.fill(Rect::of(size()), color_); }

void GradientLayer::draw(const Painter& painter) const {
  if (!texture_ || texture_->size() != size()) {
    // The key names everything the recipe uses, so equal gradients share one texture.
    const auto key =
        fmt::format("gradient {:x} {:x} {} {} {} {}", premultiplied(from_), premultiplied(to_),
                    direction_.x, direction_.y, size().width, size().height);
    texture_ = TextureCache::current().shared(
        key, [this] { return Texture(size(), gradientRecipe(from_, to_, direction_)); });
  }
  painter.draw(texture_, Rect::of(size()));
}

}  // namespace vaxo
