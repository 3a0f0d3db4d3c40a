#pragma once

#include <cstdint>

#include "engine/scene/label.h"

namespace vaxo {

/// The seconds from `time` until the next timed gift; 0 when one is due. `gifttime` is the role's
/// claim count.
int getDisTime(std::int64_t time, int gifttime);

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
