/*
 * Collects three pets, a main one and two helpers, and asks the player's model to fuse them into
 * one new pet. Tapping a slot either clears it or opens the picker, whose choice comes back
 * through fill(). The main slot governs the rest of the tab: its pet decides which results are
 * listed and whether the helper slots and arrows show, so a change there must end in
 * showResults(). Pressing the fuse button runs fuse(), a confirmation with its price checks, then
 * send(), and the reapply callback resets the page after success.
 */
#include "app/pages/pets/workshop_fuse_tab.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/dialogs/pvp_pet_pick_page.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/workshop_rules.h"
#include "app/tools/analyse_module.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/msg_box.h"
#include "app/ui/pet_pick_rules.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

constexpr int kPlaceholderCells = 4;
// Taken off both sides of the frame's width: a frame 400 wide leaves a list 380 wide.
constexpr float kListInset = 10;
constexpr float kListHeight = 150;

void showShop() { app->game_logic->ShowPage(TabId::shop_page); }

// The cell sits in a plain node of the cell's design size, and the caller receives ownership of
// both through that node.
std::unique_ptr<Node> resultCell(const std::string& image, const std::string& name) {
  auto holder = std::make_unique<Node>();
  holder->setSize({BagGridCell::DesignWidth, BagGridCell::DesignHeight});
  auto& cell = holder->add<BagGridCell>();
  cell.setNormalImage(image);
  cell.getLabelUI().setText(name);
  return holder;
}

}  // namespace

// The three slots are built in the order of Place, because its values index fusePickPet;
// reordering either one alone would wire buttons to the wrong role.
WorkshopFuseTab::WorkshopFuseTab(const CCSConNode& page, Callback reapply, Callback toSplit)
    : fusePickPet{WorkshopSlot(page, "Btn_FuseMain", "放入主宠"),
                  WorkshopSlot(page, "Btn_FuseSub1", "放入副宠"),
                  WorkshopSlot(page, "Btn_FuseSub2", "放入副宠")},
      arrows_{&page.control("Fuse_Arrow_1"), &page.control("Fuse_Arrow_2")},
      frame_(page.control("Fuse_Frame")),
      reapply_(std::move(reapply)),
      toSplit_(std::move(toSplit)) {
  page.control<Label>("Fuse_Intro")
      .setText(
          "主宠只能选择人龙系,火鸟系,虎系,暴龙系\n副宠不限系列,但等级都需大于79且未锁定\n"
          "（小贴士：幸运值会影响融合宠物的成长率）");
  page.control<Label>("Fuse_SoulPrice").setText(fmt::format("x{}", workshop::kFuseSouls));
  page.control<Label>("Fuse_CoinPrice").setText(fmt::format("x{}", workshop::kFuseStoneCoins));
  page.control<Sprite>("Fuse_SoulIcon").setImage(app->qz.getImageByQZ(item::kWildBeastSoul));

  // The place is captured by value, since the handlers run long after the loop variable is gone.
  for (const Place place : {kMain, kSub1, kSub2}) {
    onClick(fusePickPet[place].button(), [this, place] { tapSlot(place); });
  }
  onClick(page.control("Btn_Fuse"), [this] { fuse(); });
}

// Helpers go first, so they hold no pet by the time emptyMain() hides them; the results are then
// redrawn just once.
void WorkshopFuseTab::empty() {
  fusePickPet[kSub1].empty();
  fusePickPet[kSub2].empty();
  emptyMain();
}

// The slot must be cleared before the redraw, because showResults() reads the main pet from it.
void WorkshopFuseTab::emptyMain() {
  fusePickPet[kMain].empty();
  showResults();
}

void WorkshopFuseTab::tapSlot(Place place) {
  if (fusePickPet[place].filled()) {
    // Without a main pet the helpers have no place on the page, so removing it clears all three
    // slots, while a helper is removed alone.
    if (place == kMain) return empty();
    return fusePickPet[place].empty();
  }
  // The tapped slot is empty at this point, so the list carries at most the two GUIDs in the other
  // slots.
  std::vector<Guid> chosen;
  for (const WorkshopSlot& slot : fusePickPet) {
    if (slot.filled()) chosen.push_back(slot.pet());
  }
  showNewPage<PvPPetPickPage>(
      whileAlive([this, place](const Pet& pet) { fill(place, pet); }), std::nullopt,
      place == kMain ? PetPickMode::mainfuse : PetPickMode::normalfuse, std::move(chosen));
}

// Helpers don't influence the possible results, so only a new main pet causes a redraw.
void WorkshopFuseTab::fill(Place place, const Pet& pet) {
  fusePickPet[place].fill(pet);
  if (place == kMain) showResults();
}

/// The kinds that the main pet's family can give or, without a main pet, mysteries, and the
/// helpers' places only once there is a main pet.
void WorkshopFuseTab::showResults() {
  ListView& list = resultList();
  list.removeAllItems();
  // The slot keeps just a GUID, so the pet is looked up afresh. A null result leads to the mystery
  // cells and hidden helpers.
  const Pet* main = app->player->pets.find(fusePickPet[kMain].pet());
  if (main) {
    for (const int qzid : fuseResults(main->QZID)) {
      list.addItem(resultCell(app->qz.getImageByQZ(qzid), app->qz.getNameByQZ(qzid)));
    }
  } else {
    for (int i = 0; i < kPlaceholderCells; ++i) {
      list.addItem(resultCell(PROPERTY_BASE_PATH + "Chest_LevelUp.png", "神秘宠物"));
    }
  }
  list.reload();
  for (const Place place : {kSub1, kSub2}) fusePickPet[place].setVisible(main != nullptr);
  for (Node* arrow : arrows_) arrow->setVisible(main != nullptr);
}

// Creates the list on first use and returns the same one afterwards. The frame owns it as a child;
// resultList_ merely points to it.
ListView& WorkshopFuseTab::resultList() {
  if (resultList_) return *resultList_;
  const Size frame = frame_.size();
  const Rect view{kListInset, kListInset, frame.width - 2 * kListInset, kListHeight};
  resultList_ = &frame_.add<ListView>(view, ScrollDirection::kHorizontal);
  return *resultList_;
}

void WorkshopFuseTab::fuse() {
  for (const WorkshopSlot& slot : fusePickPet) {
    if (!slot.filled()) return app->showNotic("请先选择你所需要融合的宠物");
  }
  // The souls are counted once, before the question, as the question shows them.
  const std::int64_t souls = app->player->getProertyNumByQZID(item::kWildBeastSoul);
  const auto question =
      fmt::format("是否消耗{}野性兽魂+{}石币来进行宠物融合?\n(剩余石币:{})\n(剩余野性兽魂:{})",
                  workshop::kFuseSouls, workshop::kFuseStoneCoins, app->player->scoin, souls);
  confirm(*this, question, [this, souls] {
    // Affordability is tested after the player agrees. With 999 souls the offer to visit the split
    // tab appears; with 1000 the coin test follows.
    if (souls < workshop::kFuseSouls) {
      return void(confirm(*this, "你的野性兽魂不足以进行宠物融合,是否前往分解宠物?", toSplit_));
    }
    // Unlike the souls, the coins are read again here, so a balance that changed while the
    // question was open counts.
    if (app->player->scoin < workshop::kFuseStoneCoins) {
      return void(confirm(*this, "你的石币不足以进行宠物融合,快去商城购买吧!", showShop));
    }
    send();
  });
}

void WorkshopFuseTab::send() {
  // The model refuses silently while it waits for another answer, so the page says why.
  if (app->player->busy()) return app->showNotic(kBusyText);
  // Runs with the new pet: the notice is raised first, then the reapply callback clears the slots,
  // whose pets went into the fusion.
  const auto onFused = [this](const Pet& pet) {
    AnalyseModule::onUse("kFuse_Pet");
    app->showArrNotic(workshop::newPetNotice("宠物融合成功!", pet));
    reapply_();
  };
  // The GUIDs go in the order main, first helper, second helper. The callback uses this tab, hence
  // the whileAlive wrapper.
  app->player->getPetFuseThings(fusePickPet[kMain].pet(), fusePickPet[kSub1].pet(),
                                fusePickPet[kSub2].pet(), whileAlive(onFused));
}

}  // namespace vaxo
