#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/render/bitmap.h"

namespace vaxo {

/// Something to draw, of a size in points. Its pixels are made when it is first drawn, at the
/// density that the screen asks for, and can be dropped and made again at any time.
class Texture {
 public:
  /// Paints the texture at a size in pixels.
  using Recipe = std::function<Bitmap(int width, int height)>;

  struct Pixels {
    Bitmap bitmap;
    bool opaque = false;
    /// Outside it the pixels are transparent, and drawing them changes nothing.
    PixelRect ink;
  };

  Texture(Size size, Recipe recipe) : size_(size), recipe_(std::move(recipe)) {}

  Size size() const { return size_; }
  const Recipe& recipe() const { return recipe_; }
  /// The rectangle that `pixels` has at this density, in pixels per point.
  PixelRect pixelBounds(float density) const;
  /// Valid until `dropPixels`.
  const Pixels& pixels(float density);
  /// The pixels at this density if they are made, without making them.
  const Pixels* madePixels(float density) const;

  /// Kept as a sum, because the cache asks for it every frame.
  std::size_t bytes() const { return bytes_; }
  void dropPixels() {
    variants_.clear();
    bytes_ = 0;
  }

  /// The number of the last frame that had it on the screen.
  std::uint64_t lastShown = 0;

  /// How many times any texture has made pixels. Nothing else adds to what textures hold, so
  /// while it stays the same their sum can only have fallen.
  static std::uint64_t pixelsMade() { return pixelsMade_; }

 private:
  Size size_;
  Recipe recipe_;
  std::list<Pixels> variants_;
  std::size_t bytes_ = 0;
  inline static std::uint64_t pixelsMade_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vaxo
