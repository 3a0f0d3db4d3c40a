#pragma once

#include <cstdint>

#include "app/config/gift_hours.h"
#include "engine/scene/label.h"

namespace vaxo {

/// Counts down to the next timed gift beside the gift button, and then lights that button's dot.
class GiftCountdown : public Label {
 public:
  GiftCountdown(const Node& giftButton, Node& dot);

  /// Starts afresh from the role's claim count.
  void setShowReminderDayTime(int timegift);

 private:
  void tick();
  void showGiftDue();

  Node& dot_;
  int secondsLeft_ = 0;
  Timer labelTimer_;
};

}  // namespace vaxo
