/*
 * Lets a member arrange their part in a family fight: their own row and the pets in the slots. The
 * page works on a FamilyFightSetting shared with its opener; a change of row is written to it once
 * the server accepts, and closing hands it back through the callback. How many slots show depends
 * on the kind of fight and on whether the family holds a manor.
 */
#include "app/pages/family/family_battle_setting_page.h"

#include <array>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_pet_cells.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

using Closed = std::function<void(const std::shared_ptr<FamilyFightSetting>&)>;

class FamilyBattleSettingPage final : public CCSNode {
 public:
  FamilyBattleSettingPage(FamilyFightKind kind, std::shared_ptr<FamilyFightSetting> setting,
                          Closed closed);

  void updateUI_() override;
  void close() override;

 private:
  FamilyPetBattleSettingItem& addSlot(int number);
  void changePosition();
  void drawPosition();

  FamilyFightKind kind_;
  std::shared_ptr<FamilyFightSetting> setting_;
  Closed closed_;
  // Non-owning: addSlot gives each item to its panel. Slot numbers start at 1, so number n is at
  // index n - 1.
  std::array<FamilyPetBattleSettingItem*, kFightSlots> slots_{};
};

FamilyBattleSettingPage::FamilyBattleSettingPage(FamilyFightKind kind,
                                                 std::shared_ptr<FamilyFightSetting> setting,
                                                 Closed closed)
    : CCSNode("family_battle_setting", kDimmed),
      kind_(kind),
      setting_(std::move(setting)),
      closed_(std::move(closed)) {
  closeButton("Btn_Back");
  onClick(control("Btn_RolePosition"), [this] { changePosition(); });
  for (int number = 1; number <= kFightSlots; ++number) slots_.at(number - 1) = &addSlot(number);
}

// The item starts hidden, so nothing shows in the slot until updateUI_ has a setting to draw.
FamilyPetBattleSettingItem& FamilyBattleSettingPage::addSlot(int number) {
  auto slot = std::make_unique<FamilyPetBattleSettingItem>();
  slot->setVisible(false);
  return control("Panel_Pet_0" + std::to_string(number)).addChild(std::move(slot));
}

void FamilyBattleSettingPage::updateUI_() {
  const Player& player = *app->player;
  control<Label>("Role_Name").setText(player.name.empty() ? "角色名称" : player.name);
  control<Label>("Role_Power").setText(numberText(wholePart(player.combateffectiveness)));
  control<Sprite>("Role_Icon").setImage(player.getRoleIconImage());
  // Without a setting the role's name, power and icon are still drawn, and the slots stay hidden.
  if (!setting_) return;

  drawPosition();
  const bool holder = familyHoldsManor();
  const bool leader = isFamilyLeader();
  const int count = slotCount(kind_, holder);
  for (int number = 1; number <= kFightSlots; ++number) {
    slots_.at(number - 1)->setVisible(number <= count);
    if (number <= count) slots_.at(number - 1)->updateUI(setting_, number, kind_);
  }
  // Must follow the loop, which sets the visibility and content of the slots by count alone. Here
  // the leader of a holding family gets the guard slot shown and filled with the family's pet.
  const bool guards = count == kHolderSlots && leader;
  if (guards) {
    FamilyPetBattleSettingItem& guard = *slots_.at(kGuardSlot - 1);
    guard.setVisible(true);
    guard.updateUIbyFamilyPet(setting_);
  }
  control("Tip_Guard").setVisible(guards);
  // Other members see this tip where the leader sees Tip_Guard; with any other slot count both are
  // hidden.
  control("Tip_Defender").setVisible(count == kHolderSlots && !leader);
}

void FamilyBattleSettingPage::drawPosition() {
  control<Sprite>("Role_Position").setImage(positionImage(setting_->mypos));
}

void FamilyBattleSettingPage::changePosition() {
  if (!setting_) return;
  // Any position other than kBackRow is treated as the front, so the offer is then to move back.
  const bool back = setting_->mypos == kBackRow;
  const std::string question =
      std::string("你是否确认将自己战斗中的位置设为") + (back ? "前排" : "后排");
  // The target row is fixed when the question is asked, so what is sent matches what the player
  // confirmed even if the setting changes meanwhile.
  confirm(*this, question, [this, moved = back ? kFrontRow : kBackRow] {
    // Shares ownership of the setting but holds the page weakly: the accepted row is recorded even
    // if the page has gone, and drawn only if it is still there. On an error the setting keeps its
    // old row.
    const auto done = [setting = setting_, moved, page = Weak(*this)](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      setting->mypos = moved;
      if (page) page->drawPosition();
    };
    app->player->serverForFamilyChangePosInfo(std::string(kindName(kind_)), moved,
                                              app->game_logic->whileAlive(done));
  });
}

// The isClosed check keeps a second close from calling back again. The callback runs before the
// base class closes the page, and is skipped when there is no setting to hand over.
void FamilyBattleSettingPage::close() {
  if (!isClosed() && setting_ && closed_) closed_(setting_);
  CCSNode::close();
}

}  // namespace

void openFamilyBattleSetting(FamilyFightKind kind, std::shared_ptr<FamilyFightSetting> setting,
                             Closed closed) {
  showNewPage<FamilyBattleSettingPage>(kind, std::move(setting), std::move(closed));
}

}  // namespace vaxo
