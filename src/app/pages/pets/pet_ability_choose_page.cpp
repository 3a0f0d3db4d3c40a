/*
 * Lets the player pick skills for a pet and hands the chosen ids to a callback. `SkillPages` asks
 * `fill` to dress a cell for an index, and `touch` adds or removes ids in `qzidTable`, from which
 * a refill restores the lights. Level and growth are taken when the dialog opens and limit the
 * number and the kind of picks.
 */
#include "app/pages/pets/pet_ability_choose_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/skill_pages.h"
#include "app/pages/pets/skill_texts.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

class PetAbilitySettingChoosePage : public CCSNode {
 public:
  using OnChosen = std::function<void(const std::vector<int>&)>;

  PetAbilitySettingChoosePage(const Pet& pet, OnChosen chosen)
      : CCSNode("pet_ability_choosepage"),
        petGuid_(pet.id),
        gradeSource_(pet.gradeSource),
        skillCount(vaxo::skillCount(pet.level)),
        chosen_(std::move(chosen)) {
    const PetRow* kind = app->qz.getPetInfo(pet.QZID);
    if (kind) {
      skillList = skillCandidates(*kind);
    } else {
      app->showNotic("没有找到这种宠物的资料");
    }
    control<Label>("Tip_Level").setText(levelTip(pet.level));
    control<Label>("Tip_Grade").setText(gradeTip(pet.total));
    for (PetAbilityTargetCell* cell : pages_.cells()) {
      cell->onTouched([this, cell] { touch(*cell); });
      // A raised cell has lost its light and gray marks by now; the refill brings them back.
      cell->onRaised([this] { pages_.refill(); });
    }
    onClick(control("Btn_Choose"), [this] {
      // Closing may end the page's life, so the callback and the ids are copied out of the members
      // first.
      const auto chosen = chosen_;
      const auto table = qzidTable;
      close();
      if (chosen) chosen(table);
    });
    closeButton("Btn_Back");
    app->game_logic->dataChanged.connect(*this, [this] {
      // The pet can leave the player while the dialog is open; it then closes without running the
      // callback.
      if (!app->player->pets.contains(petGuid_)) close();
    });
  }

  void updateUI_() override { pages_.refill(); }

 private:
  void fill(PetAbilityTargetCell& cell, int index) {
    const SkillCandidate& candidate = skillList[index];
    cell.updateUI(candidate.qzid);
    cell.gread = candidate.gread;
    if (isInTable(qzidTable, candidate.qzid)) cell.setLightVisible(true);
    // A growth equal to the requirement is enough.
    if (candidate.gread > gradeSource_) {
      cell.setNoneIcon();
      cell.setGrayImage();
    }
  }

  void touch(PetAbilityTargetCell& cell) {
    if (!cell.qzid) return;
    const int skill = *cell.qzid;
    if (cell.gread > gradeSource_) return app->showNotic("宠物成长太低，不能学习此技能");
    // Removal comes before the limit check, so a full choice can still be undone: with two of two
    // picked, touching a lit skill frees its place, while a third skill is refused.
    if (std::erase(qzidTable, skill) > 0) return cell.setLightVisible(false);
    if (std::ssize(qzidTable) >= skillCount) {
      if (skillCount == 0) return app->showNotic("宠物等级太低，学习不了技能");
      return app->showNotic(fmt::format("你已选好{}个技能!!!", skillCount));
    }
    cell.setLightVisible(true);
    qzidTable.push_back(skill);
  }

  static bool isInTable(const std::vector<int>& table, int skill) {
    return std::ranges::find(table, skill) != table.end();
  }

  Guid petGuid_;
  double gradeSource_;
  int skillCount;
  std::vector<SkillCandidate> skillList;
  /// The ids chosen, in the order chosen. It starts empty, whatever the pet has now.
  std::vector<int> qzidTable;
  OnChosen chosen_;
  // Declared after `skillList` and `qzidTable`, so both exist before the callbacks that read them
  // can run.
  SkillPages pages_{*this, [this] { return static_cast<int>(skillList.size()); },
                    [this](PetAbilityTargetCell& cell, int index) { fill(cell, index); }};
};

}  // namespace

void openPetAbilityChoose(const Pet& pet, std::function<void(const std::vector<int>&)> chosen) {
  showNewPage<PetAbilitySettingChoosePage>(pet, std::move(chosen));
}

}  // namespace vaxo
