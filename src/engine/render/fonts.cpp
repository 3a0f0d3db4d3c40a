/*
 * Measures text in points and turns single lines of it into textures. `line` hands the texture
 * cache a key made of the text and its whole style, and a function that measures the line and
 * wraps the painting in a recipe, which runs with a size in pixels. Typefaces are opened at first
 * use and kept. The recipes hold a pointer to this object, so it must outlive their use.
 */
#include "engine/render/fonts.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "engine/core/unicode.h"
#include "engine/render/texture_cache.h"
#include "engine/render/typeface.h"

namespace vaxo {
namespace {

/// The middle of a Chinese character stands this far above the baseline, in font sizes.
constexpr float kIdeographMiddle = 0.38f;
/// No screen shows more of one line.
constexpr float kLongestLine = 2000;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

/// Scales all four channels of a pixel by `amount` / 256.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t amount) {
  // Two channels share each multiplication, 16 bits apart. With `amount` at most 256 the largest
  // product, 255 * 256, still fits in those bits, so no channel spills into its neighbour.
  return ((pixel & 0xff00ff) * amount >> 8 & 0xff00ff) |
         ((pixel >> 8 & 0xff00ff) * amount & 0xff00ff00);
}

void stamp(Bitmap& target, const Glyph& glyph, int penX, int baseline, std::uint32_t color) {
  const PixelRect box{penX + glyph.left, baseline + glyph.top, glyph.width, glyph.height};
  const PixelRect part = box.intersection(target.bounds());
  for (int y = part.y; y < part.y + part.height; ++y) {
    for (int x = part.x; x < part.x + part.width; ++x) {
      const std::uint32_t coverage = glyph.coverage[(y - box.y) * glyph.width + x - box.x];
      // Stretches 0..255 to 0..256, so that full coverage keeps the colour exactly.
      const std::uint32_t ink = scaled(color, coverage + (coverage >> 7));
      std::uint32_t& pixel = target.data()[y * target.width() + x];
      // With ink of alpha 255 the old pixel is scaled by 1 / 256, which rounds down to nothing;
      // with alpha 0 it stays whole. As both are premultiplied, no channel's sum passes 255.
      pixel = ink + scaled(pixel, 256 - (ink >> 24));
    }
  }
}

Bitmap paintLine(Typeface& face, std::u32string_view text, const TextStyle& style, float density,
                 int width, int height) {
  Bitmap bitmap(width, height);
  const int pixelSize = std::max(1, rounded(style.size * density));
  const int baseline = rounded(height / 2.f + kIdeographMiddle * pixelSize);
  const auto paint = [&](int outline, Color color) {
    float pen = Fonts::margin(style);
    for (const char32_t character : text) {
      // The pen stays in points and is rounded afresh for each glyph, so errors don't add up along
      // the line.
      stamp(bitmap, face.glyph(character, pixelSize, outline), rounded(pen * density), baseline,
            premultiplied(color));
      pen += face.advance(character) * style.size;
    }
  };
  // The whole line's outline goes first, or one character's outline could cover its neighbour's
  // fill.
  if (style.outline > 0) paint(std::max(1, rounded(style.outline * density)), style.outlineColor);
  paint(0, style.color);
  return bitmap;
}

}  // namespace

Fonts::Fonts(std::string defaultFont) : defaultFont_(std::move(defaultFont)) {}

Fonts::~Fonts() = default;

Typeface& Fonts::typeface(const std::string& font) {
  const std::string& name = font.empty() ? defaultFont_ : font;
  if (const auto known = typefaces_.find(name); known != typefaces_.end()) return *known->second;

  const auto file = Resources::current().locate(name);
  if (!file) {
    reportMissing(name);
    if (name != defaultFont_) return typeface(defaultFont_);
  }
  // Stored under the file as well as the name, so that several names for one file share a
  // typeface.
  auto& face = typefaces_[file.value_or(name)];
  if (!face) face = std::make_shared<Typeface>(file.value_or(""));
  return *(typefaces_[name] = face);
}

float Fonts::advance(char32_t character, const TextStyle& style) {
  return typeface(style.font).advance(character) * style.size;
}

float Fonts::width(std::u32string_view line, const TextStyle& style) {
  Typeface& face = typeface(style.font);
  float total = 0;
  for (const char32_t character : line) total += face.advance(character);
  return total * style.size;
}

float Fonts::margin(const TextStyle& style) { return std::ceil(style.outline + style.size / 10); }

TexturePtr Fonts::line(std::u32string_view text, const TextStyle& style) {
  const auto key =
      fmt::format("{} {} {:x} {} {:x} {}", style.font, style.size, premultiplied(style.color),
                  style.outline, premultiplied(style.outlineColor), encodeUtf8(text));
  return TextureCache::current().shared(key, [&] {
    const float border = 2 * margin(style);
    const Size size{std::ceil(std::min(width(text, style), kLongestLine)) + border,
                    std::ceil(style.lineHeight()) + border};
    return Texture(size, [this, text = std::u32string(text), style, size](int width, int height) {
      // Rounding to whole pixels distorts the longer side least, so the density is taken from that
      // one.
      const float density = size.width > size.height ? width / size.width : height / size.height;
      return paintLine(typeface(style.font), text, style, density, width, height);
    });
  });
}

}  // namespace vaxo
