#pragma once

#include <cstdint>
#include <functional>

#include "driver/driver.h"

namespace vaxo::bench {

/// Frames are longer and fewer are drawn than in a window, or long play would take too long.
inline constexpr double kPlayFrameSeconds = 0.1;

/// Opens each page of `openings()` once from the hub, drawing it, and calls `opened` on each.
void openEveryPage(Driver& game, const std::function<void()>& opened = {});

/// Watches the battle tab until the simulated clock reaches `until`. Returns the number of fights
/// that began.
int watchFights(Driver& game, std::int64_t until);

}  // namespace vaxo::bench
