#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace vaxo {

/// A rectangle of pixels, counted from the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool empty() const { return width <= 0 || height <= 0; }
  PixelRect intersection(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory: premultiplied 0xAARRGGBB, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  /// All transparent.
  Bitmap(int width, int height);

  /// Nothing when the file is not a picture.
  static std::optional<Bitmap> load(const std::filesystem::path& file);
  /// A PNG file's size, without decoding it.
  static std::optional<Size> measure(const std::filesystem::path& file);
  bool savePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  PixelRect bounds() const { return {0, 0, width_, height_}; }
  std::size_t bytes() const { return pixels_.size() * sizeof(std::uint32_t); }
  const std::uint32_t* data() const { return pixels_.data(); }
  std::uint32_t* data() { return pixels_.data(); }
  /// The colour as stored, premultiplied.
  Color at(int x, int y) const;
  bool isOpaque() const;
  /// The smallest rectangle that holds every pixel that isn't fully transparent: empty when none.
  PixelRect inkBounds() const;

  /// Replaces the pixels of `to` by the part `from` of `source`, resampled to fit.
  void stretch(const Bitmap& source, const PixelRect& from, const PixelRect& to);
  Bitmap resized(int width, int height) const;
  void makeGrey();
  void multiply(Color tint);

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

std::uint32_t premultiplied(Color color);

}  // namespace vaxo
