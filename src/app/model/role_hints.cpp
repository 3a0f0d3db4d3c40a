/*
 * Works out the hints from the player's state and the clock, and keeps nothing between calls. For
 * equipment, `calcAllEquipChange` goes through the slots, collects the pieces that fit each one
 * and has them compared with the worn piece until one is better. For the arena, a pet's weakness
 * comes from the time it began, so an answer can change merely because time has passed.
 */
#include "app/model/role_hints.h"

#include <algorithm>

#include "app/model/player.h"
#include "engine/core/clock.h"

namespace vaxo {
namespace {

/// How far a piece's level may lie above the role's.
constexpr int kLevelAllowance = 5;
constexpr int kArenaPetLevel = 20;
constexpr int kWeakSeconds = 900;

// An empty slot needs no comparison of scores, only a level that fits. Against a worn piece the
// score must be strictly higher, so the worn piece itself, or an equal one, never counts as
// better.
bool isBetter(const Player& player, const Equipment& piece, const Equipment* worn) {
  if (!worn) return player.reincarnation > 0 || piece.level - kLevelAllowance < player.level;
  return scoreOf(piece) > scoreOf(*worn) && mayWear(player, piece);
}

}  // namespace

double scoreOf(const Equipment& piece) {
  return piece.combateffectiveness + piece.addedeffectiveness;
}

// Once the role has reincarnated, the level no longer matters. Before that, a role of level 20 may
// wear a piece of level 25 (25 - 5 = 20) but not one of level 26.
bool mayWear(const Player& player, const Equipment& piece) {
  return player.reincarnation > 0 || piece.level - kLevelAllowance <= player.level;
}

bool calcMaxCombatEffectivenessEquip(const Player& player,
                                     const std::vector<const Equipment*>& pieces,
                                     const Equipment* worn) {
  return std::ranges::any_of(
      pieces, [&](const Equipment* piece) { return isBetter(player, *piece, worn); });
}

bool calcAllEquipChange(const Player& player) {
  // Slots are numbered from 1, so the last one is `kEquipSlots` itself.
  for (int slot = 1; slot <= kEquipSlots; ++slot) {
    const auto pieces = player.sortInEquipments(&Equipment::position, slot);
    if (calcMaxCombatEffectivenessEquip(player, pieces, player.wornIn(slot))) return true;
  }
  return false;
}

// The start is in milliseconds while the rest of the sum is in seconds, hence the division. A
// start of 1000000 gives an end at 1000 + 900 = 1900: at 1600 there are 300 seconds left, at 2000
// the result is -100.
std::int64_t weakSecondsLeft(std::int64_t sinceMs) {
  return sinceMs > 0 ? sinceMs / 1000 + kWeakSeconds - Clock::current().now() : 0;
}

bool isWeak(const Pet* pet) { return pet && weakSecondsLeft(pet->weak) > 0; }

bool getPetWeakInfo(const Player& player) {
  return isWeak(player.petIn(PetSlot::kArena1)) || isWeak(player.petIn(PetSlot::kArena2));
}

// A missing pet and a weak one count alike, but below the arena level neither gives a hint.
bool getPVP_PetInfo(const Player& player) {
  const bool complete = player.petIn(PetSlot::kArena1) && player.petIn(PetSlot::kArena2);
  return player.level >= kArenaPetLevel && (!complete || getPetWeakInfo(player));
}

}  // namespace vaxo
