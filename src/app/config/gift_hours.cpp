/*
 * Counts the seconds to the next gift slot from the local time and the claim count.
 */
#include "app/config/gift_hours.h"

#include "engine/core/clock.h"

namespace vaxo {
namespace {

struct GiftSlot {
  int hour;
  /// The claim count once this slot's gift is taken.
  int claimValue;
};

constexpr GiftSlot kGiftSlots[] = {{9, 2}, {12, 3}, {16, 4}, {20, 5}};

}  // namespace

int getDisTime(std::int64_t time, int gifttime) {
  if (gifttime == 0) return 0;
  const std::tm now = localTime(time);
  const auto until = [&now](int hour) {
    return (hour - now.tm_hour) * 3600 - now.tm_min * 60 - now.tm_sec - 1;
  };
  for (const GiftSlot& slot : kGiftSlots) {
    if (now.tm_hour < slot.hour) return until(slot.hour);
    // At 10:30:00 a count of 1 is below 2, so the 9 o'clock gift is due; a count of 2 moves on to
    // 12 and waits 5399 seconds.
    if (gifttime < slot.claimValue) return 0;
  }
  // After the last slot the wait runs to 9 o'clock tomorrow, counted as hour 33.
  return until(24 + kGiftSlots[0].hour);
}

}  // namespace vaxo
