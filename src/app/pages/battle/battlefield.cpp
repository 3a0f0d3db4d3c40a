/*
 * Holds the slots of both sides and decides which of them a side number means at the moment. The
 * enemy side answers with the monsters or with the rivals, depending on isPkMode, so the mode must
 * be set before the enemy's slots are filled or struck. targets() makes that choice, and at() and
 * clear() build on it.
 */
#include "app/pages/battle/battlefield.h"

#include <utility>

#include "app/model/player.h"
#include "app/ui/figures.h"

namespace vaxo {
namespace {

// clang-format off
constexpr SlotTags playerUI  {11916,   778,   783,   781,   786,   342, 70690, 70689, 88608, 88610};
constexpr SlotTags petUI     {11917,   797,   799,   798,   800,   794, 70680, 70682, 88613, 88614};
constexpr SlotTags mod0UI    {11918,   825,   827,   826,   828,   822, 70686, 70685, 88617, 88618};
constexpr SlotTags mod1UI    {11919,   853,   855,   854,   856,   850, 70694, 70693, 88621, 88622};
constexpr SlotTags mod2UI    {11920,   867,   869,   868,   870,   864, 70698, 70697, 88625, 88626};
constexpr SlotTags pkPlayerUI{18529, 18525, 18527, 18526, 18528, 18523, 70702, 70701, 88629, 88630};
constexpr SlotTags pkPetUI   {18536, 18532, 18534, 18533, 18535, 18530, 70707, 70708, 88633, 88634};
// clang-format on

constexpr Vec2 kOwnHurt{200, 75};
constexpr Vec2 kMonsterHurt{0, 120};
constexpr Vec2 kRivalHurt{-20, 75};

constexpr std::size_t kRole = 0;
constexpr std::size_t kPet = 1;

}  // namespace

// FighterSlot can't be copied, so the braced lists build each slot in place inside its array.
Battlefield::Battlefield(const CCSConNode& page, const Player& player)
    : own_{{{page, playerUI, kOwnSide, kOwnHurt}, {page, petUI, kOwnSide, kOwnHurt}}},
      monsters_{{{page, mod0UI, kEnemySide, kMonsterHurt},
                 {page, mod1UI, kEnemySide, kMonsterHurt},
                 {page, mod2UI, kEnemySide, kMonsterHurt}}},
      rivals_{
          {{page, pkPlayerUI, kEnemySide, kRivalHurt}, {page, pkPetUI, kEnemySide, kRivalHurt}}} {
  own_[kRole].fill(player);
  if (const Pet* pet = player.petIn(PetSlot::kFight1)) own_[kPet].fill(*pet);
}

std::span<FighterSlot> Battlefield::targets(int side) {
  if (side == kOwnSide) return own_;
  if (side != kEnemySide) return {};
  if (isPkMode) return rivals_;
  return monsters_;
}

FighterSlot* Battlefield::at(Place place) {
  const auto slots = targets(place.side);
  // The index is checked against the side as it stands: position 2 of the enemy is a monster in a
  // normal fight and null in PK mode. An unknown side gives an empty span and so null.
  const bool exists = place.positionIdx >= 0 && place.positionIdx < std::ssize(slots);
  return exists ? &slots[place.positionIdx] : nullptr;
}

void Battlefield::dressRole(const Player& player) {
  const RoleLook look = player.getRoleLook();
  const std::pair key{look.roleImageId, look.mount};
  // std::exchange stores the new key and returns the old one. aId starts empty, which equals no
  // key, so the first call builds a figure too.
  if (std::exchange(aId, key) != key) own_[kRole].showRoleFigure(getRoleArmature(player));
}

void Battlefield::clear() {
  own_[kPet].hide();
  // Only the enemy slots of the current mode are hidden, so clear before switching the mode, or
  // those of the former one stay visible.
  for (FighterSlot& slot : targets(kEnemySide)) slot.hide();
}

}  // namespace vaxo
