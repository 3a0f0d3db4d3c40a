#pragma once

#include <cstdint>
#include <vector>

/// What the role could do better, which several pages point out with a red dot.
namespace vaxo {

class Equipment;
class Pet;
class Player;

/// What pieces are compared by: the base score and what upgrades have added.
double scoreOf(const Equipment& piece);

/// Whether the piece's level lets the role put it on, and what the role is told when it doesn't.
bool mayWear(const Player& player, const Equipment& piece);
inline constexpr auto kTooHighToWear = "不能使用大于5级的装备";

/// Whether one of a slot's pieces is worth wearing in place of `worn`, which is null for an empty
/// slot. The worn piece may be among them.
bool calcMaxCombatEffectivenessEquip(const Player& player,
                                     const std::vector<const Equipment*>& pieces,
                                     const Equipment* worn);
/// Whether that holds for any of the eight slots.
bool calcAllEquipChange(const Player& player);

/// How much longer a pet stays weak that became so at this time; 0 or less when it isn't.
std::int64_t weakSecondsLeft(std::int64_t sinceMs);
/// False for null, which is an empty slot.
bool isWeak(const Pet* pet);
/// Whether one of the arena pets is weak.
bool getPetWeakInfo(const Player& player);
/// Whether the arena team needs attention: from level 20 on, a slot is empty or its pet is weak.
bool getPVP_PetInfo(const Player& player);

}  // namespace vaxo
