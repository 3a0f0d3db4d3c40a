#pragma once

// Private to the engine, like library_handles.h.

#include <pixman.h>

#include "engine/render/bitmap.h"

namespace vaxo {

/// Where a resampled picture is blended: premultiplied 0xAARRGGBB, `stride` pixels a row.
struct BlendTarget {
  std::uint32_t* first = nullptr;
  int stride = 0;
};

/// Blends `picture` over `part` of `target`, its colours and alpha scaled by `alpha`, where the
/// target's pixel (x, y) samples the picture bilinearly at `toPicture` of (x - originX + 0.5,
/// y - originY + 0.5), and whatever lies outside the picture is transparent, as is whatever lies
/// outside its `ink`.
///
/// The pixels are exactly those that pixman's general road gives for that composition (an OVER
/// with a bilinear filter, no repeat and a solid mask), which turning and skewed layers used to
/// take. This road is several times quicker: it passes over the pixels where the picture has
/// no ink, resamples a pixel with a few vector instructions, and copies opaque results.
void blendResampled(const Bitmap& picture, const PixelRect& ink,
                    const pixman_transform_t& toPicture, std::uint8_t alpha, BlendTarget target,
                    const PixelRect& part, int originX, int originY);

}  // namespace vaxo
