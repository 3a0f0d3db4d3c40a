/*
 * Gathers two pets and, after a confirmation, asks the player's model to use the first for the
 * rebirth of the second. Each slot button opens the picker in its own mode, and the choice is
 * written straight into that slot. After the answer the new pet is announced and the reapply
 * callback resets the page.
 */
#include "app/pages/pets/workshop_rebirth_tab.h"

#include <fmt/core.h>

#include "app/dialogs/pvp_pet_pick_page.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/workshop_rules.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// The callback holds a reference to a slot that is a member of the tab, so it is bound to the
// tab's lifetime. A filled slot is simply overwritten by the next choice.
void pickInto(const Owner& tab, WorkshopSlot& slot, PetPickMode mode) {
  showNewPage<PvPPetPickPage>(tab.whileAlive([&slot](const Pet& pet) { slot.fill(pet); }),
                              std::nullopt, mode);
}

}  // namespace

WorkshopRebirthTab::WorkshopRebirthTab(const CCSConNode& page, Callback reapply)
    : mmguid_(page, "Btn_ReinMM", "放入宠物"),
      petguid_(page, "Btn_ReinPet", "放入宠物"),
      reapply_(std::move(reapply)) {
  page.control<Label>("ReinMM_Intro")
      .setText("玛蕾菲雅必须击败精灵废墟的地图首领黑娃王并成功进化才可转生其他宠物");
  page.control<Label>("ReinPet_Intro")
      .setText("宠物转生会继承属性，玛蕾菲雅的评级越高，宠物继承的属性越高");
  onClick(mmguid_.button(), [this] { pickInto(*this, mmguid_, PetPickMode::pettransmm); });
  onClick(petguid_.button(), [this] { pickInto(*this, petguid_, PetPickMode::pettrans); });
  onClick(page.control("Btn_Rein"), [this] { rebirth(); });
}

void WorkshopRebirthTab::empty() {
  petguid_.empty();
  mmguid_.empty();
}

void WorkshopRebirthTab::rebirth() {
  if (!mmguid_.filled()) return app->showNotic("请先选择玛蕾菲雅");
  if (!petguid_.filled()) return app->showNotic("请先选择待转生的宠物");
  // The slot stores only a GUID; if the player no longer has that pet, nothing is asked or sent.
  const Pet* pet = app->player->pets.find(petguid_.pet());
  if (!pet) return;

  const auto question =
      fmt::format("是否确认将140级的【{}】转生\n(宠物转生后为1级,成长属性会得到提高)", pet->name);
  confirm(*this, question, [this] {
    const auto onReborn = [this](const Pet& reborn) {
      AnalyseModule::onUse("kTrans_Pet");
      app->showArrNotic(workshop::newPetNotice("宠物转生成功!", reborn));
      reapply_();
    };
    app->player->serverForPetRein(mmguid_.pet(), petguid_.pet(), whileAlive(onReborn));
  });
}

}  // namespace vaxo
