#pragma once

// Owning handles for what SDL and pixman allocate. Private to the engine.

#include <memory>

#include <SDL.h>
#include <pixman.h>

#include "engine/render/bitmap.h"

namespace vaxo {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* handle) const {
    release(handle);
  }
};

using SdlSurface = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;
using PixmanImage = std::unique_ptr<pixman_image_t, Releaser<pixman_image_unref>>;

/// A view of part of a bitmap, which must outlive it.
inline PixmanImage pixmanView(const Bitmap& bitmap, const PixelRect& part, bool opaque = false) {
  auto* first = const_cast<std::uint32_t*>(bitmap.data()) + part.y * bitmap.width() + part.x;
  return PixmanImage(pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                              part.width, part.height, first, bitmap.width() * 4));
}

inline PixmanImage pixmanSolid(Color color) {
  const auto channel = [&](std::uint8_t value) {
    return static_cast<std::uint16_t>(value * color.a * 257 / 255);
  };
  const pixman_color_t solid{channel(color.r), channel(color.g), channel(color.b), channel(255)};
  return PixmanImage(pixman_image_create_solid_fill(&solid));
}

/// A view of a bitmap without its alpha, for showing or saving a finished frame.
inline SdlSurface opaqueSdlView(const Bitmap& bitmap) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.data()),
                                                       bitmap.width(), bitmap.height(), 32,
                                                       bitmap.width() * 4, SDL_PIXELFORMAT_RGB888));
}

}  // namespace vaxo
