/*
 * Shows the pets that suit a mode and hands the tapped one to a callback. The method updateUI_
 * fills the list through pickablePets, and `pick` finds the tapped pet again in the current model,
 * calls back and closes. Later changes of the game data only take rows away. Along the way the
 * page moves the arena tutorial on or ends it.
 */
#include "app/dialogs/pvp_pet_pick_page.h"

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/ui/guide_mask.h"
#include "app/ui/pet_list.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

constexpr float kListBottom = 257;
constexpr float kDialogueHeightAfterPick = 100;

PetRowView rowViewOf(PetPickMode mode) {
  using enum PetPickMode;
  return mode == mainfuse || mode == normalfuse || mode == split ? PetRowView::kScore
                                                                 : PetRowView::kSkills;
}

bool fillsFirstArenaSlot() { return app->player->onpvpfightpet1.empty(); }

}  // namespace

PvPPetPickPage::PvPPetPickPage(OnPick onPick, std::optional<Rect> guideRect, PetPickMode mode,
                               std::vector<Guid> chosen)
    : CCSNode("pet_bag_page"),
      onPick_(std::move(onPick)),
      guideRect_(guideRect),
      mode_(mode),
      chosen_(std::move(chosen)),
      list_(PetList::addTo(rootNode(), kListBottom, rowViewOf(mode))) {
  // The page borrows the pet bag's layout, so the parts that picking has no use for are hidden.
  for (const char* name : {"tx_bg_02", "PetBag_Volume", "PetBag_Tips_zebtxwd", "Pet_HandBook",
                           "Btn_ExpandPetBag", "Pet_SellPet"}) {
    control(name).setVisible(false);
  }
  control<Label>("PetBag_Title_zebtxwd").setText("选择宠物");
  control("Pet_PVP_Back").onTap([this] { close(); });
  list_.itemTapped.connect(*this, [this](int index, Vec2) { pick(index); });
  app->game_logic->dataChanged.connect(*this, [this] { dropGonePets(); });
}

void PvPPetPickPage::updateUI_() {
  list_.setPets(pickablePets(*app->player, mode_, chosen_));
  if (!list_.pets().empty()) return;

  app->showNotic("没有合适的宠物以供选择");
  std::vector<NoticeLine> lines;
  for (auto& reason : pickRequirements(mode_)) lines.push_back({reason, NoticeColor::RED});
  app->showArrNotic(lines);
}

void PvPPetPickPage::onShown() {
  // With no row to point at, the tutorial can't go on and is ended.
  if (list_.pets().empty()) return endGuide(GuideKind::kArena);
  guideTo(GuideKind::kArena, list_.rowRect(0),
          fillsFirstArenaSlot() ? "setPVPPet_chooseOnePet_1st" : "setPVPPet_chooseOnePet_2st");
}

void PvPPetPickPage::pick(int index) {
  app->playASound("click");
  const auto player = app->player;
  // The row may be older than the model, so the pet is looked up by its id, and a tap on one that
  // has gone does nothing.
  const Pet* pet = player->pets.find(list_.pets().at(index).id);
  if (!pet) return;

  if (onPick_) onPick_(*pet);
  close();

  if (!guideRect_) return endGuide(GuideKind::kArena);
  // The slot is tested after onPick_ has run, so the text follows the model as the callback left
  // it.
  guideTo(GuideKind::kArena, guideRect_,
          fillsFirstArenaSlot() ? "setPVPPet_setFight_1st" : "setPVPPet_setFight_2st",
          kDialogueHeightAfterPick);
}

void PvPPetPickPage::dropGonePets() {
  auto pets = list_.pets();
  const auto isGone = [](const Pet& pet) { return !app->player->pets.contains(pet.id); };
  // When no pet has gone, the list is left untouched.
  if (std::erase_if(pets, isGone) == 0) return;
  list_.setPets(std::move(pets));
  if (list_.pets().empty()) close();
}

}  // namespace vaxo
