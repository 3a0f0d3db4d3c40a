#include "app/pages/hub/gift_countdown.h"

#include "app/config/text_helpers.h"
#include "engine/core/clock.h"

namespace vaxo {
namespace {

constexpr float kFontSize = 25;
constexpr float kOutline = 2;
/// From the gift button's position to the middle of the box that the text is right-aligned in.
constexpr Vec2 kBoxOffset{-20, 16};
constexpr float kBoxWidth = 100;

}  // namespace

GiftCountdown::GiftCountdown(const Node& giftButton, Node& dot)
    : Label("00:00:00", {.size = kFontSize}), dot_(dot) {
  setName("timeLabel");
  setOutline(kOutline);
  // The text is a little wider than its box, in which it would wrap; so it hangs from the edge.
  setAnchor({1, 0.5f});
  setPosition(giftButton.position() + kBoxOffset + Vec2{kBoxWidth / 2, 0});
  setVisible(false);
}

void GiftCountdown::setShowReminderDayTime(int timegift) {
  secondsLeft_ = getDisTime(Clock::current().now(), timegift);
  if (secondsLeft_ == 0) return showGiftDue();
  setVisible(true);
  labelTimer_ = every(1, [this] { tick(); });
}

void GiftCountdown::tick() {
  setText(timeFormatBySec(--secondsLeft_));
  if (secondsLeft_ <= 0) showGiftDue();
}

void GiftCountdown::showGiftDue() {
  labelTimer_.cancel();
  setVisible(false);
  dot_.setVisible(true);
}

}  // namespace vaxo
