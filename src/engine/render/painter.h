#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace vaxo {

/// One thing on the screen, in canvas points.
struct DrawCommand {
  /// Null for a plain fill.
  TexturePtr texture;
  /// Maps the unit square to where the thing stands.
  Affine placement;
  /// A fill's colour. Of a texture's, only the alpha counts.
  Color color;
  Rect clip;
};

/// A frame, bottom layer first.
using DrawList = std::vector<DrawCommand>;

/// What a node draws with, in its own coordinates. It only records: see `Compositor`.
class Painter {
 public:
  Painter(DrawList& list, Rect canvas) : list_(&list), clip_(canvas) {}

  /// A painter for something placed by `transform` within this one's coordinates.
  Painter nested(const Affine& transform, float opacity = 1) const;
  Painter clippedTo(const Rect& rect) const;
  /// False when nothing drawn with it can show.
  bool canShow() const;
  bool canShow(const Rect& rect) const;

  /// A negative width or height mirrors the texture. Null draws nothing.
  void draw(const TexturePtr& texture, const Rect& rect) const;
  /// Fills stay upright: under a rotation they cover their bounding box.
  void fill(const Rect& rect, Color color) const;

 private:
  void record(const TexturePtr& texture, const Rect& rect, Color color) const;

  DrawList* list_;
  Affine transform_;
  float opacity_ = 1;
  Rect clip_;
};

}  // namespace vaxo
