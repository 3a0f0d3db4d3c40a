#pragma once

#include <optional>

#include "engine/render/painter.h"

namespace vaxo {

/// A draw command worked out in the pixels of one screen. Equal layers paint equal pixels.
struct Layer {
  /// Nothing when the command leaves no pixel on a screen of that size and density.
  static std::optional<Layer> of(const DrawCommand& command, const PixelRect& screen,
                                 float density);

  /// Narrows `area` to where the texture's ink lands, once its pixels are made and the ink is
  /// known.
  void fitInk();

  /// True when the texture's pixels land on the screen's one for one.
  bool isPlainCopy() const;
  /// Where the texture's pixels of `part` land on the screen, when it is a plain copy.
  PixelRect copiedTo(const PixelRect& part) const;
  /// True when nothing beneath shows through anywhere in `area`.
  bool hidesWhatIsBeneath() const;
  bool operator==(const Layer&) const = default;

  TexturePtr texture;
  /// The density at which the texture's pixels are made.
  float density = 1;
  /// From the texture's pixels to the screen's.
  Affine toScreen;
  Color color;
  /// The pixels that it may touch.
  PixelRect area;
  /// The pixels of its whole picture, or of the fill, that lie within the clip and the screen: a
  /// texture is sampled from this rectangle's corner, wherever its ink lies.
  PixelRect bounds;
};

}  // namespace vaxo
