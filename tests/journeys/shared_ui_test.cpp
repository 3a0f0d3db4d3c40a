/*
 * Tests the parts of the interface that pages share: banners, notice blocks, sound switches,
 * message boxes, grid cells and the stored guide step. The fixture starts the game, then empties
 * the scene and the call record, so a node count of 1 means that only the scene itself is left.
 * Positions are checked as numbers on the canvas, and sounds through the recorded audio calls.
 */
#include "app/progress_marks.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/msg_box.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/stage.h"
#include "support/journey.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Choice = MsgBox::Choice;

/// The game on an empty scene, where nothing else shows or sounds.
class SharedUi : public Journey {
 protected:
  // `game` has already been started by its member initialiser when this body runs. The calls
  // recorded during the start are thrown away, so heard() begins with the test's own.
  SharedUi() {
    game.wait(1);
    Stage::current().clear();
    CallRecord::current().take();
  }

  /// The audio calls since the last look, as "method file".
  static std::vector<std::string> heard() {
    std::vector<std::string> calls;
    for (const auto& call : CallRecord::current().take()) {
      // A path ending in tips_on plus an extension gives "playEffect tips_on". A call whose first
      // argument is no string, or that has none, gives the method alone.
      const auto* file = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
      const std::string name = file ? " " + std::filesystem::path(*file).stem().string() : "";
      if (call.target == "audio") calls.push_back(call.method + name);
    }
    return calls;
  }

  float heightOf(const std::string& text) { return game.get(byText(text)).rect.center().y; }

  Driver& game = start();
};

TEST_F(SharedUi, BannersStackWithTheNewestLowestAndFadeAway) {
  app->showNotic("一");
  game.wait(2);
  app->showNotic("二");
  app->showNotic("三");
  // Banners stand 50 apart, so with three of them the oldest is at 150 and the newest at 50 above
  // 768.
  EXPECT_EQ(heightOf("一"), 768 + 150);
  EXPECT_EQ(heightOf("三"), 768 + 50);

  // The first banner is now 5.1 s old and gone; the others are 3.1 s old, still there, and have
  // not moved into its place.
  game.wait(3.1);
  EXPECT_FALSE(game.shows("一"));
  EXPECT_EQ(heightOf("二"), 768 + 100);
  game.wait(2);
  EXPECT_EQ(countNodes(), 1u);
}

TEST_F(SharedUi, NoticeBlockIsCentredWithItsFirstLineOnTop) {
  // An empty list must not even play the sound.
  app->showArrNotic({});
  EXPECT_THAT(heard(), IsEmpty());

  app->showArrNotic({{"上"}, {"下"}});
  game.wait(0.3);
  EXPECT_NEAR(heightOf("上"), 480 + 19.65, 0.01);
  EXPECT_NEAR(heightOf("下"), 480 - 19.65, 0.01);
  EXPECT_THAT(heard(), ElementsAre("playEffect tips_on"));
  game.wait(2.5);
  EXPECT_EQ(countNodes(), 1u);
}

TEST_F(SharedUi, MusicIsRememberedWhileOffAndTheSwitchesOutliveARestart) {
  // The repeated track is not started again. The boss track is asked for while music is off, so it
  // is only remembered and starts when the switch is turned back on.
  app->playBgMusic("main_page_music");
  app->playBgMusic("main_page_music");
  app->setBgMusic();
  app->playBgMusic("battle_boss_music");
  app->setBgMusic();
  app->setSound();
  app->playASound("click");
  EXPECT_THAT(heard(),
              ElementsAre("playMusic main_page_music", "stopMusic", "playMusic battle_boss_music"));
  // Sounds are off here, so an unknown name is caught even when nothing would be played.
  EXPECT_THROW(app->playASound("no such sound"), ProgrammingError);

  game.restart();
  EXPECT_TRUE(app->getBgMusic());
  EXPECT_FALSE(app->getASound());
}

TEST_F(SharedUi, MessageBoxTellsItsListenerOfConfirmAndCancelButNotOfClose) {
  std::vector<Choice> choices;
  // Three taps give two choices, because the middle button closes the box without calling the
  // listener.
  for (const char* button : {"Btn_Cancel", "Btn_Back_to_HandBookPage_4", "Btn_Confirm"}) {
    showNewPage<MsgBox>(
        MsgBox::Options{.msg = "买吗",
                        .listener = [&](Choice choice) { choices.push_back(choice); },
                        .money = true});
    EXPECT_EQ(game.textOf("Message_Sys"), "买吗\n(剩余石币:0)\n(剩余钻石:0)");
    game.tap(button);
    EXPECT_FALSE(game.has("msg_box"));
  }
  EXPECT_THAT(choices, ElementsAre(Choice::kCancel, Choice::kConfirm));
  // The box can no longer be found at once, but its nodes may need a moment to go.
  game.wait(0.1);
  EXPECT_EQ(countNodes(), 1u);
}

TEST_F(SharedUi, MessageBoxKeepsTapsBesideItFromThePageBeneath) {
  bool tapped = false;
  runningScene().addChild(std::make_unique<ColorLayer>(kBlack, canvasSize())).onTap([&] {
    tapped = true;
  });
  confirm(*app, "买吗", [] {});
  const Rect box = game.get(Selector("Root").in("msg_box")).rect;
  // Half the box's lower edge is a point on the canvas outside the box.
  game.tapAt({box.center().x, box.y / 2});
  EXPECT_FALSE(tapped);
  EXPECT_TRUE(game.has("msg_box"));

  // The same tap gets through once the box has gone, which proves that the box had been stopping
  // it.
  game.tap("Btn_Cancel");
  game.wait(0.2);
  game.tapAt({box.center().x, box.y / 2});
  EXPECT_TRUE(tapped);
}

TEST_F(SharedUi, MessageBoxSpacesOneOrThreeButtonsEvenly) {
  showMessage("好");
  EXPECT_FALSE(game.has("Btn_Cancel"));
  EXPECT_NEAR(game.get("Btn_Confirm").rect.center().x, 320, 0.01);

  bool third = false;
  confirm(*app, "好吗", [] {}).setHideBtnCb("再说", [&] { third = true; });
  EXPECT_NEAR(game.get("Btn_Confirm").rect.center().x, 320, 0.01);
  // With Confirm in the middle, the left margin of the third button must equal the right margin of
  // Cancel on a canvas 640 wide.
  EXPECT_NEAR(game.get("Hide_Button").rect.x, 640 - game.get("Btn_Cancel").rect.right(), 0.01);
  game.tap(byText("再说"));
  EXPECT_TRUE(third);
}

TEST_F(SharedUi, QuestionOfAPageThatHasGoneDoesNothing) {
  bool bought = false;
  // The temporary Owner dies at the end of this statement, so the box outlives the one its
  // callback belongs to.
  confirm(Owner(), "买吗", [&] { bought = true; });
  game.tap("Btn_Confirm");
  EXPECT_FALSE(bought);
}

TEST_F(SharedUi, LostSessionBringsOneBoxOverTheLoginScene) {
  app->server.sessionLost.emit();
  app->server.sessionLost.emit();
  // The two waits bracket the box: the login scene is there at 0.4 s without it, and by 0.5 s one
  // box shows despite two signals.
  game.wait(0.4);
  EXPECT_EQ(game.scene(), "LoginScene");
  EXPECT_FALSE(game.has("msg_box"));
  game.wait(0.1);
  EXPECT_EQ(game.findAll(byText("网络连接错误，请重新登陆\n(与他人共享可能丢失账号)")).size(), 1u);
}

TEST_F(SharedUi, CellShortensLargeCounts) {
  auto& cell = runningScene().add<BagGridCell>();
  cell.setCount(10000);
  EXPECT_TRUE(game.has(byText("x10000")));
  // From 123456 the last three digits are dropped, giving 123k; 10000 is still written out.
  cell.setCount(123456);
  EXPECT_TRUE(game.has(byText("x123k")));
}

TEST_F(SharedUi, GuideStepIsKeptPerAccountAndServer) {
  Settings::current().setString("SID", "1");
  setNewUserGuideStep(kGuideFinished);
  EXPECT_EQ(getNewUserGuide(), kGuideFinished);
  // The step was saved under server 1, so server 2 has none and reads 0.
  Settings::current().setString("SID", "2");
  EXPECT_EQ(getNewUserGuide(), 0);
}

}  // namespace
}  // namespace vaxo
