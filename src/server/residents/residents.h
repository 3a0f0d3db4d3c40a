#pragma once

#include <string>
#include <vector>

#include "server/rule_book.h"

namespace vaxo::server {

/// The level at which a role is given a rank.
inline constexpr int kArenaLevel = 10;

/// The computer-run roles of each server. At first they hold the arena's ranks from 1 to this.
inline constexpr int kResidentCount = 120;

/// The residents of a server, the strongest first. They are stored roles like any other, created by
/// the first call, and the same in every database.
std::vector<RoleId> residentsOf(const Call& call, const std::string& sid);

}  // namespace vaxo::server
