/*
 * Works out how far experience alone can raise a pet, and turns experience into levels up to a
 * given cap. The band table holds the walls: bandOf finds the pet's next one and levelCap reads
 * its level. The magatama ids in that table are the ones that fedCount maps to the pet's counters.
 */
#include "server/model/special_pet.h"

#include <algorithm>
#include <array>

#include "server/model/experience.h"
#include "server/model/ids.h"

namespace vaxo::server {
namespace {

constexpr int kYue = item::kFirstMagatama;
constexpr int kTao = kYue + 1;
constexpr int kYan = kYue + 2;
constexpr int kLan = kYue + 3;

// Sorted by lv, because bandOf takes the first match: level 9 still meets the wall at 9, level 10
// the one at 19.
constexpr std::array<MagatamaBand, 12> kBands{{
    {9, kYue, 50, 100},
    {19, kTao, 50, 100},
    {29, kYan, 50, 100},
    {39, kLan, 50, 100},
    {49, kYue, 150, 300},
    {59, kTao, 150, 300},
    {69, kYan, 150, 300},
    {79, kLan, 150, 300},
    {89, kYue, 300, 600},
    {99, kTao, 300, 600},
    {109, kYan, 300, 600},
    {119, kLan, 300, 600},
}};

}  // namespace

const MagatamaBand& bandOf(const Pet& pet) {
  const auto band = std::ranges::find_if(
      kBands, [&pet](const MagatamaBand& each) { return each.lv >= pet.level; });
  // Above 119 nothing matches and the first band comes back, so levelCap tests for the full level
  // before it asks.
  return band == kBands.end() ? kBands.front() : *band;
}

int* fedCount(Pet& pet, int token) {
  switch (token) {
    case kYue:
      return &pet.estone;
    case kTao:
      return &pet.ostone;
    case kYan:
      return &pet.fstone;
    case kLan:
      return &pet.wstone;
    default:
      return nullptr;
  }
}

int levelCap(const Pet& pet) {
  if (pet.qzid == item::kEvolvedSpecialPet) return kSpecialPetFullLevel;
  if (pet.qzid != item::kSpecialPet) return kFullLevel;
  return pet.level >= kSpecialPetFullLevel ? kSpecialPetFullLevel : bandOf(pet).lv;
}

int gainExpUpTo(Pet& pet, std::int64_t exp, int cap) {
  const int before = pet.level;
  pet.exp += exp;
  while (pet.level < cap && pet.exp >= petExpToNext(pet.level)) {
    // The post-increment charges the price of the level being left.
    pet.exp -= petExpToNext(pet.level++);
  }
  // A pet at a wall keeps a full bar, so that the player sees that it waits.
  if (pet.level >= cap)
    pet.exp = pet.level >= kFullLevel ? 0 : std::min(pet.exp, petExpToNext(pet.level));
  return pet.level - before;
}

}  // namespace vaxo::server
