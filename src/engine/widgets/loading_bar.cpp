/*
 * Shows a share of one sprite by clipping it to a strip, while the sprite itself keeps the bar's
 * full size.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace vaxo {

LoadingBar::LoadingBar(std::string image) {
  attachPart(fill_);
  fill_.setAnchor(anchor::kBottomLeft);
  setAnchor(anchor::kCenter);
  setImage(std::move(image));
}

void LoadingBar::setImage(std::string image) {
  fill_.setImage(std::move(image));
  Node::setSize(fill_.size());
}

void LoadingBar::setSize(Size size) {
  fill_.setSize(size);
  Node::setSize(size);
}

// NaN fails the comparison and so takes the 0 branch.
void LoadingBar::setPercent(double percent) {
  change(percent_, percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0.f);
}

void LoadingBar::draw(const Painter& painter) const {
  // Clipping keeps one texture for every fill, however often it changes.
  const float filled = size().width * percent_ / 100;
  // At 25 percent of a width of 200 the strip is 50 wide and starts at 0, or at 150 from right to
  // left.
  const float left = direction_ == FillDirection::kLeftToRight ? 0 : size().width - filled;
  fill_.render(painter.clippedTo({left, 0, filled, size().height}));
}

NodeContent LoadingBar::content() const {
  return {.kind = "LoadingBar", .image = fill_.content().image, .percent = percent_};
}

}  // namespace vaxo
