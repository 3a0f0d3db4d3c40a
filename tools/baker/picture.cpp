/*
 * Turns SVG text into two PNG files, one at double density and one at plain size. The drawing is
 * rendered once, at double density, after its emoji have been embedded; the plain picture is
 * averaged from those pixels. Both bitmaps then pass through `encodePng`, which converts cairo's
 * premultiplied pixels to the straight RGBA that PNG stores.
 */
#include "baker/picture.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <librsvg/rsvg.h>
#include <png.h>

#include "baker/emoji.h"

namespace vaxo::baker {
namespace {

constexpr int kDensity = 2;
constexpr double kLargestSide = 4096;

/// Pixels as cairo keeps them: premultiplied, with alpha in the top byte and blue in the lowest.
struct Bitmap {
  // The pixels start at zero, which is transparent; `rasterise` draws on that, and `halved` relies
  // on it to build up channels with |=.
  Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

[[noreturn]] void fail(GError* error) {
  // The message is copied before the error that owns it is freed.
  const std::string message = g_strchomp(error->message);
  g_error_free(error);
  throw std::runtime_error(message);
}

Bitmap rasterise(const std::string& svg) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!drawing) fail(error);

  double width = 0;
  double height = 0;
  rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &width, &height);
  // Both sizes start at 0, so a drawing without a size in pixels is refused here. The largest one
  // allowed gives 8192 pixels a side.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    throw std::runtime_error("the drawing needs a width and a height from 1 to 4096");
  }

  // Rounding before doubling keeps both sides even, so `halved` has a full block of four pixels
  // for each of its own.
  Bitmap bitmap(kDensity * std::lround(width), kDensity * std::lround(height));
  // The surface draws straight into the bitmap's memory without owning it, so `bitmap` is declared
  // first and outlives it.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                          bitmap.width * sizeof(std::uint32_t)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                  cairo_destroy);
  cairo_scale(canvas.get(), kDensity, kDensity);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error)) fail(error);
  // Cairo must finish any pending drawing before the pixels are read directly.
  cairo_surface_flush(surface.get());
  return bitmap;
}

/// Averaging four pixels is much cheaper than a second run of the drawing's filters.
Bitmap halved(const Bitmap& dense) {
  Bitmap half(dense.width / 2, dense.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::uint32_t* upper = &dense.pixels[2 * y * dense.width + 2 * x];
      const std::uint32_t* lower = upper + dense.width;
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t pixel) { return pixel >> shift & 0xff; };
        const std::uint32_t sum =
            channel(upper[0]) + channel(upper[1]) + channel(lower[0]) + channel(lower[1]);
        // Adding 2 rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128. Four times 255 still
        // gives 255, so no channel spills into the next. As the colours are premultiplied,
        // transparent pixels don't tint the average.
        half.pixels[y * half.width + x] |= (sum + 2) / 4 << shift;
      }
    }
  }
  return half;
}

std::vector<png_byte> straightRgba(const Bitmap& bitmap) {
  std::vector<png_byte> bytes(4 * bitmap.pixels.size());
  png_byte* next = bytes.data();
  for (const std::uint32_t pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      // Undoes the premultiplication, rounded to nearest: 64 at alpha 128 becomes (64 * 255 + 64)
      // / 128 = 128. Alpha 0 is left out because it would divide by zero, and 255 because nothing
      // changes.
      const std::uint32_t channel = pixel >> shift & 0xff;
      *next++ = alpha == 0 || alpha == 0xff ? channel : (channel * 0xff + alpha / 2) / alpha;
    }
    *next++ = alpha;
  }
  return bytes;
}

std::string encodePng(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;

  // An upper bound for the buffer; the write sets `size` to the bytes really used, and the string
  // is cut to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, straightRgba(bitmap).data(), 0,
                                 nullptr)) {
    throw std::runtime_error(image.message);
  }
  png.resize(size);
  return png;
}

}  // namespace

Picture renderPicture(std::string_view svg) {
  const Bitmap dense = rasterise(embedEmoji(svg));
  return {.plain = encodePng(halved(dense)), .dense = encodePng(dense)};
}

}  // namespace vaxo::baker
