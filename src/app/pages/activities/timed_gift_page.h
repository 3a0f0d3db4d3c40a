#pragma once

#include "engine/core/result.h"

namespace vaxo {

/// Opens the day's timed gift. `start` is the session's own prompt, over a dimmed scene; `cb` runs
/// when the player taps back.
void openDailyTimeGift(bool start, Callback cb = {});

}  // namespace vaxo
