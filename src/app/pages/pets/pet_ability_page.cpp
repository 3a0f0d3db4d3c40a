// The skills tab: every skill of the game, eight a page, with the role's tier of each.

#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "app/pages/pets/skill_pages.h"
#include "app/routes.h"
#include "app/ui/tab_page.h"

namespace vaxo {
namespace {

class PetAbilityPage : public TabPage {
 public:
  PetAbilityPage() : TabPage("pet_ability_page"), skillList(app->qz.getSkillsList()) {}

  void updateUI(bool) override {
    if (isNewVersion(app->game_logic->data_version())) pages_.refill();
  }

 private:
  std::vector<int> skillList;
  SkillPages pages_{
      *this, [this] { return static_cast<int>(skillList.size()); },
      [this](PetAbilityTargetCell& cell, int index) { cell.updateUI(skillList[index]); }};
};

}  // namespace

std::unique_ptr<TabPage> routes::makePetAbilityPage() { return std::make_unique<PetAbilityPage>(); }

}  // namespace vaxo
