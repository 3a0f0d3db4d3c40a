#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace vaxo {

/// Where a button of the equipment tab is on the screen: "set_point", "resetPlayerInfo" or
/// "position1" to "position8". The tab must have been shown in this session.
Rect getEquipmentPageRect(std::string_view name);

}  // namespace vaxo
