/*
 * Works on pictures in memory, whose pixels are 32-bit words with alpha on top and colours already
 * multiplied by it. `pack`, `unpack` and `times` are the arithmetic beneath the per-pixel methods,
 * while `stretch` leaves copying and scaling to pixman. The colour changes keep each channel no
 * greater than its alpha, which premultiplied pixels require.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/library_handles.h"

namespace vaxo {
namespace {

// Each part must be at most 255, or it would spill into its neighbour.
constexpr std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return a << 24 | r << 16 | g << 8 | b;
}

constexpr Color unpack(std::uint32_t pixel) {
  return Color::rgb(pixel).withAlpha(static_cast<std::uint8_t>(pixel >> 24));
}

// Multiplies two values of 0 to 255 as if they were fractions of 255, rounded to the nearest: 1 by
// 127 gives 0, 1 by 128 gives 1, and 255 leaves the other value as it is.
constexpr std::uint32_t times(std::uint32_t a, std::uint32_t b) { return (a * b + 127) / 255; }

/// Bilinear sampling skips pixels when it shrinks, so shrinking averages over the area instead.
void setFilter(pixman_image_t* image, double stepX, double stepY) {
  // A step is the number of source pixels per target pixel, so 1 or less means that the picture
  // grows or keeps its size.
  if (stepX <= 1 && stepY <= 1) {
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return;
  }
  int count = 0;
  const std::unique_ptr<pixman_fixed_t, Releaser<free>> kernel(
      pixman_filter_create_separable_convolution(
          &count, pixman_double_to_fixed(std::max(stepX, 1.0)),
          pixman_double_to_fixed(std::max(stepY, 1.0)), PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX,
          PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 3, 3));
  pixman_image_set_filter(image, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, kernel.get(), count);
}

}  // namespace

PixelRect PixelRect::intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  // Rectangles that don't meet give a negative size, which `empty` reports as empty: 0 to 10
  // against 20 to 25 has the left edge 20 and the width 10 - 20 = -10.
  return {left, top, std::min(x + width, other.x + other.width) - left,
          std::min(y + height, other.y + other.height) - top};
}

std::uint32_t premultiplied(Color c) {
  return pack(times(c.r, c.a), times(c.g, c.a), times(c.b, c.a), c.a);
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Color Bitmap::at(int x, int y) const { return unpack(pixels_.at(y * width_ + x)); }

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

PixelRect Bitmap::inkBounds() const {
  // The edges start out reversed, so that the first inked row sets them all.
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* const row = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
    const auto inked = [](std::uint32_t pixel) { return pixel != 0; };
    const std::uint32_t* const first = std::find_if(row, row + width_, inked);
    if (first == row + width_) continue;
    // Searches backwards from the row's end. `base` points one past the pixel found, so `right` is
    // exclusive: with ink at 1 and 3, `first` is 1, `last` is 4 and the width is 3.
    const std::uint32_t* const last = std::find_if(std::make_reverse_iterator(row + width_),
                                                   std::make_reverse_iterator(first), inked)
                                          .base();
    left = std::min(left, static_cast<int>(first - row));
    right = std::max(right, static_cast<int>(last - row));
    top = std::min(top, y);
    // Rows come in ascending order, so the latest inked one is the lowest and needs no `max`.
    bottom = y + 1;
  }
  // Without any ink `top` is still the height and `bottom` still 0.
  return top < bottom ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

void Bitmap::stretch(const Bitmap& source, const PixelRect& from, const PixelRect& to) {
  // What lies outside the source is cut off, and the remainder is stretched over all of `to`.
  const PixelRect part = from.intersection(source.bounds());
  if (part.empty() || to.empty()) return;

  const PixmanImage input = pixmanView(source, part);
  if (part.width != to.width || part.height != to.height) {
    // Pixman's transform leads from target to source, so the scale is source over target: 200
    // pixels shown on 100 give a step of 2.
    const double stepX = static_cast<double>(part.width) / to.width;
    const double stepY = static_cast<double>(part.height) / to.height;
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(stepX),
                                pixman_double_to_fixed(stepY));
    pixman_image_set_transform(input.get(), &transform);
    // Repeats the border pixels outwards, as the filter would otherwise mix transparency into the
    // edges.
    pixman_image_set_repeat(input.get(), PIXMAN_REPEAT_PAD);
    setFilter(input.get(), stepX, stepY);
  }
  // `PIXMAN_OP_SRC` replaces the target, alpha included, instead of blending over it.
  pixman_image_composite32(PIXMAN_OP_SRC, input.get(), nullptr, pixmanView(*this, bounds()).get(),
                           0, 0, 0, 0, to.x, to.y, to.width, to.height);
}

Bitmap Bitmap::resized(int width, int height) const {
  Bitmap result(width, height);
  result.stretch(*this, bounds(), result.bounds());
  return result;
}

void Bitmap::makeGrey() {
  for (auto& pixel : pixels_) {
    const Color c = unpack(pixel);
    // The weights add up to 256, so the shift divides by their sum and white stays 255. The result
    // can't exceed the largest channel, hence not the alpha either.
    const std::uint32_t grey = (c.r * 77 + c.g * 151 + c.b * 28) >> 8;
    pixel = pack(grey, grey, grey, c.a);
  }
}

void Bitmap::multiply(Color tint) {
  for (auto& pixel : pixels_) {
    const Color c = unpack(pixel);
    // The tint's own alpha is ignored, and no channel can grow, so the pixel stays validly
    // premultiplied.
    pixel = pack(times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), c.a);
  }
}

}  // namespace vaxo
