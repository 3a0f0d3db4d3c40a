/*
 * Builds recipes: functions that make a bitmap of whatever pixel size they are given. Each
 * captures its inputs by value, so it can run long after the call that built it, and more than
 * once. Pictures are read from their file on each run, nine-slices take their pixels from another
 * texture, and gradients are computed. Points become pixels only inside the recipes, where the
 * size is known.
 */
#include "engine/render/image_recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/diagnostics.h"

namespace vaxo {
namespace {

/// Beyond this enlargement the file of double density is read, where there is one.
constexpr float kSharpEnough = 1.1f;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

std::optional<Bitmap> loadForWidth(const ImageSource& source, int width) {
  if (width > source.frame.width * kSharpEnough) {
    auto dense = source.file;
    dense.replace_filename(source.file.stem().string() + "@2x" + source.file.extension().string());
    if (auto bitmap = Bitmap::load(dense)) return bitmap;
  }
  return Bitmap::load(source.file);
}

/// The four edges of the three bands along one axis.
using Cuts = std::array<int, 4>;

Cuts sourceCuts(float start, float length, float points, int pixels) {
  // Clamping keeps the cuts inside the picture even if the centre reaches beyond it. A centre from
  // 10 to 20 in a picture of 30 points and 60 pixels gives 0, 20, 40, 60.
  const auto cut = [&](float at) { return rounded(std::clamp(at / points, 0.f, 1.f) * pixels); };
  return {0, cut(start), cut(start + length), pixels};
}

/// Borders keep their thickness unless together they exceed the target.
Cuts targetCuts(const Cuts& source, int pixels) {
  const int before = source[1];
  const int after = source[3] - source[2];
  if (before + after <= pixels) return {0, before, pixels - after, pixels};
  // The borders shrink in proportion and the middle band vanishes: borders of 20 and 10 on 15
  // pixels meet at 10. The sum exceeds `pixels` here, so it is not zero.
  const int meeting = pixels * before / (before + after);
  return {0, meeting, meeting, pixels};
}

PixelRect cell(const Cuts& columns, const Cuts& rows, int column, int row) {
  return {columns[column], rows[row], columns[column + 1] - columns[column],
          rows[row + 1] - rows[row]};
}

}  // namespace

Texture::Recipe pictureRecipe(ImageSource source) {
  return [source = std::move(source)](int width, int height) {
    auto file = loadForWidth(source, width);
    if (!file) {
      reportMissing(source.name);
      return Bitmap(width, height);
    }
    // Pixels per point of the file that was really loaded, since either density may have come
    // back.
    const float k = file->width() / source.fileSize.width;
    const PixelRect part{rounded(source.frame.x * k), rounded(source.frame.y * k),
                         rounded(source.frame.width * k), rounded(source.frame.height * k)};
    if (part == file->bounds() && part == PixelRect{0, 0, width, height}) return std::move(*file);

    Bitmap result(width, height);
    result.stretch(*file, part, result.bounds());
    return result;
  };
}

Texture::Recipe nineSliceRecipe(TexturePtr picture, Rect center, Size size) {
  const Size natural = picture->size();
  if (center.empty()) {
    center = {natural.width / 3, natural.height / 3, natural.width / 3, natural.height / 3};
  }
  return [=](int width, int height) {
    // Asking for the target's own density keeps the borders equally thick in points on every
    // screen.
    const Bitmap& source = picture->pixels(width / size.width).bitmap;
    const Cuts fromColumns = sourceCuts(center.x, center.width, natural.width, source.width());
    const Cuts fromRows = sourceCuts(center.y, center.height, natural.height, source.height());
    const Cuts toColumns = targetCuts(fromColumns, width);
    const Cuts toRows = targetCuts(fromRows, height);

    Bitmap result(width, height);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        result.stretch(source, cell(fromColumns, fromRows, column, row),
                       cell(toColumns, toRows, column, row));
      }
    }
    return result;
  };
}

Texture::Recipe gradientRecipe(Color from, Color to, Vec2 direction) {
  // Dividing by this sum makes the gradient span the picture from corner to corner: (1, 1) becomes
  // (0.5, 0.5), and t reaches 1 at the top right. A zero or non-finite direction falls back to
  // straight down.
  const float reach = std::abs(direction.x) + std::abs(direction.y);
  const Vec2 step = std::isnormal(reach) ? direction * (1 / reach) : Vec2{0, -1};
  return [=](int width, int height) {
    Bitmap result(width, height);
    auto* pixel = result.data();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Taken at pixel centres, so t stays within 0 and 1: four columns to the right give 0.125,
        // 0.375, 0.625, 0.875. The y term is flipped because rows run downwards while directions
        // point up.
        const float t =
            0.5f + step.x * ((x + 0.5f) / width - 0.5f) + step.y * (0.5f - (y + 0.5f) / height);
        const auto mix = [t](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
        *pixel++ = premultiplied(
            {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
      }
    }
    return result;
  };
}

}  // namespace vaxo
