#pragma once

#include <array>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {

enum class ButtonState { kNormal, kPressed, kDisabled };

/// A push button, anchored at its centre; listen with `onTap`. It is as large as its normal image
/// until it is given a size.
class Button : public Node {
 public:
  explicit Button(std::string normalImage = "");

  /// A state without an image of its own shows the normal one, darkened when pressed and grey when
  /// disabled.
  void setImage(ButtonState state, std::string image);
  const std::string& image(ButtonState state = ButtonState::kNormal) const;
  /// Shows this image in every state, dropping the others.
  void setAllImages(std::string image);
  /// See `Sprite::setNineSlice`.
  void setNineSlice(Rect center = {}) { face_.setNineSlice(center); }
  /// Mirrors the image, but not the title.
  void setFlipped(bool horizontally, bool vertically = false);
  void setSize(Size size) override;

  const std::string& title() const { return title_.text(); }
  void setTitle(std::string text) { title_.setText(std::move(text)); }
  Label& titleLabel() { return title_; }

  /// A disabled button still keeps touches from what is beneath it, but tells no listener.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  NodeContent content() const override;
  bool answersTouches() const override { return touchEnabled(); }

 protected:
  virtual ButtonState state() const;
  /// Brings the look in line with `state`.
  virtual void refresh();

  void draw(const Painter& painter) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override { setPressed(false); }

 private:
  void setPressed(bool pressed);

  std::array<std::string, 3> images_;
  Sprite face_;
  Label title_;
  bool hasOwnSize_ = false;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace vaxo
