/*
 * Writes one pet into the controls of a layout, which it finds by name; nothing is kept between
 * calls. A full fill sets the team buttons, the numbers and the figure, and ends with the lock and
 * skill parts. Those two can also be called alone, which leaves the figure in place. The role is
 * read from `app->player`, so it must be loaded first.
 */
#include "app/pages/pets/pet_sheet.h"

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/my_app.h"
#include "app/pages/pets/pen_rules.h"
#include "app/ui/controls.h"
#include "app/ui/figures.h"
#include "app/ui/pet_display.h"
#include "engine/core/numbers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

constexpr Vec2 kFigurePlace{150, 150};
/// The cloud whale never lands, so it is shown on a cloud.
constexpr int kCloudWhale = 20226;
// The figure stands 80 higher than the usual place, at 230 instead of 150, with the same x.
constexpr Vec2 kPlaceOnCloud{150, 230};

void showGrowth(Node& layout, const Pet& pet) {
  controlIn<Label>(layout, "Pet_Growth_Hp").setText(numberText(pet.growthHp));
  controlIn<Label>(layout, "Pet_Growth_Att").setText(numberText(pet.growthAtt));
  controlIn<Label>(layout, "Pet_Growth_Def").setText(numberText(pet.growthDef));
  controlIn<Label>(layout, "Pet_Growth_Dex").setText(numberText(pet.growthDex));
  showPetGrowthGrades(layout, pet);
}

void showElementBar(LoadingBar& bar, const ElementPoints& element) {
  bar.setImage(ELEMENT_BAR(element.key));
  // The 100.0 makes the arithmetic floating-point, so a small share isn't cut to zero. Half of
  // PET_MAX_ELEMENT gives 50.
  bar.setPercent(100.0 * element.val / PET_MAX_ELEMENT);
}

double experiencePercent(const Pet& pet) {
  if (pet.level >= kFullLevel) return 100;
  // Below the full level, 30 experience of 120 gives 25 percent. A `nxtexp` of 0 counts as 1,
  // which avoids a division by zero.
  return 100.0 * pet.exp / std::max<std::int64_t>(pet.nxtexp, 1);
}

void showFigure(Node& layout, int qzid) {
  Node& holder = controlIn(layout, "Panel_Figure");
  // The holder is emptied first, so filling the sheet again replaces the figure instead of
  // stacking a second one on it.
  holder.removeAllChildren();
  holder.addChild(petFigure(qzid)).setPosition(qzid == kCloudWhale ? kPlaceOnCloud : kFigurePlace);
  controlIn(layout, "Pet_Cloud").setVisible(qzid == kCloudWhale);
}

}  // namespace

void showPetSheet(Node& layout, const Pet& pet) {
  const Player& player = *app->player;
  const bool inTeam = teamPositionOf(player, pet.id).has_value();
  controlIn<Button>(layout, "Btn_Fight").setTitle(inTeam ? "休息" : "出战");
  controlIn<Button>(layout, "Btn_Feed").setTitle(pet.QZID == MMPETQZID ? "吃勾玉" : "吃肉肉");
  controlIn(layout, "Btn_Exchange").setVisible(tradesForCertificate(player, pet.QZID));
  // A pet outside the team passes no slot to slotBadge().
  controlIn<Sprite>(layout, "Pet_State")
      .setImage(slotBadge(inTeam ? shownSlot(player, pet.id) : std::nullopt));

  showPetName(layout, pet);
  controlIn<Label>(layout, "Pet_Level").setText(fmt::format("{} 转 {} 级", pet.rein, pet.level));
  controlIn<LoadingBar>(layout, "Pet_Exp_Bar").setPercent(experiencePercent(pet));
  showPetStars(layout, pet);
  showPetAttributes(layout, pet);
  showGrowth(layout, pet);

  showPetElements(layout, pet);
  const auto elements = pet.getNPList();
  // The layout has two element bars, so the first two entries of the list go into them in order.
  showElementBar(controlIn<LoadingBar>(layout, "Pet_Element_Bar_1"), elements[0]);
  showElementBar(controlIn<LoadingBar>(layout, "Pet_Element_Bar_2"), elements[1]);

  showFigure(layout, pet.QZID);
  showPetSheetLock(layout, pet);
  showPetSheetSkills(layout, pet);
}

void showPetSheetLock(Node& layout, const Pet& pet) {
  controlIn<Button>(layout, "Btn_Lock").setTitle(pet.lock ? "解锁" : "锁定");
  controlIn(layout, "Pet_Lock").setVisible(pet.lock);
}

void showPetSheetSkills(Node& layout, const Pet& pet) {
  // Both special kinds get the hint in place of the skill button; their skill icons are filled in
  // like those of other pets.
  const bool special = pet.QZID == MMPETQZID || pet.QZID == MMRBPETQZID;
  controlIn(layout, "Btn_Skill").setVisible(!special);
  controlIn(layout, "Skill_Hint").setVisible(special);
  showPetSkills(layout, pet, "UI_RE/ICON_NoSkill.png");
}

}  // namespace vaxo
