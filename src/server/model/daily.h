#pragma once

#include "server/core/moment.h"
#include "server/model/role.h"

namespace vaxo::server {

inline constexpr int kNewcomerGiftDays = 7;

/// Renews the daily allowances and gifts when the local date has moved on since the last call.
void renewDaily(Role& role, Moment now);

}  // namespace vaxo::server
