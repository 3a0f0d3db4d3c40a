#pragma once

#include <vector>

#include "engine/render/layer.h"

namespace vaxo {

/// Turns draw lists into pixels. It compares each list with the one before and paints only where
/// they differ, so a still screen costs nothing and a moving one little, with or without a GPU.
class Compositor {
 public:
  /// `density` is in pixels per point. The next frame is painted whole.
  void resize(Size canvas, float density);

  /// Brings the screen up to date and returns the parts of it that changed.
  std::vector<PixelRect> paint(const DrawList& list);

  const Bitmap& screen() const { return screen_; }
  std::uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  std::vector<PixelRect> differences(const std::vector<Layer>& next) const;
  void repaint(const PixelRect& area);

  Bitmap screen_;
  float density_ = 1;
  std::vector<Layer> layers_;
  bool blank_ = true;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace vaxo
