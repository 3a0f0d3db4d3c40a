#pragma once

#include "engine/core/json.h"

namespace vaxo {

/// Tells the channel SDK of the role on the entered server and, for an account login, analytics.
void reportRole(const Json& roleRecord);

}  // namespace vaxo
