#pragma once

#include "app/pages/family/family_fight_report.h"

namespace vaxo {

/// Shows both sides of a family fight with each member's kills and share of the damage.
void openFamilyBattleReport(FamilyFightReport report);

}  // namespace vaxo
