/*
 * Fills one rival's card from a PvPTarget and passes taps on its fight button to the callback
 * given at construction. The card can be filled again with another rival: labels and icons are
 * simply overwritten, while the figure is rebuilt only when its look changes.
 */
#include "app/pages/arena/pvp_target_cell.h"

#include <utility>

#include "app/config/config.h"
#include "app/my_app.h"
#include "app/pages/arena/arena_display.h"
#include "app/pages/arena/arena_rules.h"
#include "app/ui/figures.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

std::string petImage(std::optional<int> qzid) {
  return qzid ? app->qz.getImageByQZ(*qzid) : "UI_RE/ICON_NoSkill.png";
}

/// A rival's first pet is kept a secret.
std::string firstPetImage(std::optional<int> qzid) {
  // An empty slot still shows the usual empty icon, so the card hides which pet comes first but
  // not whether there is one.
  return qzid ? ROOT_DIRECTORY + "ICON_2st_Pet.png" : petImage(qzid);
}

}  // namespace

PvPTargetCell::PvPTargetCell(Callback onChallenge) : CCSConNode("pvp_cell") {
  onClick(control("Btn_GoFight"), std::move(onChallenge));
}

void PvPTargetCell::setData(const PvPTarget& target) {
  // The figure needs a definite look, so a rival without one gets the default.
  showFigure(target.roleImageId.value_or(kDefaultRoleLook));
  showPortrait(control<Sprite>("Player_ICON"), app->qz.roleIcon(target.roleImageId));
  showLevel(control<Label>("Player_Level_zebtxwd"), target.level, target.rein);
  showVipBadge(control<Sprite>("Self_VIP_Level"), target.vip);
  control<Label>("Player_PVPName").setText(target.name);
  control<Label>("PVP_Rank").setText(std::to_string(target.rank));
  control<Label>("Player_Popularity").setText(std::to_string(target.honor));
  control<Label>("Player_Money").setText(std::to_string(target.scoin));
  showPetIcon(control<Sprite>("Pet_ICON_01"), firstPetImage(target.onfightpet1));
  showPetIcon(control<Sprite>("Pet_ICON_02"), petImage(target.onfightpet2));
  showPetIcon(control<Sprite>("Pet_ICON_03"), petImage(target.onridepet));
}

void PvPTargetCell::showFigure(int look) {
  // The first call finds no look and so builds the figure. Later calls with the same look stop
  // here.
  if (std::exchange(look_, look) == look) return;
  Node& stand = control("Rival_Figure");
  // The previous figure has to go first, or two would stand on the same spot.
  stand.removeAllChildren();
  fitFigure(stand.addChild(roleFigure(look)), stand.size(), Facing::kLeft);
}

}  // namespace vaxo
