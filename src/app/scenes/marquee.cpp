/*
 * Scrolls queued lines from right to left across a band, one at a time. A new line, a change of
 * permission and the end of a scroll all lead to advance, which alone starts the next line and
 * settles whether the band shows.
 */
#include "app/scenes/marquee.h"

#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"

namespace vaxo {
namespace {

constexpr float kHeight = 54;
constexpr float kDepthBelowTop = 150;
constexpr float kFontSize = 23;
constexpr float kLongestLine = 3000;
/// A line travels this far, and its own width.
constexpr float kTravel = 620;
constexpr double kPointsPerSecond = 100;

}  // namespace

Marquee::Marquee()
    : Node({canvasSize().width, kHeight}),
      label_(add<RichLabel>(
          RichLabelOptions{.fontSize = kFontSize, .dimensions = {kLongestLine, 0}})) {
  setName("horseEffectNode");
  setPosition({0, canvasSize().height - kDepthBelowTop});
  setVisible(false);
  label_.setName("horseLabel");

  // Order -1 draws the band behind the label.
  auto& band = addChild(std::make_unique<Sprite>(ROOT_DIRECTORY + "public_036.png"), -1);
  band.setNineSlice();
  band.setSize(size());
  band.setPosition(size().center());
}

void Marquee::queue(RichMarkup line) {
  horseNews_.push_back(std::move(line));
  advance();
}

void Marquee::setAllowed(bool allowed) {
  allowed_ = allowed;
  advance();
}

void Marquee::advance() {
  if (allowed_ && !scrolling_ && !horseNews_.empty()) {
    // scroll takes the line by reference, so it may be removed from the queue only afterwards.
    scroll(horseNews_.front());
    horseNews_.pop_front();
  }
  setVisible(allowed_ && scrolling_);
}

void Marquee::scroll(const RichMarkup& line) {
  scrolling_ = true;
  label_.setLabelString(line);
  const Size text = label_.getLabelSize();
  label_.setPosition({size().width, (kHeight + text.height) / 2});

  // The time grows with the distance, so long and short lines move equally fast: a text 380 wide
  // travels 1000 points in 10 seconds.
  const float distance = kTravel + text.width;
  const auto onScrolled = [this] {
    // The flag must fall before advance, which starts nothing while a line is scrolling.
    scrolling_ = false;
    advance();
  };
  label_.runAction(act::sequence(
      {act::moveBy(distance / kPointsPerSecond, {-distance, 0}), act::call(onScrolled)}));
}

}  // namespace vaxo
