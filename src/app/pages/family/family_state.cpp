/*
 * Reaches the family state that the game logic holds, and treats a held record without a fid as no
 * family.
 */
#include "app/pages/family/family_state.h"

#include "app/controller/game_logic.h"
#include "app/my_app.h"

namespace vaxo {

FamilyState& FamilyState::current() { return app->game_logic->state<FamilyState>(); }

FamilyInfoRecord* FamilyState::ownFamily() {
  return SelfFamilyInfo && SelfFamilyInfo->fid ? &*SelfFamilyInfo : nullptr;
}

}  // namespace vaxo
