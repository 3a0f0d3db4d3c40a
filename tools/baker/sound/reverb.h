#pragma once

#include "baker/sound/samples.h"

namespace vaxo::baker {

/// Adds `amount` of a room that dies away in `seconds`. A sound that loops starts with the echoes
/// of its own end; any other grows by the room's tail.
void addReverb(Stereo& sound, double amount, double seconds, bool loops);

}  // namespace vaxo::baker
