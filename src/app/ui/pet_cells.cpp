/*
 * Fills a pet's row and a pet's card by finding layout nodes by name, and leaves the parts they
 * share to the `showPet` functions. A row is built empty and filled by `updateUI`, so one row can
 * show one pet after another. A card takes its pet in the constructor, and afterwards only its
 * weak timer changes.
 */
#include "app/ui/pet_cells.h"

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/config/text_helpers.h"
#include "app/model/role_hints.h"
#include "app/my_app.h"
#include "app/ui/pet_display.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr float kRowIconScale = 0.9f;

}  // namespace

PetListItemContent::PetListItemContent() : CCSConNode("pet_bag_item") {
  control("Pet_Icon").setScale(kRowIconScale);
}

PetListItemContent& PetListItemContent::updateUI(const Pet& pet, bool isHead) {
  control<Sprite>("Pet_Icon").setImage(pet.getImage());
  control<Label>("Pet_Level").setText(fmt::format("{}级", pet.level));
  control<Sprite>("Pet_Grade").setImage(SQUALITYICON(pet.total));
  control<Sprite>("Pet_State")
      .setImage(slotBadge(isHead ? std::nullopt : shownSlot(*app->player, pet.id)));
  control("Pet_Lock").setVisible(pet.lock);
  showPetName(rootNode(), pet);
  showPetElements(rootNode(), pet);
  showPetSkills(rootNode(), pet, "icon/pet/ICON_NoSkill.png");
  showPetGrowthGrades(rootNode(), pet);
  showPetStars(rootNode(), pet);
  // Clears the mark that an earlier pet may have left in this row. Call `setWeakStatus(true)`
  // after `updateUI`, not before.
  return setWeakStatus(false);
}

PetListItemContent& PetListItemContent::setWeakStatus(bool weak) {
  control("Pet_Weak").setVisible(weak);
  return *this;
}

// `updateUI` doesn't switch the panels back, so a row stays in this view once it is set.
PetListItemContent& PetListItemContent::setShowScore() {
  control("Panel_Skills").setVisible(false);
  control("Panel_Score").setVisible(true);
  return *this;
}

PetDetailItemContent::PetDetailItemContent(const Pet& pet)
    : CCSConNode("pet_detail_page_item"),
      weakStatus(control("Pet_Weak")),
      weakTimeLable(control<Label>("Pet_WeakTime_zebtxwd")),
      weakSinceMs_(pet.weak) {
  control<Sprite>("Pet_Icon").setImage(pet.getImage());
  control<Label>("Pet_Level").setText(std::to_string(pet.level));
  showPetAttributes(rootNode(), pet);
  showPetElements(rootNode(), pet);
  showPetGrowthGrades(rootNode(), pet);
}

bool PetDetailItemContent::refreshWeakTime_() {
  // Worked out anew from the stored `weakSinceMs_` rather than counted down, so missed calls don't
  // matter. At 0 or below both nodes are hidden and the old text stays unseen.
  const std::int64_t left = weakSecondsLeft(weakSinceMs_);
  const bool weak = left > 0;
  weakStatus.setVisible(weak);
  weakTimeLable.setVisible(weak);
  if (weak) weakTimeLable.setText(minutesAndSeconds(left));
  return weak;
}

}  // namespace vaxo
