#pragma once

#include "server/core/json.h"
#include "server/fight/script.h"

namespace vaxo::server::fight {

/// The pause that the client is told to make after a fight.
inline constexpr int kRestSeconds = 3;

/// The script in the form in which the client plays it.
Json scriptRecord(const Script& script);

/// How long the client is busy with a fight, until it asks for the next.
double playingSeconds(const Script& script);

}  // namespace vaxo::server::fight
