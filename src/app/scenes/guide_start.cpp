/*
 * Decides from the stored step and the role's state whether the new-user guide starts, is closed
 * or is left alone. Steps 1 to 9 count as under way and are closed only when the role is reborn or
 * above level 10.
 */
#include "app/scenes/guide_start.h"

#include "app/controller/main_scene_view.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "app/ui/guide_mask.h"

namespace vaxo {
namespace {

constexpr int kGuideSteps = 10;
constexpr int kHighestGuidedLevel = 10;
constexpr int kWeaponSlot = 2;
constexpr double kMaskDelay = 0.5;

bool needsEquipping(const Player& player) {
  // Slots count from 1 and position from 0, so slot 2 is position[1].
  return player.skillpoints > 0 || player.position[kWeaponSlot - 1].empty();
}

bool needsPets(const Player& player) {
  return player.onfightpet1.empty() || player.onfightpet2.empty();
}

void pointAtFirstTab(const MainSceneView& scene) {
  GuideMask& mask = GuideMask::getInstance();
  if (needsEquipping(*app->player)) {
    mask.setRect(scene.getMainSceneBtnRect(TabId::equipment_page), "equipmentpage");
  } else {
    mask.setRect(scene.getMainSceneBtnRect(TabId::pet_bag_page), "setPet_chooseOnePet_1st");
  }
}

}  // namespace

void startNewUserGuideIfDue(MainSceneView& scene) {
  const int step = getNewUserGuide();
  if (step >= kGuideSteps) return;

  const Player& player = *app->player;
  if (player.reincarnation > 0 || player.level > kHighestGuidedLevel) {
    return setNewUserGuideStep(kGuideFinished);
  }
  if (step != 0) return;
  if (!needsEquipping(player) && !needsPets(player)) return setNewUserGuideStep(kGuideFinished);

  app->guidType = GuideKind::kNewUser;
  // The tab is chosen when the delay ends, from the player's state at that time. The timer is the
  // scene's own, as its callback holds a reference to the scene.
  scene.after(kMaskDelay, [&scene] { pointAtFirstTab(scene); });
}

}  // namespace vaxo
