#pragma once

#include "engine/core/result.h"

namespace vaxo {

/// The cut-scene before the spirit king's fight. `done` runs at its end, as the page closes.
void playRebirthStart(Callback done);

}  // namespace vaxo
