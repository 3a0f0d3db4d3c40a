#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/widgets/panel.h"

namespace vaxo {

enum class ScrollDirection { kVertical, kHorizontal, kBoth };

/// A window on content that is moved by finger or wheel, anchored at its bottom left. A drag that
/// starts on a button within it scrolls too, and then doesn't count as a tap.
class ScrollView : public Panel {
 public:
  /// A finger that has gone further than this is dragging.
  static constexpr float kTapSlop = 12;

  explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::kVertical);

  /// The parent of what scrolls. The view reaches as far as what is visible in it, or as its own
  /// size if it is given one. Call `scrollToTop` after filling it.
  Node& container() const { return container_; }
  /// The view can't do without its container: empty that instead.
  void removeAllChildren() = delete;

  ScrollDirection direction() const { return direction_; }
  /// Whether it can be pulled past its ends, to spring back. It can, unless told otherwise.
  void setBounces(bool bounces) { bounces_ = bounces; }
  /// Shows a nine-slice thumb of that size along the right edge, or the bottom edge of a horizontal
  /// view. An empty size is the image's own.
  void setScrollBar(std::string image, Size size = {}, Rect center = {});
  /// What is at the top left stays there.
  void setSize(Size size) override;

  /// How far the view is from the content's top left: x to the right, y downwards.
  Vec2 offset() const;
  /// Zero on an axis on which everything fits.
  Vec2 maxOffset() const;
  /// These jump, and stay within the content.
  void scrollTo(Vec2 offset);
  void scrollToTop() { scrollTo({}); }
  void scrollToBottom() { scrollTo(maxOffset()); }
  /// Brings a node of the content as near to the middle of the view as it can come.
  void centerOn(const Node& node);
  /// Like `scrollTo`, but as a short movement.
  void glideTo(Vec2 offset);

  NodeContent content() const override { return {"ScrollView"}; }

 protected:
  /// In the container's coordinates.
  virtual Rect contentBounds() const;
  virtual void onScrolled() {}
  /// The finger has lifted while the offset changed at this rate per second.
  virtual void onReleased(Vec2 velocity);
  /// Moves back within the content after that has changed, without disturbing a gesture.
  void keepWithinContent();

  bool capturesTouches() const override { return true; }
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override;
  bool onWheel(float notches) override;
  void onFrame(double seconds) override;

 private:
  struct Sample {
    double time;
    Vec2 offset;
  };

  /// The offset held within the content, or at most `slack` beyond it.
  Vec2 limited(Vec2 offset, float slack = 0) const;
  Vec2 alongDirection(Vec2 movement) const;
  void moveTo(Vec2 offset);
  void stop();
  bool isOwnGesture(Vec2 travel) const;
  Vec2 releaseVelocity() const;
  void coast(float seconds);
  void glide(float seconds);
  void placeScrollBar();

  Node& container_;
  Weak<Sprite> scrollBar_;
  ScrollDirection direction_;
  bool bounces_ = true;

  bool dragging_ = false;
  /// The last moments of the drag.
  std::deque<Sample> samples_;
  Vec2 velocity_;
  std::optional<Vec2> glideTarget_;
};

}  // namespace vaxo
