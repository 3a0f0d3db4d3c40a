/*
 * Shows one skill with its tier, its effect and the price of the next tier, and asks the server to
 * raise it once the player agrees. The page keeps just the skill's id and looks up the row and the
 * tier again at each redraw. A raise runs from the question through the request to a refresh of
 * the role's data, and then redraws the open dialog. The opener's callback waits until the dialog
 * closes, however many raises there were.
 */
#include "app/pages/pets/pet_ability_info_page.h"

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/skill_texts.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

class PetAbilityInfoPage : public CCSNode {
 public:
  PetAbilityInfoPage(int skill, Callback raised)
      : CCSNode("pet_ability_info_page", kDimmed), qzid_(skill), raised_(std::move(raised)) {
    closeButton("Btn_Back");
    onClick(control("Btn_LevelUp"), [this] { levelUp(); });
  }

  void updateUI_() override {
    const SkillRow* row = app->qz.getSkillInfoByQZ(qzid_);
    if (isClosed() || !row) return;
    const int tier = skillTier(*app->player, qzid_);
    control<Sprite>("Skill_Icon").setImage(row->ICONIMAGE);
    control<Label>("Skill_Name").setText(row->NAME);
    control<Label>("Skill_Tier").setText(fmt::format("{} 阶", tier));
    if (!row->LEVELUP.empty() && !row->INFO.empty()) {
      control<Label>("Skill_Effect").setText(skillEffectText(*row, tier));
    }
    control<Label>("Skill_Next").setText(nextTierText(*row, tier));

    control<Sprite>("Cost_Low_Icon").setImage(app->qz.getImageByQZ(row->CASTLOW));
    control<Sprite>("Cost_High_Icon").setImage(app->qz.getImageByQZ(row->CASTHIGH));
    // Without a next tier there is no cost, and both counts then read 满级 in place of an amount.
    const auto cost = nextTierLabels(*row, tier);
    control<Label>("Cost_Low_Count").setText(cost ? fmt::format("x{}", cost->low) : "满级");
    control<Label>("Cost_High_Count").setText(cost ? fmt::format("x{}", cost->high) : "满级");
  }

  void close() override {
    // Read before the base class closes the page, so that a repeated call finds it closed and
    // doesn't run the callback again.
    const bool first = !isClosed();
    CCSNode::close();
    if (first && std::exchange(raisedWhileOpen_, false) && raised_) raised_();
  }

 private:
  void levelUp() {
    const SkillRow* row = app->qz.getSkillInfoByQZ(qzid_);
    if (!row) return;
    const int tier = skillTier(*app->player, qzid_);
    // At the top tier the player gets a notice, and neither question nor request follows.
    if (tier >= kTopSkillTier) return app->showNotic("技能已经满级");
    confirm(*this, levelUpQuestion(*row, tier, *app->player), [this] { send(); });
  }

  void send() {
    const auto onRaised = [this](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      AnalyseModule::onUse("kSkill_liveup");
      const Json& skill = (*answer)["skill"];
      if (!skill.isObject()) return;
      const SkillRow* row = app->qz.getSkillInfoByQZ(qzid_);
      app->showArrNotic({{fmt::format("[{}] 技能成功升到{}级！", row ? row->NAME : "",
                                      skill["level"].integer().value_or(0)),
                          NoticeColor::YELLOW}});
      raisedWhileOpen_ = true;
      // The tier is read from the role's data, so the redraw has to wait for the refresh.
      app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) { updateUI_(); }));
    };
    app->player->skillUpGrade(true, qzid_, whileAlive(onRaised));
  }

  int qzid_;
  Callback raised_;
  bool raisedWhileOpen_ = false;
};

}  // namespace

void openPetAbilityInfo(int skill, Callback raised) {
  showNewPage<PetAbilityInfoPage>(skill, std::move(raised));
}

}  // namespace vaxo
