#pragma once

#include <functional>
#include <memory>

#include "app/pages/family/family_fight_setting.h"

namespace vaxo {

/// Opens the page on which the member edits its line-up for a contest. `closed` gets the same
/// line-up back when the page closes.
void openFamilyBattleSetting(
    FamilyFightKind kind, std::shared_ptr<FamilyFightSetting> setting,
    std::function<void(const std::shared_ptr<FamilyFightSetting>&)> closed);

}  // namespace vaxo
