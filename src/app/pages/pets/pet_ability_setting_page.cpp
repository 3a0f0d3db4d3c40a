// The skill slots of one pet: three places that open with its level, which the player reorders,
// clears or fills from the skills that its kind offers.

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/pet_ability_choose_page.h"
#include "app/pages/pets/pet_ability_info_page.h"
#include "app/pages/pets/skill_texts.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// Entry i fills slot i; an entry is empty where the pet has no skill of a known row.
using SkillSlots = std::array<std::optional<int>, kSkillSlots>;

// Keeps each skill at its position, so an id without a row leaves a gap: 7, 8, 9 with no row for 8
// becomes 7, empty, 9. Ids beyond the last slot are dropped, and missing ones leave their slots
// empty.
SkillSlots slotsOf(const std::vector<int>& skills) {
  SkillSlots slots;
  for (std::size_t i = 0; i < std::min(skills.size(), slots.size()); ++i) {
    if (app->qz.getSkillInfoByQZ(skills[i])) slots[i] = skills[i];
  }
  return slots;
}

// Closes the gaps and keeps the order: 7, empty, 9 gives 7, 9.
std::vector<int> idsOf(const SkillSlots& slots) {
  std::vector<int> ids;
  for (const auto& slot : slots) {
    if (slot) ids.push_back(*slot);
  }
  return ids;
}

// Edits change overQzid alone, while beginQzid keeps the last saved state for save() to compare
// with. The pet is held by id and looked up at each use, because a refresh of the role's data may
// remove it.
class PetAbilitySettingPage : public CCSNode {
 public:
  PetAbilitySettingPage(const Pet& pet, Callback changed)
      : CCSNode("pet_ability_setpage"),
        petGuid_(pet.id),
        beginQzid(slotsOf(pet.getSkills(app->player->skills))),
        overQzid(beginQzid),
        changed_(std::move(changed)) {
    control<Label>("Pet_Name").setText(pet.name);
    for (int slot = 0; slot < kSkillSlots; ++slot) {
      // The layout's own text is kept before the first fill, since fillSlot writes another text
      // over it when an open slot is empty.
      lockTexts_[slot] = lockText(slot).text();
      onClick(control(fmt::format("Slot_Icon_{}", slot + 1)), [this, slot] { openInfo(slot); });
      onClick(control(fmt::format("Slot_Up_{}", slot + 1)), [this, slot] { moveUp(slot); });
    }
    onClick(control("Btn_Change"), [this] { change(); });
    onClick(control("Btn_Clear"), [this] {
      // Clears the draft alone; the pet keeps its skills until save() succeeds.
      overQzid = {};
      updateUI_();
    });
    onClick(control("Btn_SaveSkills"), [this] { save(); });
    closeButton("Btn_Back");
    // The pet may be sold, fused or evolve away meanwhile.
    app->game_logic->dataChanged.connect(*this, [this] {
      // The constructor's parameter is also called pet, so this-> is needed to reach the method.
      if (!this->pet()) close();
    });
  }

  void updateUI_() override {
    for (int slot = 0; slot < kSkillSlots; ++slot) fillSlot(slot);
  }

 private:
  const Pet* pet() const { return app->player->pets.find(petGuid_); }
  Label& lockText(int slot) const {
    return control<Label>(fmt::format("Slot_LockText_{}", slot + 1));
  }

  void fillSlot(int slot) {
    const Pet* shown = pet();
    if (!shown) return;
    const auto number = slot + 1;
    Node& lock = control(fmt::format("Slot_Lock_{}", number));
    Node& panel = control(fmt::format("Slot_Panel_{}", number));
    const SkillRow* row = overQzid[slot] ? app->qz.getSkillInfoByQZ(*overQzid[slot]) : nullptr;
    // The first slot opens at kLevelsPerSkillSlot, the second at twice and the third at three
    // times that level.
    const bool locked = shown->level < kLevelsPerSkillSlot * number;

    // The lock node serves two cases, a slot that is still locked and an open one without a skill;
    // its text tells them apart.
    lock.setVisible(locked || !row);
    panel.setVisible(!locked && row);
    lockText(slot).setText(locked ? lockTexts_[slot] : "暂未学习任何技能");
    if (locked || !row) return;

    auto& icon = control<Button>(fmt::format("Slot_Icon_{}", number));
    // All three states get the skill's image, or a press would bring back the layout's picture.
    for (const auto state : {ButtonState::kNormal, ButtonState::kPressed, ButtonState::kDisabled}) {
      icon.setImage(state, row->ICONIMAGE);
    }
    control<Label>(fmt::format("Slot_Name_{}", number)).setText(row->NAME);
    control<Label>(fmt::format("Slot_Tier_{}", number))
        .setText(fmt::format("{}阶", skillTier(*app->player, *overQzid[slot])));
  }

  void openInfo(int slot) {
    if (!overQzid[slot]) return;
    // A raise changes the tier, so this slot is drawn again when the dialog closes.
    openPetAbilityInfo(*overQzid[slot], whileAlive([this, slot] { fillSlot(slot); }));
  }

  void moveUp(int slot) {
    if (slot == 0) return app->showNotic("已经是第一个技能");
    // An empty slot swaps like a filled one, so a skill can move up into a gap.
    std::swap(overQzid[slot], overQzid[slot - 1]);
    fillSlot(slot - 1);
    fillSlot(slot);
  }

  void change() {
    const Pet* shown = pet();
    if (!shown) return close();
    // The choice replaces the whole draft, and slots beyond the chosen ids end up empty.
    openPetAbilityChoose(*shown, whileAlive([this](const std::vector<int>& chosen) {
      overQzid = {};
      for (std::size_t i = 0; i < std::min(chosen.size(), overQzid.size()); ++i) {
        overQzid[i] = chosen[i];
      }
      updateUI_();
    }));
  }

  void save() {
    if (!pet()) return close();
    // Slots are compared by position, so a mere change of order counts as a change too.
    if (beginQzid == overQzid) return;
    // A copy goes with the request, because the player can go on editing overQzid before the
    // answer comes.
    const std::vector<int> sent = idsOf(overQzid);
    const auto onSaved = [this, sent](const Result<>& saved) {
      if (!saved) return app->showNotic("重置技能失败");
      // What the server now holds is what a second confirmation compares with.
      beginQzid = slotsOf(sent);
      // The page takes over the order that was sent, without gaps: a draft of 7, empty, 9 now
      // shows as 7, 9, empty.
      overQzid = beginQzid;
      app->showArrNotic({{"恭喜你成功重置技能！", NoticeColor::YELLOW}});
      // The opener is told after the refresh, so that it redraws from the new data.
      app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) {
        if (changed_) changed_();
        updateUI_();
      }));
    };
    app->player->setPetSkills(petGuid_, sent, whileAlive(onSaved));
  }

  Guid petGuid_;
  SkillSlots beginQzid;
  SkillSlots overQzid;
  std::array<std::string, kSkillSlots> lockTexts_;
  Callback changed_;
};

}  // namespace

void routes::openPetAbilitySetting(const std::vector<std::string>& pets, int index,
                                   Callback changed) {
  // A negative index counts as 0; one past the end, or an id that the role no longer has, opens
  // nothing.
  const auto at = static_cast<std::size_t>(std::max(index, 0));
  const Pet* pet = at < pets.size() ? app->player->pets.find(pets[at]) : nullptr;
  if (!pet) return;
  showNewPage<PetAbilitySettingPage>(*pet, std::move(changed));
}

}  // namespace vaxo
