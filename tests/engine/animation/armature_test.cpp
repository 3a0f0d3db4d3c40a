/*
 * Checks how an armature draws its bones and plays movements over time, using a small two-bone
 * file written to a temporary folder. Tests start a movement, advance the clock with wait, and
 * then look at the render commands, the ended list and the number of timers left. Completion has
 * to be reported even for hidden or unknown armatures, because callers wait for it.
 */
#include "engine/animation/armature.h"

#include "engine/animation/armature_library.h"
#include "support/stage_fixture.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The knob is listed first but has the higher z, so it is drawn last and is what topmost finds.
// Its third display is null, which draws nothing.
constexpr std::string_view kSlider = R"({
  "name": "Slider", "width": 100, "height": 60,
  "bones": [
    {"name": "knob", "x": 10, "y": 20, "z": 1, "displays": [
      {"image": "dot.png", "rect": [-2, -2, 4, 4]}, {"image": "dot.png", "rect": [-4, -4, 8, 8]},
      null]},
    {"name": "rail", "displays": [{"image": "dot.png", "rect": [0, 0, 100, 2]}]}],
  "movements": {
    "slide": {"duration": 1, "tracks": {"knob": {"x": [[0, 0], [1, 60]]}}},
    "jiggle": {"duration": 0.5, "loop": true, "tracks": {"knob": {"y": [[0, 0], [0.5, 5]]}}}}})";

// TempFolder comes first among the bases so that the folder exists when StageFixture is given its
// path, and is removed only after the stage is gone.
class ArmatureTest : private TempFolder, public StageFixture {
 protected:
  ArmatureTest() : StageFixture(path()) {
    write("Slider/Slider.ExportJson", kSlider);
    // Cut off after 50 characters, this file is no valid JSON, while Flat parses but has no size.
    write("Cut/Cut.ExportJson", kSlider.substr(0, 50));
    write("Flat/Flat.ExportJson", R"({"name": "Flat", "width": 0, "height": 0})");
    Bitmap(2, 2).savePng(path() / "dot.png");
    library.loadOnce("", "Slider");
  }

  Armature& show(std::string_view name) {
    auto& armature = stage.scene().add<Armature>(name);
    armature.setPosition({150, 130});
    armature.onMovementComplete([this](const std::string& movement) { ended.push_back(movement); });
    return armature;
  }

  /// Where the topmost picture is on the canvas.
  Rect topmost() { return stage.render().back().placement.apply(Rect{0, 0, 1, 1}); }

  ArmatureLibrary library;
  std::vector<std::string> ended;
};

TEST_F(ArmatureTest, DrawsItsBonesByZInABoxCentredOnItsPosition) {
  Armature& slider = show("Slider");
  // The 100 by 60 box centred on (150, 130) starts at (100, 100). The knob at (10, 20) is then at
  // (110, 120), and its picture begins 2 before that.
  EXPECT_EQ(topmost(), (Rect{108, 118, 4, 4}));

  slider.changeDisplay("knob", 1);
  // Indexes outside the list are ignored, so display 1 stays.
  for (const int absent : {-1, 3}) slider.changeDisplay("knob", absent);
  EXPECT_EQ(topmost().width, 8);

  slider.changeDisplay("knob", 2);
  EXPECT_THAT(stage.render(), SizeIs(1));
}

TEST_F(ArmatureTest, APauseDelaysTheEndAndTheLastPoseIsHeld) {
  Armature& slider = show("Slider");
  slider.play("slide");
  wait(0.5);
  slider.pause();
  wait(3);
  // Half of the slide moves the knob by 30: 100 + 10 + 30 = 140. The three paused seconds add
  // nothing.
  EXPECT_NEAR(topmost().center().x, 140, 0.01);

  slider.resume();
  wait(0.45);
  // 0.5 + 0.45 seconds have been played, just short of the full second.
  EXPECT_THAT(ended, IsEmpty());
  wait(0.05);
  EXPECT_THAT(ended, ElementsAre("slide"));

  // Pausing and resuming a finished movement must not report its end again.
  slider.pause();
  slider.resume();
  wait(2);
  EXPECT_THAT(ended, SizeIs(1));
  EXPECT_NEAR(topmost().center().x, 170, 0.01);
  EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST_F(ArmatureTest, AsksForFramesOnlyWhileDrawnYetEndsOnTimeWhenHidden) {
  Armature& slider = show("Slider");
  slider.play("slide");
  // Replaces the slide, whose end is then never reported, and a looping movement has no end of its
  // own.
  slider.play("jiggle");
  stage.render();
  wait(2);
  EXPECT_TRUE(stage.changed());
  EXPECT_THAT(ended, IsEmpty());

  slider.setVisible(false);
  stage.render();
  wait(1);
  EXPECT_FALSE(stage.changed());
  // A hidden loop needs neither frames nor a timer. The slide below does need one, to end on time.
  EXPECT_EQ(scheduler.timerCount(), 0);

  slider.play("slide");
  wait(1);
  EXPECT_THAT(ended, ElementsAre("slide"));
}

TEST_F(ArmatureTest, WhatIsBrokenOrUnknownIsReportedAndKeepsNobodyWaiting) {
  for (const char* path : {"Cut/Cut.ExportJson", "Flat/Flat.ExportJson", "absent.ExportJson"}) {
    EXPECT_FALSE(library.load(path)) << path;
  }

  // Flat was refused, so this armature has no skeleton and draws nothing, yet its movement still
  // ends.
  show("Flat").play("rise");
  show("Slider").play("spin");
  wait(0.1);

  EXPECT_THAT(ended, ElementsAre("rise", "spin"));
  // Both pictures are the slider's rail and knob.
  EXPECT_THAT(stage.render(), SizeIs(2));
  EXPECT_THAT(std::exchange(diagnostics.missing, {}),
              ElementsAre(testing::HasSubstr("Flat"), testing::HasSubstr("rise"),
                          testing::HasSubstr("spin")));
}

}  // namespace
}  // namespace vaxo
