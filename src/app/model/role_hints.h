#pragma once

#include <vector>

/// What the role could do better, which several pages point out with a red dot.
namespace vaxo {

class Equipment;
class Player;

/// Whether one of a slot's pieces is worth wearing in place of `worn`, which is null for an empty
/// slot. The worn piece may be among them.
bool calcMaxCombatEffectivenessEquip(const Player& player,
                                     const std::vector<const Equipment*>& pieces,
                                     const Equipment* worn);
/// Whether that holds for any of the eight slots.
bool calcAllEquipChange(const Player& player);

/// Whether the arena team needs attention: from level 20 on, a slot is empty or its pet is weak.
bool getPVP_PetInfo(const Player& player);

}  // namespace vaxo
