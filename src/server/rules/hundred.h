#pragma once

#include "server/core/moment.h"
#include "server/model/role.h"

namespace vaxo::server {

/// The best floor of the hundred-opponent challenge this week. A role's own `weekfloor` is last
/// week's until its next request.
int bestFloorThisWeek(const Role& role, Moment now);

}  // namespace vaxo::server
