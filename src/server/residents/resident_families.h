#pragma once

#include <vector>

#include "server/model/family.h"
#include "server/model/role.h"

namespace vaxo::server {

/// The computer-run families with which every server starts. The sample roles are in the first.
std::vector<Family> residentFamilies();

/// Puts the resident of that arena rank into one of them. The best lead, and the weakest have none.
void joinResidentFamily(Role& resident, int rank);

}  // namespace vaxo::server
