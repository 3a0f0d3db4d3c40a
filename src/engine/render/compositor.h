#pragma once

#include <optional>
#include <vector>

#include "engine/render/layer.h"

namespace vaxo {

/// Pixels outside the compositor that it can paint into, such as a window's: premultiplied
/// 0xAARRGGBB, top row first, `stride` pixels from one row to the next.
struct PixelTarget {
  std::uint32_t* first = nullptr;
  int stride = 0;
};

/// Turns draw lists into pixels. It compares each list with the one before and paints only where
/// they differ, so a still screen costs nothing and a moving one little, with or without a GPU.
class Compositor {
 public:
  /// `density` is in pixels per point. The next frame is painted whole, into its own screen.
  void resize(Size canvas, float density);
  /// Paints into `target` in place of its own screen from the next frame on, which is painted
  /// whole. That spares copying each frame to where it is shown. The target must hold as many
  /// pixels as the screen, and stay until the next call of `resize`.
  void paintInto(PixelTarget target);

  /// Brings the screen up to date and returns the parts of it that changed.
  std::vector<PixelRect> paint(const DrawList& list);

  /// The pixels of the last frame, while it paints into no target.
  const Bitmap& screen() const { return screen_; }
  PixelRect bounds() const { return bounds_; }
  std::uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  std::vector<PixelRect> differences(const std::vector<Layer>& next) const;
  void repaint(const PixelRect& area);

  Bitmap screen_;
  PixelRect bounds_;
  std::optional<PixelTarget> target_;
  float density_ = 1;
  std::vector<Layer> layers_;
  bool blank_ = true;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace vaxo
