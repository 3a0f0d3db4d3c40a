/*
 * Shows a pet above the two fighting places and the riding place, and puts it into the one that
 * the player taps. A tap is first checked for a refusal and then handed to changePet; until that
 * answers, isConn holds off further changes and keeps the page open. For a new user the page also
 * points at the next free fighting place and leads on from there.
 */
#include "app/pages/pets/pet_detail_page.h"

#include <fmt/core.h>

#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "app/pages/pets/change_pet.h"
#include "app/pages/pets/pet_bag_page.h"
#include "app/progress_marks.h"
#include "app/ui/ccs_node.h"
#include "app/ui/guide_mask.h"
#include "app/ui/pet_cells.h"

namespace vaxo {
namespace {

constexpr float kGuideDialogueY = 100;

/// The slot chooser. It shows the slots as they were when it was opened.
class PetDetailPage : public CCSNode {
 public:
  explicit PetDetailPage(const Pet& pet) : CCSNode("pet_detail_page"), petGuid_(pet.id) {
    closeButton("Btn_Back");
    helpButton(PAGE_INFO("petdetailpage"));
    showHead(pet);
    setUpSlot("Fight1", TeamPosition::kFight1, app->player->petIn(PetSlot::kFight1));
    setUpSlot("Fight2", TeamPosition::kFight2, app->player->petIn(PetSlot::kFight2));
    setUpSlot("Ride", TeamPosition::kRiding, app->player->petIn(PetSlot::kRiding));
    app->game_logic->dataChanged.connect(*this, [this] { closeIfPetIsGone(); });
  }

  void close() override {
    // Ignored while a change is under way, so the page is still there when the answer comes.
    if (!isConn) CCSNode::close();
  }

 private:
  void showHead(const Pet& pet) {
    const Node& panel = control("Panel_InfoBar_Staus");
    // The head is added beside the panel, under the same parent, so the panel's position fits it
    // unchanged.
    auto& head = panel.parent()->add<PetListItemContent>().updateUI(pet, true);
    head.setAnchor(anchor::kBottom);
    head.setPosition(panel.position());
  }

  void setUpSlot(const std::string& key, TeamPosition position, const Pet* holder) {
    Node& panel = control("Panel_" + key);
    control("Tip_" + key).setVisible(!holder);
    if (holder) panel.add<PetDetailItemContent>(*holder);

    // Panel and button make the same change, but only the button moves the guide on, as it is what
    // onShown points at.
    panel.onTap([this, position] { changePosition(position); });
    control("Btn_" + key).onTap([this, position] {
      changePosition(position);
      if (app->guidType == GuideKind::kNewUser) guideOnFrom(position);
    });
  }

  void changePosition(TeamPosition position) {
    const Pet* pet = app->player->pets.find(petGuid_);
    if (isConn || !pet) return;
    app->playASound("click");
    // A refusal returns before isConn is set, so the player can try another place at once.
    if (const auto refusal = refusalFor(*app->player, *pet, position)) {
      return app->showNotic(*refusal);
    }

    // Set before the call, so that an answer that came at once would still leave it false.
    isConn = true;
    changePet(position, petGuid_,
              {fmt::format("{}级 [{}] 出战了", pet->level, pet->name), NoticeColor::YELLOW},
              whileAlive([this](bool changed) {
                // Has to come before close(), which does nothing while this is set.
                isConn = false;
                if (changed) close();
                closeIfPetIsGone();
              }));
  }

  // If the pet goes during a change, close() is held off; the answer's callback therefore checks
  // again.
  void closeIfPetIsGone() {
    if (!app->player->pets.contains(petGuid_)) close();
  }

  void onShown() override {
    if (!app->player->petIn(PetSlot::kFight1)) {
      guideTo(GuideKind::kNewUser, control("Btn_Fight1").worldRect(), "setPet_onFight_1st",
              kGuideDialogueY);
    } else if (!app->player->petIn(PetSlot::kFight2)) {
      guideTo(GuideKind::kNewUser, control("Btn_Fight2").worldRect(), "setPet_onFight_2st",
              kGuideDialogueY);
    } else {
      endGuide(GuideKind::kNewUser);
    }
  }

  /// Leads to a second fighter if there is one to choose, and else to the map's boss.
  static void guideOnFrom(TeamPosition position) {
    // The cast gives null for another type of page as well as for none, and the guide then goes on
    // to the boss.
    const auto* tab = dynamic_cast<PetBagPage*>(app->game_logic->page(TabId::pet_bag_page));
    const auto nextRow = tab ? tab->getRect() : std::nullopt;
    if (position == TeamPosition::kFight1 && nextRow) {
      return guideTo(GuideKind::kNewUser, nextRow, "setPet_chooseOnePet_2st");
    }
    setNewUserGuideStep(kGuideFinished);
    app->showLast = true;
    guideTo(GuideKind::kNewUser,
            app->game_logic->main_scene().getMainSceneBtnRect(TabId::battle_page),
            "start_bossBattle");
  }

  Guid petGuid_;
  bool isConn = false;
};

}  // namespace

void openSlotChooser(const Pet& pet) { showNewPage<PetDetailPage>(pet); }

}  // namespace vaxo
