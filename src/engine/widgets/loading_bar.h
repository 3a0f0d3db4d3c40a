#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace vaxo {

enum class FillDirection { kLeftToRight, kRightToLeft };

/// A bar that shows a share of its image, anchored at its centre. It is as large as its image until
/// it is given a size.
class LoadingBar : public Node {
 public:
  explicit LoadingBar(std::string image = "");

  void setImage(std::string image);
  /// See `Sprite::setNineSlice`.
  void setNineSlice(Rect center = {}) { fill_.setNineSlice(center); }
  void setDirection(FillDirection direction) { change(direction_, direction); }
  void setSize(Size size) override;

  float percent() const { return percent_; }
  /// Held within 0 to 100. What is not a number, such as 0 / 0, counts as 0.
  void setPercent(double percent);

  NodeContent content() const override;

 protected:
  void draw(const Painter& painter) const override;

 private:
  Sprite fill_;
  FillDirection direction_ = FillDirection::kLeftToRight;
  float percent_ = 100;
};

}  // namespace vaxo
