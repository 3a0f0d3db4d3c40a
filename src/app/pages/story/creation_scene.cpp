/*
 * Gives role creation scenes their centred layout, a row of four choice buttons and a delayed
 * tutorial talk. offerChoices collects the buttons that markChoice later repaints, so it must be
 * called first, and once. talk sets the tutorial kind that onExit checks before it releases the
 * mask.
 */
#include "app/pages/story/creation_scene.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/ui/guide_mask.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kLayoutZOrder = 10;
constexpr double kSecondsBeforeTalk = 0.5;

}  // namespace

CreationScene::CreationScene(std::string name, std::string_view layoutKey)
    : Scene(std::move(name)),
      layout_(addChild(std::make_unique<CCSConNode>(layoutKey), kLayoutZOrder)) {
  layout_.centreOnScreen();
}

void CreationScene::onExit() {
  // A lost session can cut the talk short. Any other tutorial is already the next scene's.
  if (app->guidType == GuideKind::kCreatePlayer) GuideMask::releaseSelf();
}

void CreationScene::offerChoices(std::string_view prefix, std::function<void(int)> choose) {
  for (int index = 0; index < kChoiceCount; ++index) {
    // The layout's names end in 1 to 4, while choose receives 0 to 3.
    auto& button = layout_.control<Button>(fmt::format("{}{}", prefix, index + 1));
    onClick(button, [choose, index] { choose(index); });
    choices_.push_back(&button);
  }
}

void CreationScene::markChoice(int chosen) {
  // Repaints all four, which also clears the earlier choice. An index outside 0 to 3 leaves none
  // lit.
  for (int index = 0; index < kChoiceCount; ++index) {
    const auto* image = index == chosen ? "Item_Player_Bg_Light.png" : "Item_Player_Bg.png";
    choices_[index]->setAllImages(ROOT_DIRECTORY + image);
  }
}

void CreationScene::talk(std::string step, Callback ended, Callback revealed) {
  // Captured by value, because the step and the callbacks are used half a second after talk has
  // returned.
  after(kSecondsBeforeTalk, [=] {
    app->guidType = GuideKind::kCreatePlayer;
    GuideMask::getInstance(ended, revealed).setRect(std::nullopt, step);
  });
}

}  // namespace vaxo
