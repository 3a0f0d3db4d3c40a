/*
 * Finds or removes a pet across both line-ups and the guard's slot.
 */
#include "server/model/family.h"

#include <algorithm>
#include <array>

namespace vaxo::server {

bool FamilyLineups::holds(const std::string& pet) const {
  return guard == pet || std::ranges::any_of(std::array{&fight, &manor}, [&](const auto* lineup) {
           return std::ranges::find(lineup->pets, pet, &LineupPet::petid) != lineup->pets.end();
         });
}

void FamilyLineups::drop(const std::string& pet) {
  if (guard == pet) guard.clear();
  for (FightLineup* lineup : {&fight, &manor}) {
    // The slots are erased, not blanked, while `chosen` stays as it was, so an emptied line-up
    // still counts as chosen.
    std::erase_if(lineup->pets, [&](const LineupPet& slot) { return slot.petid == pet; });
  }
}

}  // namespace vaxo::server
