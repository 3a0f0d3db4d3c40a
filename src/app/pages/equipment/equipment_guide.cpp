/*
 * Leads the new-user guide onwards from the equipment tab, choosing its next target from the
 * player's state.
 */
#include "app/pages/equipment/equipment_guide.h"

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/pages/equipment/equipment_page.h"
#include "app/ui/guide_mask.h"
#include "engine/core/clock.h"

namespace vaxo {

void guideToAttackSlot() {
  if (app->guidType != GuideKind::kNewUser) return;
  guideTo(GuideKind::kNewUser, getEquipmentPageRect("position2"), "attackEquip");
}

void guideOnFromEquipment() {
  const Player& player = *app->player;
  // The interval must be exceeded, not just reached: with lasthunt 1000 and huntinterval 600, 1600
  // is too early and 1601 will do.
  const bool canHunt = Clock::current().now() - player.lasthunt > player.huntinterval;
  const TabId tab = canHunt ? TabId::battle_page : TabId::pet_bag_page;
  guideTo(GuideKind::kNewUser, app->game_logic->main_scene().getMainSceneBtnRect(tab),
          canHunt ? "start_battle" : "start_setPet");
}

}  // namespace vaxo
