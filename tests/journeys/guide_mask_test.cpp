/*
 * Checks how the tutorial overlay handles taps, callbacks and saved progress. The fixture puts one
 * node that counts taps under the overlay, so a test sees whether a tap went through or was held
 * back. A guide is started with a kind, an optional target and a step; the tests then tap through
 * its dialogue, skip it or release it, and compare the counters with the saved progress and
 * app->guidType. The text helpers and the line table are checked too, and one test uses a full
 * session, since the bare stage has no login to fall back to.
 */
#include "app/ui/guide_mask.h"

#include "app/new_role.h"
#include "app/progress_marks.h"
#include "app/ui/talking_page.h"
#include "driver/roads.h"
#include "engine/core/resources.h"
#include "support/journey.h"

namespace vaxo {
namespace {

using testing::ElementsAre;

/// It lies under the dialogue box, which must give way to it.
constexpr Rect kTarget{200, 160, 120, 80};

/// The overlay over a page that counts its taps.
class Tutorial : public Journey {
 protected:
  // Members are initialised before this body, so the game is already running. Clearing the stage
  // leaves the counting node alone under the overlay, which gives the node count at the end of a
  // later test its meaning.
  Tutorial() {
    game.wait(1);
    Stage::current().clear();
    runningScene().add<Node>(canvasSize()).onTap([this] { ++pageTaps; });
  }

  // getInstance() must come first: the callbacks count only in the call that creates the overlay,
  // so after startGuide() they would be ignored.
  void startCounting(GuideKind kind, std::optional<Rect> target, std::string_view step) {
    GuideMask::getInstance([this] { ++endings; }, [this] { ++reveals; });
    startGuide(kind, target, step);
  }

  Driver& game = start();
  int pageTaps = 0;
  int endings = 0;
  int reveals = 0;
};

// The result is a list of growing prefixes, one per character. The text has seven UTF-8 bytes, 1 +
// 3 + 3, but gives three entries; cutting by bytes would show broken characters.
TEST(Typewriter, NeverBreaksACharacter) {
  EXPECT_THAT(getInfoTable("a好！"), ElementsAre("a", "a好", "a好！"));
}

TEST_F(Tutorial, OnlyATapOnTheTargetAfterTheDialogueReachesThePage) {
  const GuideLine line = guideLines(GuideKind::kSmelt, "start_forge", 900).at(0);
  startGuide(GuideKind::kSmelt, kTarget, "start_forge");
  // One character appears every 0.14 seconds. Stopping at 3.5 steps, between the third and the
  // fourth, keeps the check clear of frame timing; index 2 is the prefix of three characters.
  game.wait(3.5 * 0.14);
  EXPECT_EQ(game.textOf("Text_Right_Info"), getInfoTable(line.info_).at(2));

  // A tap during typing completes the line at once and does nothing else, even on the target.
  game.tapAt(kTarget.center());
  EXPECT_EQ(game.textOf("Text_Right_Info"), line.info_);
  // This tap is used up by the finished dialogue. The two after it miss the target and are
  // swallowed, so the counter stays at zero until the target is tapped again.
  game.tapAt(kTarget.center());
  game.tapAt({500, 200});
  game.tapAt({500, 50});
  EXPECT_EQ(pageTaps, 0);
  EXPECT_EQ(game.textOf("Text_Right_Info"), line.info_);

  game.tapAt(kTarget.center());
  EXPECT_EQ(pageTaps, 1);
  // A hidden overlay must not hold taps: the point swallowed above now reaches the page.
  GuideMask::existing()->setVisible(false);
  game.tapAt({500, 50});
  EXPECT_EQ(pageTaps, 2);
}

TEST_F(Tutorial, AStepWithoutATargetEndsItAfterItsLines) {
  // guideTo() carries on a running tutorial; with none running it must not create an overlay.
  guideTo(GuideKind::kSmelt, kTarget);
  EXPECT_FALSE(game.has("GuideMask"));

  startCounting(GuideKind::kSmelt, std::nullopt, "forge_End");
  // The overlay exists by now, so this callback must be dropped. Had it replaced the first one,
  // reading to the end would run FAIL() and leave endings at zero.
  GuideMask::getInstance([] { FAIL() << "only the first callbacks count"; });
  EXPECT_FALSE(getSmeltTeach());
  readDialogue(game);
  EXPECT_TRUE(getSmeltTeach());
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(app->guidType);

  // The next tutorial may start while the last overlay is still on its way out.
  startCounting(GuideKind::kArena, kTarget, "no such step");
  EXPECT_EQ(reveals, 1);
  game.wait(0.2);
  // An unknown step has no lines to read, so the target is open to the first tap.
  game.tapAt(kTarget.center());
  EXPECT_EQ(pageTaps, 1);
  // Moving a running tutorial on without a target finishes it, here the arena one.
  guideTo(GuideKind::kArena, std::nullopt);
  EXPECT_TRUE(getPKTeach());
  game.wait(0.2);
  EXPECT_EQ(countNodes(), 2u);
}

TEST_F(Tutorial, SkippingCountsAsFinishingButReleasingDoesNot) {
  startCounting(GuideKind::kNewUser, kTarget, "equipmentpage");
  // Releasing runs neither callback and saves no progress, yet clears guidType, so the same step
  // can be started afresh below.
  GuideMask::releaseSelf();
  EXPECT_EQ(getNewUserGuide(), 0);
  EXPECT_EQ(endings + reveals, 0);
  EXPECT_FALSE(app->guidType);

  startCounting(GuideKind::kNewUser, kTarget, "equipmentpage");
  skipTutorial(game);
  EXPECT_EQ(getNewUserGuide(), kGuideFinished);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(reveals, 1);
}

TEST_F(Tutorial, TheThirteenthLineOfRoleCreationRevealsTheSceneOnce) {
  startCounting(GuideKind::kCreatePlayer, std::nullopt, "start_creatPlayer");
  // Each line takes two taps, one to complete the typing and one to move on. After 24 taps twelve
  // lines are read and the thirteenth is being typed; tap 25 completes it and triggers the reveal.
  // Neither moving on nor skipping may reveal again.
  for (int tap = 0; tap < 2 * 12; ++tap) game.tap("talking_page");
  EXPECT_EQ(reveals, 0);
  game.tap("talking_page");
  EXPECT_EQ(reveals, 1);
  game.tap("talking_page");
  skipTutorial(game);
  EXPECT_EQ(reveals, 1);
}

TEST_F(Tutorial, TheRoleSpeaksInItsOwnNameAndVoice) {
  for (const auto& [look, voice] :
       {std::pair{900, "boy_"}, {901, "girl_"}, {902, "boy_"}, {903, "girl_"}}) {
    EXPECT_THAT(guideLines(GuideKind::kNewUser, "attackEquip", look).at(0).music_,
                testing::StartsWith(voice));
  }
  // The name and look must be set before the guide starts. The model is kept as text, "903", and
  // has to select the same lines as the number 903.
  new_role() = {.name = "朵拉", .rolemodel = "903"};
  startGuide(GuideKind::kNewUser, kTarget, "attackEquip");
  game.tap("talking_page");
  EXPECT_EQ(game.textOf("Text_Left_Name"), "朵拉");
  EXPECT_EQ(game.textOf("Text_Left_Info"),
            guideLines(GuideKind::kNewUser, "attackEquip", 903).at(0).info_);
}

TEST_F(Tutorial, EveryLineFitsTheBoxAndHasAVoice) {
  constexpr std::size_t kTwoRows = 36;
  const Json table = Resources::current().readJson("db/GuidInfo.json").value();
  for (const GuideKind kind : {GuideKind::kNewUser, GuideKind::kArena, GuideKind::kSmelt,
                               GuideKind::kLuckCard, GuideKind::kCreatePlayer}) {
    // A missing table would leave the loops below with nothing to check, and the test would pass.
    ASSERT_TRUE(table[guideKindName(kind)].present());
    for (const auto& [step, lines] : table[guideKindName(kind)].members()) {
      // One look for each of the two voices, "boy_" and "girl_".
      for (const int look : {900, 901}) {
        for (const GuideLine& line : guideLines(kind, step, look)) {
          // The size of the prefix list is the number of characters, not bytes, so it can be
          // compared with what two rows hold.
          EXPECT_LE(getInfoTable(line.info_).size(), kTwoRows) << line.info_;
          app->playGuideMaskASound(line.music_);
        }
      }
    }
  }
}

using TutorialInASession = Journey;

TEST_F(TutorialInASession, ALostSessionLeavesNothingBehind) {
  Driver& game = start({.sample = "veteran"});
  enterGame(game);
  startGuide(GuideKind::kLuckCard, kTarget, "start_luckCard");
  // The session ends while the overlay is open. The change to the login scene must also clear the
  // pointer behind existing(), or the next tutorial would find a stale overlay.
  app->server.sessionLost.emit();
  game.wait(0.2);
  EXPECT_EQ(game.scene(), "LoginScene");
  EXPECT_FALSE(app->guidType);
  EXPECT_EQ(GuideMask::existing(), nullptr);
}

}  // namespace
}  // namespace vaxo
