#pragma once

#include <string>
#include <vector>

#include "app/config/rich_markup.h"
#include "app/controller/fight_script.h"
#include "app/controller/fight_type.h"

namespace vaxo {

class QZManager;

using LogLines = std::vector<RichMarkup>;

/// What the battle log says of one step of a fight of this type, oldest line first.
LogLines narrate(FightStep step, FightType type, const QZManager& qz);

/// The line between two fights.
std::string restingLine(int seconds);

}  // namespace vaxo
