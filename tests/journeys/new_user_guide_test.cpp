/*
 * Plays the guide for new users as a newcomer would, tapping what the mask highlights until the
 * map page opens. Afterwards the player model must show what the guide taught: talents spent, a
 * weapon worn and two pets fighting. A restart then proves that the finished guide stays finished.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

using NewUserGuide = Journey;

TEST_F(NewUserGuide, IsPlayedToItsEndByTappingOnlyWhatItPointsAt) {
  constexpr int kMostSteps = 30;
  constexpr int kWeaponSlot = 2;
  Driver& game = start();
  logInAsGuest(game);
  createRole(game, "小岛新人");
  const auto petsAtFirst = app->player->pets.size();
  bool spentTalents = false;

  // The limit ends the loop if the guide stops making progress; the assertion after it then fails.
  for (int step = 0; step < kMostSteps && !game.has("map_page"); ++step) {
    if (game.has(byText("确认加点")) && !game.has("msg_box")) {
      // This step's rectangle holds a choice, and the button that confirms it.
      readDialogue(game);
      for (const auto* title : {"攻击型", "确认加点"}) {
        ASSERT_TRUE(highlightOf(game).contains(game.get(byText(title)).rect.center())) << title;
        game.tap(byText(title));
      }
    } else {
      tapHighlight(game);
    }
    game.wait(0.5);
    // Remembered over the steps, because a later level can bring new points and the value at the
    // end would prove nothing.
    spentTalents |= app->player->skillpoints == 0;
  }
  ASSERT_TRUE(game.has("map_page"));
  readDialogue(game);
  EXPECT_FALSE(game.has("GuideMask"));

  const Player& player = *app->player;
  EXPECT_TRUE(spentTalents);
  EXPECT_TRUE(player.wornIn(kWeaponSlot));
  EXPECT_GT(player.pets.size(), petsAtFirst);
  EXPECT_TRUE(player.petIn(PetSlot::kFight1));
  EXPECT_TRUE(player.petIn(PetSlot::kFight2));
  EXPECT_EQ(getNewUserGuide(), kGuideFinished);

  game.restart();
  enterGame(game);
  EXPECT_FALSE(game.has("GuideMask"));
}

}  // namespace
}  // namespace vaxo
