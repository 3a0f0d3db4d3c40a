#pragma once

#include "server/core/moment.h"
#include "server/model/role.h"

namespace vaxo::server {

/// How many batches the member may still take from the warehouse today. A leader takes none.
int warehouseTakesLeft(const Role& role, Moment now);

}  // namespace vaxo::server
