/*
 * Fills one reusable cell with a skill and opens the skill's info dialog from its icon. `updateUI`
 * clears every mark, so the gray, none and light setters have to be called after it.
 */
#include "app/pages/pets/pet_ability_cell.h"

#include <fmt/core.h>

#include "app/my_app.h"
#include "app/pages/pets/pet_ability_info_page.h"
#include "app/pages/pets/skill_texts.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {

PetAbilityTargetCell::PetAbilityTargetCell()
    : CCSConNode("pet_ability_eachpage"),
      icon_(control<Button>("Btn_Skill_Icon")),
      grayIcon_(control<Sprite>("Skill_Gray_Icon")),
      none_(control("Skill_None")),
      light_(control("Skill_Light")),
      tier_(control<Label>("Skill_Tier")),
      name_(control<Label>("Skill_Name")) {
  // The icon opens without a sound of its own.
  icon_.onTap([this] { openInfo(); });
  // The cell stays hidden until its owner gives it a skill.
  updateUI(std::nullopt);
}

void PetAbilityTargetCell::updateUI(std::optional<int> skill) {
  qzid = skill;
  const SkillRow* row = skill ? app->qz.getSkillInfoByQZ(*skill) : nullptr;
  setVisible(row != nullptr);
  if (!row) return;

  icon_.setVisible(true);
  grayIcon_.setVisible(false);
  none_.setVisible(false);
  light_.setVisible(false);
  tier_.setText(fmt::format("{} 阶", skillTier(*app->player, *skill)));
  name_.setText(row->NAME);
  // All three states are replaced, so none keeps the picture of the skill shown before.
  for (const auto state : {ButtonState::kNormal, ButtonState::kPressed, ButtonState::kDisabled}) {
    icon_.setImage(state, row->ICONIMAGE);
  }
  grayIcon_.setImage(row->ICONIMAGE);
}

void PetAbilityTargetCell::setGrayImage() {
  icon_.setVisible(false);
  grayIcon_.setGrey(true);
  grayIcon_.setVisible(true);
}

void PetAbilityTargetCell::setNoneIcon() { none_.setVisible(true); }

void PetAbilityTargetCell::setLightVisible(bool visible) { light_.setVisible(visible); }

void PetAbilityTargetCell::onTouched(Callback touched) {
  control<Button>("Btn_Skill_Cell").onTap(std::move(touched));
}

void PetAbilityTargetCell::openInfo() {
  if (!qzid) return;
  // Copied so that the callback keeps the skill the dialog was opened for, even if the cell is
  // refilled meanwhile.
  const int skill = *qzid;
  openPetAbilityInfo(skill, whileAlive([this, skill] {
                       updateUI(skill);
                       // Comes after the cell's own update, which has cleared the marks, so that
                       // the owner can set them again.
                       if (raised_) raised_();
                     }));
}

}  // namespace vaxo
