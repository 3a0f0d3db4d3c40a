#pragma once

#include "server/rule_book.h"

namespace vaxo::server {

// The welfare maps of the families that hold a manor.

bool isWelfareMap(int mapId);

/// Whether the role's family holds one of the four manors.
bool holdsManor(const Call& call, const Role& role);

/// Counts the time from now on towards the map that the role has just moved to.
void startWelfareCount(Role& role, Moment now);

/// The seconds that the role has idled today on each welfare map, as `timemanor` tells the
/// client: in the panel's order, separated by ";", negative once the day's reward is claimed.
std::string welfareTimes(const Role& role, Moment now);

}  // namespace vaxo::server
