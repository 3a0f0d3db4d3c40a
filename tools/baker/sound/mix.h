#pragma once

#include "baker/sound/samples.h"
#include "baker/sound/score.h"

namespace vaxo::baker {

/// Plays the score at its level, or as near to it as it gets without clipping. The same score
/// always gives the same sound.
Stereo mix(const Score& score);

}  // namespace vaxo::baker
