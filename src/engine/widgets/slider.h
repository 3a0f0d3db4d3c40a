#pragma once

#include <array>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {

/// A thumb that is dragged from left to right along a track, anchored at its centre. It is as large
/// as the track's image until it is given a size.
class Slider : public Node {
 public:
  explicit Slider(std::string trackImage = "", std::string fillImage = "");

  /// A state without an image of its own shows the normal one.
  void setThumbImage(ButtonState state, std::string image);
  /// Stretches only the middle of the track and of its filled part.
  void setNineSlice();
  void setSize(Size size) override;

  float percent() const { return fill_.percent(); }
  /// Held within 0 to 100.
  void setPercent(double percent);
  void setEnabled(bool enabled);

  /// The player has moved the thumb to this percentage.
  Signal<float> changed;

  NodeContent content() const override { return {.kind = "Slider", .percent = percent()}; }
  bool answersTouches() const override { return touchEnabled(); }

 protected:
  void draw(const Painter& painter) const override;
  bool hitTest(Vec2 point) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch&) override { onTouchCancelled(); }
  void onTouchCancelled() override;

 private:
  void refreshThumb();

  Sprite track_;
  LoadingBar fill_;
  Sprite thumb_;
  std::array<std::string, 3> thumbImages_;
  ButtonState state_ = ButtonState::kNormal;
};

}  // namespace vaxo
