/*
 * Lists the role's pets with the pen's fill, and leads from there to a pet's details, to the sale
 * of spare pets and to a larger pen. A showing first clears the old pointer, then updates the
 * list, and lets the new-user guide look for a row only after that. The list is rebuilt for new
 * data alone, and a long one not even then after a fight, so a tap has to check that its pet still
 * exists.
 */
#include "app/pages/pets/pet_bag_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/dialogs/bag_expansion.h"
#include "app/my_app.h"
#include "app/pages/pets/pen_rules.h"
#include "app/pages/pets/pet_info_detail_page.h"
#include "app/routes.h"
#include "app/ui/finger_sprite.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "app/ui/pet_list.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

constexpr float kListBottom = 255;
/// A list of this many pets is not rebuilt after every fight.
constexpr std::size_t kLongList = 15;

constexpr int kFingerZOrder = 300;
constexpr int kHintZOrder = 250;
constexpr float kHintGap = 50;

}  // namespace

PetBagPage::PetBagPage() : TabPage("pet_bag_page"), list(PetList::addTo(rootNode(), kListBottom)) {
  control("Panel_Picker").setVisible(false);
  onClick(control("Pet_HandBook"), [] { app->game_logic->ShowPage(TabId::handbook_page); });
  onClick(control("Pet_SellPet"), [this] { sellSparePets(); });
  onClick(expandButton_, [this] { expand_(); });
  list.itemTapped.connect(*this, [this](int index, Vec2) { openPet(index); });
}

void PetBagPage::ShowPage(bool pointAtExpansion) {
  // Comes first, so that repeated showings don't pile up fingers and hints.
  removePointer();
  if (pointAtExpansion) showPointer();
  updateUI(false);
  if (app->guidType == GuideKind::kNewUser) guideToFreePet();
}

void PetBagPage::updateUI(bool afterFight) {
  const auto [count, places] = app->player->getPetBagInfo();
  control<Label>("PetBag_Volume").setText(fmt::format("{}/{}", count, places));
  // Both warnings appear as soon as the pen is full: at 20/20, but not at 19/20.
  control("PetBag_Tips_zebtxwd").setVisible(places <= count);
  control("Reminder").setVisible(places <= count);
  updatePetList_(afterFight);
}

void PetBagPage::updatePetList_(bool afterFight) {
  if (!isNewVersion(app->game_logic->data_version())) return;
  // With 15 pets the list stays as it was after a fight; with 14 it is rebuilt.
  if (afterFight && list.pets().size() >= kLongList) return;
  list.setPets(getPetArray(*app->player));
}

std::optional<Rect> PetBagPage::getRect() const {
  // Counts on the ridden pet and the first fighter leading the list. With a ridden pet they fill
  // rows 0 and 1, and row 2 is wanted; without one it is row 1.
  return list.rowRect(app->player->petIn(PetSlot::kRiding) ? 2 : 1);
}

void PetBagPage::openPet(int index) {
  app->playASound("click");
  removePointer();

  // A long list may be older than the model.
  if (!app->player->pets.contains(list.pets().at(index).id)) {
    return list.setPets(getPetArray(*app->player));
  }
  // The ids keep the list's order, so index names the same pet on the detail page.
  std::vector<Guid> pets;
  for (const Pet& pet : list.pets()) pets.push_back(pet.id);
  openPetInfoDetail(std::move(pets), index);
}

void PetBagPage::sellSparePets() {
  const SparePets spare = sparePets(*app->player);
  const auto question =
      fmt::format("你是否出售{}只［未锁定/未出战］宠物？{}", spare.count,
                  spare.anyHighLevel ? "\n［友情提示：你有高等级宠物将被出售］" : "");
  confirm(*this, question, [this] {
    removePointer();
    app->player->oneKeySellPet(whileAlive([] { app->game_logic->refreshRoleData(); }));
  });
}

void PetBagPage::expand_() {
  removePointer();
  offerPenPlaces();
}

void PetBagPage::showPointer() {
  // The finger and the hint become children of this page, so the button's centre is converted to
  // its coordinates.
  const Vec2 button = worldToLocal(expandButton_.worldRect().center());
  const auto [width, height] = expandButton_.size();

  auto& hand = addChild(std::make_unique<FingerSprite>(), kFingerZOrder);
  // Points at the middle of the button's left edge.
  hand.pointAt(button - Vec2{width / 2, 0});
  finger = hand;

  auto& hint =
      addChild(std::make_unique<Sprite>(ROOT_DIRECTORY + "MSG_Pet_Remind.png"), kHintZOrder);
  hint.setAnchor(anchor::kBottom);
  // The offset starts at the centre: for a button 60 high the hint's bottom lies 110 from it,
  // which is 80 beyond the edge.
  hint.setPosition(button + Vec2{0, height + kHintGap});
  hintimage = hint;
}

void PetBagPage::removePointer() {
  if (finger) finger->removeFromParent();
  if (hintimage) hintimage->removeFromParent();
}

void PetBagPage::guideToFreePet() {
  const Player& player = *app->player;
  const auto& pets = list.pets();
  const auto free =
      std::ranges::find_if(pets, [&](const Pet& pet) { return !teamPositionOf(player, pet.id); });
  // The guide ends when every pet already has a place or both fighting slots are taken; the riding
  // slot doesn't matter.
  if (free == pets.end() || (player.petIn(PetSlot::kFight1) && player.petIn(PetSlot::kFight2))) {
    return endGuide(GuideKind::kNewUser);
  }
  // Scrolls before the row is measured, so that the guide gets the place where the row ends up.
  list.scrollToTop();
  guideTo(GuideKind::kNewUser, list.rowRect(static_cast<int>(free - pets.begin())),
          "setPet_chooseOnePet_1st");
}

std::unique_ptr<TabPage> routes::makePetBagPage() { return std::make_unique<PetBagPage>(); }

}  // namespace vaxo
