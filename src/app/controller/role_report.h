#pragma once

#include "engine/core/json.h"

namespace vaxo {

/// Tells the channel SDK of the role on the entered server.
void reportRoleToChannel(const Json& roleRecord);
/// Tells the channel SDK and, for an account login, analytics too.
void reportRole(const Json& roleRecord);

}  // namespace vaxo
