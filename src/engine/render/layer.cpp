#include "engine/render/layer.h"

#include <algorithm>
#include <cmath>

namespace vaxo {
namespace {

/// Far beyond any screen, and well within what an int holds.
constexpr float kFarthest = 1e6;

bool isSane(const Affine& m) {
  return std::ranges::all_of(std::initializer_list<float>{m.a, m.b, m.c, m.d, m.tx, m.ty},
                             [](float value) { return std::abs(value) < kFarthest; });
}

PixelRect nearestPixels(const Rect& rect) {
  const auto nearest = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
  return {nearest(rect.x), nearest(rect.y), nearest(rect.right()) - nearest(rect.x),
          nearest(rect.top()) - nearest(rect.y)};
}

/// Bilinear sampling is good for about a factor of two either way, so a texture drawn much larger
/// or smaller than its size gets pixels of a density nearer to that.
float densityFor(float wanted, float screen) {
  if (wanted > screen * 1.25f) return screen * 2;
  float density = screen;
  while (wanted < density * 0.55f && density > screen / 8) density /= 2;
  return density;
}

Affine unitSquareOf(const PixelRect& pixels) {
  return {1.f / pixels.width, 0, 0, -1.f / pixels.height, 0, 1};
}

/// Moves an upright, unscaled picture onto whole pixels, where it is sharp and quick to copy.
Affine snapped(const Affine& m, const PixelRect& pixels) {
  const bool unscaled = std::abs(m.a - 1) * pixels.width <= 0.51f &&
                        std::abs(m.d - 1) * pixels.height <= 0.51f && m.b == 0 && m.c == 0;
  if (!unscaled) return m;
  return Affine::translation({std::floor(m.tx + 0.5f), std::floor(m.ty + 0.5f)});
}

}  // namespace

std::optional<Layer> Layer::of(const DrawCommand& command, const PixelRect& screen, float density) {
  const Affine canvasToScreen{density, 0, 0, -density, 0, static_cast<float>(screen.height)};
  const Affine square = canvasToScreen * command.placement;
  if (!isSane(square)) return std::nullopt;

  Layer layer{.texture = command.texture, .color = command.color};
  if (command.texture) {
    const Size size = command.texture->size();
    layer.density = densityFor(std::max(std::hypot(square.a, square.b) / size.width,
                                        std::hypot(square.c, square.d) / size.height),
                               density);
    const PixelRect pixels = command.texture->pixelBounds(layer.density);
    layer.toScreen = snapped(square * unitSquareOf(pixels), pixels);

    // Sampling smears an edge by half a texture pixel.
    const float smear = layer.isPlainCopy() ? 0 : 0.5f;
    layer.area = nearestPixels(layer.toScreen.apply(
        Rect{-smear, -smear, pixels.width + 2 * smear, pixels.height + 2 * smear}));
  } else {
    layer.area = nearestPixels(square.apply(Rect{0, 0, 1, 1}));
  }

  layer.area = layer.area.intersection(nearestPixels(canvasToScreen.apply(command.clip)))
                   .intersection(screen);
  layer.bounds = layer.area;
  layer.fitInk();
  if (layer.area.empty()) return std::nullopt;
  return layer;
}

void Layer::fitInk() {
  const Texture::Pixels* pixels = texture ? texture->madePixels(density) : nullptr;
  if (!pixels) return;
  const PixelRect& ink = pixels->ink;
  if (ink.empty()) {
    area = {};
  } else if (isPlainCopy()) {
    area = area.intersection(copiedTo(ink));
  } else {
    // As the whole picture's edges, the ink's are smeared by half a texture pixel.
    area = area.intersection(nearestPixels(
        toScreen.apply(Rect{ink.x - 0.5f, ink.y - 0.5f, ink.width + 1.f, ink.height + 1.f})));
  }
}

PixelRect Layer::copiedTo(const PixelRect& part) const {
  return {static_cast<int>(toScreen.tx) + part.x, static_cast<int>(toScreen.ty) + part.y,
          part.width, part.height};
}

bool Layer::isPlainCopy() const {
  return toScreen == Affine::translation({std::floor(toScreen.tx), std::floor(toScreen.ty)});
}

bool Layer::hidesWhatIsBeneath() const {
  return color.a == 255 && (!texture || (isPlainCopy() && texture->pixels(density).opaque));
}

}  // namespace vaxo
