#pragma once

#include "app/model/target.h"
#include "engine/core/result.h"

namespace vaxo {

/// Locks or unlocks a piece or a pet. A fight may replace the player model before the answer comes,
/// so the value that was asked for is set on whichever model is current then. `done` runs after
/// that, and not at all when the request fails.
void requestLock(const Guid& thing, bool lock, Callback done = {});

}  // namespace vaxo
