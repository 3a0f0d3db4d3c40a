#pragma once

#include <cstdint>

namespace vaxo {

/// The seconds from `time` until the next of the day's gift windows, at 9, 12, 16 and 20 o'clock;
/// 0 when one is open. `gifttime` counts the windows that are used up, 1 for none today and 0 for
/// a gift that is due whatever the hour. The timed gift and the defend war's charm share them.
int getDisTime(std::int64_t time, int gifttime);

}  // namespace vaxo
