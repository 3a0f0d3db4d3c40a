/*
 * Shows the riding pet and the two arena pets, and lets the player place, rest or heal the arena
 * ones. A pet is first chosen on the pick page and held in pickPet; the button of a slot then
 * places it, or rests the slot's present pet when nothing is held. Placing, resting and healing go
 * out as requests, and a good answer announces the result and redraws through updateUI_, which
 * also drops the held choice. SlotPanel reads its pet from the player anew each time, so a redraw
 * needs no data passed in.
 */
#include "app/pages/arena/pvp_pet_change_page.h"

#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/dialogs/pvp_pet_pick_page.h"
#include "app/model/player.h"
#include "app/model/role_hints.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "app/ui/pet_cells.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kHealingPrice = 20;
constexpr int kChooseDotTag = 35677;
constexpr int kHealDotTag = 57810;

/// The place of one slot's pet.
class SlotPanel {
 public:
  SlotPanel(PetSlot slot, Node& panel, std::string_view noPetTip)
      : slot_(slot), panel_(panel), noPetTip_(controlIn(panel, noPetTip)) {}

  Node& node() const { return panel_; }
  const Pet* pet() const { return app->player->petIn(slot_); }

  // Takes the old cell off before adding a new one, which would otherwise stack on the panel. An
  // empty slot shows its tip instead of a cell.
  void refresh() {
    if (cell_) cell_->removeFromParent();
    noPetTip_.setVisible(!pet());
    if (pet()) cell_ = panel_.add<PetDetailItemContent>(*pet());
  }

  void refreshWeakTime() const {
    if (cell_) cell_->refreshWeakTime_();
  }

 private:
  PetSlot slot_;
  Node& panel_;
  Node& noPetTip_;
  Weak<PetDetailItemContent> cell_;
};

const char* teamTip(int pets) {
  if (pets == 0) return "你还未指定宠物,请先指定出战宠物";
  return pets == 1 ? "你还可以选择一个出战宠物" : "恭喜你有两个宠物出战";
}

void announce(std::string line) {
  app->showArrNotic({{std::move(line), NoticeColor::YELLOW}});
  app->playASound("tips_on");
}

class PvPPetChangePage final : public CCSNode {
 public:
  PvPPetChangePage() : CCSNode("pvp_change_pet", kDimmed) {
    helpButton(PAGE_INFO("pvppetchangepage"), "Btn_Q_of_PetBagPage_StausChange");
    onClick(backButton_, "cancel", [this] {
      close();
      guideTo(GuideKind::kArena, std::nullopt, "setPVPPet_End");
    });
    onClick(chooseButton_, [this] { choosePet(); });
    onClick(control("Btn_PetRelax"), [this] { offerHealing(); });

    onClick(riding_.node(), [] {});
    onClick(first_.node(), [this] { changePet(1); });
    onClick(second_.node(), [this] { changePet(2); });
    onClick(firstButton_, [this] {
      changePet(1);
      guideTo(GuideKind::kArena, chooseButton_.worldRect(), "setPVPPet_pickPet_2st");
    });
    onClick(secondButton_, [this] {
      changePet(2);
      guideTo(GuideKind::kArena, backButton_.worldRect());
    });
  }

  void updateUI_() override {
    // An answer to a request can come after the dialog has been closed, and there is then nothing
    // to redraw.
    if (isClosed()) return;
    // The choice goes with its row, or a button that reads "休息" would place an unseen pet.
    pickPet.clear();
    chosenRow_.removeAllChildren();
    tips_.setVisible(true);
    chooseButton_.setVisible(true);
    for (SlotPanel* slot : {&riding_, &first_, &second_}) slot->refresh();

    // Only the arena slots count; the riding pet doesn't. With one pet placed the tip invites a
    // second, and the dot on the choose button stays until both slots are filled.
    const int pets = (first_.pet() ? 1 : 0) + (second_.pet() ? 1 : 0);
    control<Label>("Pet_Tips_01").setText(teamTip(pets));
    control(kChooseDotTag).setVisible(pets < 2);
    // The title tells what a tap does while no pet is held: a filled slot offers rest. showChoice
    // changes both titles once a pet is held.
    firstButton_.setTitle(first_.pet() ? "休息" : "更换战宠");
    secondButton_.setTitle(second_.pet() ? "休息" : "更换战宠");
    watchWeakness();
  }

  void close() override {
    // Stops the ticking before the dialog closes, so that no tick reaches its cells afterwards.
    timer.cancel();
    CCSNode::close();
  }

 private:
  void onShown() override {
    guideTo(GuideKind::kArena, chooseButton_.worldRect(), "setPVPPet_pickPet_1st");
  }

  void watchWeakness() {
    // Each redraw comes through here, so the earlier timer goes first. If no pet is weak any more,
    // the early return leaves none running.
    timer.cancel();
    const bool weak = getPetWeakInfo(*app->player);
    control(kHealDotTag).setVisible(weak);
    if (!weak) return;
    timer = every(1, [this] {
      for (const SlotPanel* slot : {&riding_, &first_, &second_}) slot->refreshWeakTime();
    });
  }

  void choosePet() {
    std::optional<Rect> nextTap;
    if (app->guidType == GuideKind::kArena) {
      // During the arena guide the next tap should land on a free slot: the first button if slot 1
      // is empty, otherwise the second. Outside that guide there is no place to point at.
      nextTap = (first_.pet() ? secondButton_ : firstButton_).worldRect();
    }
    showNewPage<PvPPetPickPage>(whileAlive([this](const Pet& pet) { showChoice(pet); }), nextTap,
                                PetPickMode::pvp);
  }

  // Holds the pet and switches both buttons to placing, even for a filled slot, whose pet would be
  // replaced and not rested. The choose button is hidden meanwhile, so a second row can't be added
  // before updateUI_ empties the panel and shows the button again.
  void showChoice(const Pet& pet) {
    pickPet = pet.id;
    tips_.setVisible(false);
    chooseButton_.setVisible(false);
    for (Button* button : {&firstButton_, &secondButton_}) button->setTitle("更换战宠");
    chosenRow_.add<PetListItemContent>().updateUI(pet);
  }

  /// Puts the chosen pet in arena slot 1 or 2 or, without one, rests the pet that is there.
  void changePet(int pos) {
    // An empty pickPet means rest, and the same empty id is sent in the request. With nothing
    // held, a tap on slot 2 rests its pet if there is one and otherwise only asks the player to
    // choose a pet first.
    const bool resting = pickPet.empty();
    if (resting && !(pos == 1 ? first_ : second_).pet()) {
      return app->showNotic("请先去选择一只宠物作为你的战宠");
    }
    // Whether this was a rest is remembered here, because a redraw can clear pickPet before the
    // answer comes.
    const auto onAnswer = [resting, redraw = redrawLater()](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      announce(resting ? "主人,我歇息去啦!" : "更换宠物成功!!!");
      redraw();
    };
    app->player->pvpPetChange(pos, pickPet, app->game_logic->whileAlive(onAnswer));
  }

  void offerHealing() {
    if (app->player->dcoin < kHealingPrice) return;
    confirmPayment(*this, "你确定使用 钻石x20 来恢复出战宠物吗?", [this] { heal(); });
  }

  void heal() {
    const auto onAnswer = [redraw = redrawLater()](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      announce("你的PK战宠已恢复最佳状态");
      redraw();
    };
    app->player->cleanPetWeak(app->game_logic->whileAlive(onAnswer));
  }

  /// An answer is announced even when the dialog has gone; only this part goes with it.
  Callback redrawLater() {
    return whileAlive([this] { updateUI_(); });
  }

  Node& backButton_ = control("Btn_Back_to_PetPage");
  Node& chooseButton_ = control("Btn_ChoisePet");
  Node& tips_ = control("Pet_Tips_All");
  Node& chosenRow_ = control("Panel_InfoBar_Staus");
  Button& firstButton_ = control<Button>("Btn_ChangePetStaus_1st");
  Button& secondButton_ = control<Button>("Btn_ChangePetStaus_2st");
  // The riding pet is shown and its weakness refreshed like the others, but changePet reaches only
  // the two arena slots.
  SlotPanel riding_{PetSlot::kRiding, control("Panel_Pet_OnFightInfo_Riding"),
                    "Pet_InfoBar_NoPetTips_02_1"};
  SlotPanel first_{PetSlot::kArena1, control("Panel_Pet_OnFightInfo_1st"),
                   "Pet_InfoBar_NoPetTips_01"};
  SlotPanel second_{PetSlot::kArena2, control("Panel_Pet_OnFightInfo_2st"),
                    "Pet_InfoBar_NoPetTips_02"};

  /// The pet that has been chosen and not yet placed.
  Guid pickPet;
  // Runs only while getPetWeakInfo reports weakness, and is cancelled by the next redraw or by
  // closing.
  Timer timer;
};

}  // namespace

void openPvPPetChange() { showNewPage<PvPPetChangePage>(); }

}  // namespace vaxo
