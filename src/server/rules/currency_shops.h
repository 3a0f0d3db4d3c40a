#pragma once

#include "server/model/role.h"

namespace vaxo::server {

/// How many purchases the role may still make in its family's shop today: as many a day as its
/// member level.
int familyShopBuysLeft(const Role& role);

}  // namespace vaxo::server
