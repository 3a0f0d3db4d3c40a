#pragma once

namespace vaxo {

/// The slot of the weapon that the new-user guide has the player put on.
inline constexpr int kAttackSlot = 2;

// Steps of the new-user guide that several pages lead to. Neither does anything outside it.

/// Points at the weapon's slot on the equipment tab.
void guideToAttackSlot();
/// Points at the battle tab when a free hunt is ready, else at the pet tab.
void guideOnFromEquipment();

}  // namespace vaxo
