#pragma once

#include <set>

#include "server/model/role.h"

namespace vaxo::server {

/// The roles that may talk to this one in private.
struct Friends {
  static constexpr auto kKey = "friends";

  std::set<RoleId> ids;

  VAXO_JSON_MEMBERS(Friends, ids)
};

}  // namespace vaxo::server
