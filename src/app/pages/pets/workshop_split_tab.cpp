/*
 * Lets the player choose one pet, shows what splitting it costs and sends the split for either
 * diamonds or stone coins. A pet reaches the slot through the picker or through selfPick(), which
 * walks a stored list of GUIDs, and both ways end in fill(). split() confirms and checks the
 * balances, then send() makes the request. After a success the stored list is dropped, the role is
 * refreshed and the reapply callback runs last.
 */
#include "app/pages/pets/workshop_split_tab.h"

#include <initializer_list>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/dialogs/pvp_pet_pick_page.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/workshop_rules.h"
#include "app/tools/analyse_module.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

void showShop() { app->game_logic->ShowPage(TabId::shop_page); }

// Fire seeds are charged with either payment; the flag only chooses whether diamonds or stone
// coins join them and which balance is quoted.
std::string splitQuestion(bool diamonds, std::int64_t fireSeeds, const Player& player) {
  if (diamonds) {
    return fmt::format("是否消耗{}钻石+{}火种来进行宠物分解?\n(剩余钻石:{})\n(剩余火种:{})",
                       workshop::kSplitDiamonds, fireSeeds, player.dcoin, player.getFireSeed());
  }
  return fmt::format("是否消耗{}石币+{}火种来进行宠物分解?\n(剩余石币:{})\n(剩余火种:{})",
                     workshop::kSplitStoneCoins, fireSeeds, player.scoin, player.getFireSeed());
}

void placeYieldPreview(const CCSConNode& page) {
  // The page's controls are numbered from 1, so the first previewed item lands in Split_Item_1 and
  // the fourth in Split_Item_4.
  int place = 1;
  for (const int qzid : workshop::kSplitYieldPreview) {
    auto& cell = page.control(fmt::format("Split_Item_{}", place++)).add<BagGridCell>();
    cell.setNormalImage(app->qz.getImageByQZ(qzid));
    cell.getLabelUI().setText(app->qz.getNameByQZ(qzid));
  }
}

}  // namespace

WorkshopSplitTab::WorkshopSplitTab(const CCSConNode& page, Callback reapply)
    : slot_(page, "Btn_SplitSlot", "放入宠物"),
      fireBackground_(page.control("Split_FireBg")),
      fireIcon_(page.control<Sprite>("Split_FireIcon")),
      fireCost_(page.control<Label>("Split_FireCost")),
      grade_(page.control<Sprite>("Split_Grade")),
      reapply_(std::move(reapply)) {
  page.control<Label>("Split_Intro").setText("宠物分解后可获得大量神秘道具\n其中必出野性兽魂");
  page.control<Label>("Split_DiamondPrice").setText(fmt::format("x{}", workshop::kSplitDiamonds));
  page.control<Label>("Split_StonePrice").setText(fmt::format("x{}", workshop::kSplitStoneCoins));
  fireIcon_.setImage(app->qz.getImageByQZ(item::kFireSeed));
  placeYieldPreview(page);

  onClick(page.control("Btn_Choose"), [this] { choose(); });
  onClick(slot_.button(), [this] { tapSlot(); });
  onClick(page.control("Btn_AutoPick"), [this] { selfPick(); });
  onClick(page.control("Btn_SplitDiamond"), [this] { split(true); });
  onClick(page.control("Btn_SplitStone"), [this] { split(false); });
}

void WorkshopSplitTab::empty() {
  slot_.empty();
  showCost(false);
}

// The seed background, icon, cost and grade make sense only for a chosen pet, so they appear and
// vanish together.
void WorkshopSplitTab::showCost(bool shown) {
  for (Node* node :
       std::initializer_list<Node*>{&fireBackground_, &fireIcon_, &fireCost_, &grade_}) {
    node->setVisible(shown);
  }
}

// The index is reset with the list, since it is a position within it.
void WorkshopSplitTab::forgetSelfPicks() {
  PetList.clear();
  PetListIndex = 0;
}

// The cost and grade are set before they become visible, so the values of an earlier pet never
// show.
void WorkshopSplitTab::fill(const Pet& pet) {
  slot_.fill(pet);
  fireCost_.setText(fmt::format("x{}", workshop::splitFireSeeds(pet)));
  grade_.setImage(SQUALITYICON(pet.total));
  showCost(true);
}

void WorkshopSplitTab::choose() {
  showNewPage<PvPPetPickPage>(whileAlive([this](const Pet& pet) { fill(pet); }), std::nullopt,
                              PetPickMode::split);
}

// A tap on a filled slot takes the pet out; a second tap then opens the picker.
void WorkshopSplitTab::tapSlot() {
  if (slot_.filled()) return empty();
  choose();
}

// Offers the next pet of the stored list at each press, starting over after the last. Pets that
// are gone are removed first, and the list is rebuilt only when empty, so a newly gained pet can
// wait until then.
void WorkshopSplitTab::selfPick() {
  const Player& player = *app->player;
  // The snapshot may hold pets that a fusion, a rebirth or a sale has used up meanwhile.
  for (std::size_t i = 0; i < PetList.size();) {
    if (player.pets.contains(PetList[i])) {
      ++i;
      continue;
    }
    // After an erase the next GUID moves into position i, so i stays put.
    PetList.erase(PetList.begin() + static_cast<std::ptrdiff_t>(i));
    // Keeps the index on the same pet. With A, B, C and index 2, losing A leaves B, C and index 1,
    // still C. If the pet at the index itself goes, its successor slides into place and the index
    // stays.
    if (i < PetListIndex) --PetListIndex;
  }
  if (PetList.empty()) {
    for (const Pet& pet : pickablePets(player, PetPickMode::split)) PetList.push_back(pet.id);
    PetListIndex = 0;
  }
  if (PetList.empty()) return app->showNotic("没有合适的分解宠物");
  // The index equals the size once the last pet has been offered, or when the tail was removed;
  // the round then restarts.
  if (PetListIndex >= PetList.size()) PetListIndex = 0;
  // The dereference relies on the steps above: each GUID left was either just found among the
  // player's pets or just taken from them.
  fill(*player.pets.find(PetList[PetListIndex++]));
}

void WorkshopSplitTab::split(bool diamonds) {
  if (!slot_.filled()) return app->showNotic("请先选择分解的宠物");
  const Pet* pet = app->player->pets.find(slot_.pet());
  if (!pet) return;

  // The price is fixed here and captured, so the amount in the question is the amount tested
  // later. The GUID is copied as well, which spares the callback a pointer into the pet list.
  const std::int64_t fireSeeds = workshop::splitFireSeeds(*pet);
  confirm(*this, splitQuestion(diamonds, fireSeeds, *app->player),
          [this, diamonds, fireSeeds, guid = pet->id] {
            const Player& player = *app->player;
            // The balances, in contrast, are read when the player agrees. A price of 480 with 479
            // seeds leads to the shop offer, and 480 is enough.
            if (fireSeeds > player.getFireSeed()) {
              return void(confirm(*this, "你的火种不满足分解要求,快去商城shopping吧!", showShop));
            }
            if (diamonds && player.dcoin < workshop::kSplitDiamonds) return;
            if (!diamonds && player.scoin < workshop::kSplitStoneCoins) {
              return void(confirm(*this, "你的石币不满足宠物分解要求,快去商城购买吧!", showShop));
            }
            send(diamonds, guid);
          });
}

void WorkshopSplitTab::send(bool diamonds, const Guid& pet) {
  const auto onSplit = [this, diamonds](const Result<Rewards>& rewards) {
    // On failure only the error is shown; the slot and the self-pick list stay as they were.
    if (!rewards) return app->showNotic(rewards.error());
    AnalyseModule::onUse(diamonds ? "kSplit_Diamont" : "kSplit_Stone");
    forgetSelfPicks();
    app->showArrNotic(workshop::splitNotice(*rewards));
    // The page is reset from the refresh's callback, whatever its result, so the slot stays filled
    // until then.
    app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) { reapply_(); }));
  };
  app->player->getPetSpiltThings(diamonds, pet, whileAlive(onSplit));
}

}  // namespace vaxo
