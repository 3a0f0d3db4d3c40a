#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vaxo {

/// A box of one colour, anchored at its bottom left.
class ColorLayer : public Node {
 public:
  explicit ColorLayer(Color color, Size size = {}) : Node(size), color_(color) {}

  Color color() const { return color_; }
  void setColor(Color color) { change(color_, color); }
  NodeContent content() const override { return {"ColorLayer"}; }

 protected:
  void draw(const Painter& painter) const override;

 private:
  Color color_;
};

/// A box whose colour runs from one to another in a direction, anchored at its bottom left.
class GradientLayer : public Node {
 public:
  GradientLayer(Color from, Color to, Vec2 direction, Size size = {})
      : Node(size), from_(from), to_(to), direction_(direction) {}

  NodeContent content() const override { return {"GradientLayer"}; }

 protected:
  void draw(const Painter& painter) const override;

 private:
  Color from_;
  Color to_;
  Vec2 direction_;
  mutable TexturePtr texture_;
};

}  // namespace vaxo
