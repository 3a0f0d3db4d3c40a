/*
 * Makes a texture's pixels on demand and keeps one variant per pixel size, so densities that round
 * to the same size share it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace vaxo {
namespace {

/// Anything larger is drawn stretched, so that no size from outside can exhaust the memory.
constexpr float kLongestSide = 4096;

int pixelsFor(float points, float density) {
  const float pixels = std::round(points * density);
  // A side of 10.3 points at density 2 makes 21 pixels; zero, negative and NaN products fail the
  // comparison and make 1.
  return pixels >= 1 ? static_cast<int>(std::min(pixels, kLongestSide)) : 1;
}

}  // namespace

PixelRect Texture::pixelBounds(float density) const {
  return {0, 0, pixelsFor(size_.width, density), pixelsFor(size_.height, density)};
}

const Texture::Pixels* Texture::madePixels(float density) const {
  const PixelRect wanted = pixelBounds(density);
  for (const auto& variant : variants_) {
    if (variant.bitmap.bounds() == wanted) return &variant;
  }
  return nullptr;
}

const Texture::Pixels& Texture::pixels(float density) {
  if (const Pixels* made = madePixels(density)) return *made;
  const PixelRect wanted = pixelBounds(density);
  Bitmap bitmap = recipe_(wanted.width, wanted.height);
  const bool opaque = bitmap.isOpaque();
  const PixelRect ink = bitmap.inkBounds();
  bytes_ += bitmap.bytes();
  ++pixelsMade_;
  // Adding to a list moves none of its elements, so references handed out earlier stay valid.
  return variants_.emplace_back(Pixels{std::move(bitmap), opaque, ink});
}

}  // namespace vaxo
