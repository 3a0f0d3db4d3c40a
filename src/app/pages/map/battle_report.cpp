/*
 * Compares the role with its current map and picks one piece of advice from the state of the two
 * fighting pets. `updateUI_` chooses the advice first and then fills the power texts, the advice,
 * the equipment and the pets. The choice is kept in `advice_`, which both the button's caption and
 * its action read, so the two cannot drift apart between refreshes. A new kind of advice needs a
 * case in `showAdvice` and in `followAdvice`.
 */
#include "app/pages/map/battle_report.h"

#include <algorithm>
#include <array>

#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "engine/core/numbers.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// Stands in for the recommended power of a map that the table lacks.
constexpr std::int64_t kUnknownMapPower = 9999;
/// A pet this many levels below the role holds it back.
constexpr int kLaggingLevels = 5;

// Layout names of the two nodes that make up one slot.
struct SlotNodes {
  const char* picture;
  const char* value;
};

// The order is that of the equipment slot numbers: `showEquipment` reads entry `slot - 1`, so slot
// 1 is the left hand and slot 8 the lucky charm.
constexpr std::array<SlotNodes, kEquipSlots> kWornNodes{{
    {"IMG_LeftHand", "LeftHand_Score"},
    {"IMG_RightHand", "RightHand_Score"},
    {"IMG_Head", "Head_Score"},
    {"IMG_Body", "Body_Score"},
    {"IMG_Boot", "Boot_Score"},
    {"IMG_Ring", "Ring_Score"},
    {"IMG_NeckLace", "NeckLace_Score"},
    {"IMG_LuckyCharm", "LuckyCharm_Score"},
}};

constexpr std::pair<PetSlot, SlotNodes> kPetNodes[] = {
    {PetSlot::kFight1, {"IMG_1st_Pet", "1st_Pet_Level"}},
    {PetSlot::kFight2, {"IMG_2st_Pet", "2st_Pet_Level"}},
    {PetSlot::kRiding, {"IMG_Riding_Pet", "Riding_Pet_Level"}},
};

/// Shows the picture of a slot's piece or pet and one of its numbers. `thing` is null when the slot
/// is empty.
template <class Thing>
void fillSlot(const CCSConNode& page, SlotNodes nodes, const Thing* thing, auto number) {
  auto& picture = page.control<Sprite>(nodes.picture);
  // An empty slot hides its picture and reads "无". The hidden sprite keeps its old image, which
  // does no harm because a filled slot sets a new one.
  picture.setVisible(thing != nullptr);
  if (thing) picture.setImage(thing->getImage());
  page.control<Label>(nodes.value).setText(thing ? numberText(thing->*number) : "无");
}

}  // namespace

BattleReport::BattleReport(Callback adviseQuickFight)
    : CCSNode("battle_report_page", kDimmed), adviseQuickFight_(std::move(adviseQuickFight)) {
  helpButton(PAGE_INFO("battlereportpage"));
  onClick(control("Btn_Back"), [this] { close(); });
  onClick(control("Btn_Forge"), [] { routes::openForge(); });
  onClick(control("Btn_LuckCard"), [this] { followAdvice(); });
  control("Btn_LuckCard").setVisible(!app->ReviewMode());
}

void BattleReport::updateUI_() {
  // Has to come before `showAdvice`, which only reads the stored choice.
  advice_ = chooseAdvice();
  showPower();
  showAdvice();
  showEquipment();
  showPets();
}

BattleReport::Advice BattleReport::chooseAdvice() {
  const Pet* first = app->player->petIn(PetSlot::kFight1);
  const Pet* second = app->player->petIn(PetSlot::kFight2);
  // An empty fighting slot comes before any question of level, and the test also guards the reads
  // of both pets below.
  if (!first || !second) return Advice::kFieldPets;
  // The weaker pet decides. For a role at level 40 with pets at 38 and 35 the lag is 5, which
  // advises levelling; with 38 and 36 it is 4, which advises drawing better pets.
  const int lag = app->player->level - std::min(first->level, second->level);
  return lag >= kLaggingLevels ? Advice::kLevelPets : Advice::kDrawBetterPets;
}

void BattleReport::showPower() const {
  const Player& player = *app->player;
  const MapRow* config = app->qz.getMapConfig(player.map);
  const std::int64_t recommended = config ? config->RECOMMENDEDPOWER : kUnknownMapPower;

  control<Label>("Self_Score").setText(numberText(player.combateffectiveness));
  control<Label>("Map_Score").setText(std::to_string(recommended));
  control<Label>("Player_Level").setText(std::to_string(player.level));
  control<Label>("Message_Tips_Power")
      .setText(static_cast<double>(recommended) > player.combateffectiveness
                   ? "你的战斗力未达到地图推荐战斗力，锻造更高等级的装备再来挑战吧！"
                   : "你的战斗力已达到地图推荐战斗力，锻造更高品质的装备再来挑战吧！");
}

void BattleReport::showAdvice() const {
  const auto show = [this](const char* title, const char* text) {
    control<Button>("Btn_LuckCard").setTitle(title);
    control<Label>("Message_Tips_Pet").setText(text);
  };
  switch (advice_) {
    case Advice::kFieldPets:
      return show("兽栏背包", "你的战宠并未全部出战，进入[兽栏背包]调整战宠出战顺序！");
    case Advice::kLevelPets:
      return show("快速战斗", "你的宠物等级太低，[快速战斗]可以快速提升等级！");
    case Advice::kDrawBetterPets:
      return show("来吉抽卡", "你的宠物属性太低，[来吉抽卡]可以获得更优质的战宠！");
  }
}

void BattleReport::showEquipment() const {
  for (int slot = 1; slot <= kEquipSlots; ++slot) {
    fillSlot(*this, kWornNodes[slot - 1], app->player->wornIn(slot),
             &Equipment::combateffectiveness);
  }
}

void BattleReport::showPets() const {
  for (const auto& [slot, nodes] : kPetNodes) {
    fillSlot(*this, nodes, app->player->petIn(slot), &Pet::level);
  }
}

void BattleReport::followAdvice() {
  close();
  // Acts on the advice chosen at the last refresh, so the button does what its caption said even
  // if the pets have changed since.
  switch (advice_) {
    case Advice::kFieldPets:
      return app->game_logic->ShowPage(TabId::pet_bag_page);
    case Advice::kLevelPets:
      return adviseQuickFight_();
    case Advice::kDrawBetterPets:
      return app->game_logic->ShowPage(TabId::lucky_page);
  }
}

}  // namespace vaxo
