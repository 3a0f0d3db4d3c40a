/*
 * Touches widgets on the stage and reads back the colours of the drawn picture. The widgets are
 * centred on their positions, so a probe a few points within or beyond an expected edge checks
 * place and size as well as image. Signals and tap handlers write into locals of the test, which
 * are compared after the touches.
 */
#include <cmath>

#include "engine/widgets/check_box.h"
#include "engine/widgets/glyph_label.h"
#include "engine/widgets/slider.h"
#include "support/widget_fixture.h"

namespace vaxo {
namespace {

using Controls = WidgetFixture;

TEST_F(Controls, AButtonFiresWhenTheFingerLiftsOnItWhileEnabled) {
  auto& button = show<Button>("red.png");
  button.setPosition({100, 100});
  int taps = 0;
  button.onTap([&] { ++taps; });

  // Just within the corner: around (100, 100) the 40 x 20 button spans x from 80 to 120 and y from
  // 90 to 110.
  tap({119, 109});
  EXPECT_EQ(taps, 1);

  drag({100, 100}, {200, 100});
  button.setEnabled(false);
  tap({100, 100});
  EXPECT_EQ(taps, 1);
}

TEST_F(Controls, AButtonShowsItsStateWithOrWithoutImagesForIt) {
  auto& button = show<Button>("red.png");
  button.setPosition({100, 100});

  stage.touchDown({100, 100});
  EXPECT_LT(colorAt(100, 100).r, 220);
  stage.touchMove({300, 100});
  EXPECT_EQ(colorAt(100, 100), kRed);
  stage.touchUp({300, 100});

  button.setEnabled(false);
  // With no image for the disabled state the red one is drawn grey, so its red and blue are equal.
  EXPECT_EQ(colorAt(100, 100).r, colorAt(100, 100).b);
  button.setImage(ButtonState::kDisabled, "blue.png");
  EXPECT_EQ(colorAt(100, 100), kBlue);
  EXPECT_EQ(button.content().image, "blue.png");
}

TEST_F(Controls, AButtonsTitleIsRedrawnButIsNoChild) {
  auto& button = show<Button>("red.png");
  button.setTitle("确定");
  // Drawing first settles the earlier changes, so the label's new colour has to mark the stage as
  // changed by itself, although the label is no child.
  picture();
  button.titleLabel().setColor(kBlue);

  EXPECT_TRUE(stage.changed());
  EXPECT_EQ(button.content().text, "确定");
  EXPECT_TRUE(button.children().empty());
}

TEST_F(Controls, ACheckBoxTogglesItsMark) {
  auto& box = show<CheckBox>();
  box.setAllImages("red.png");
  box.setMarkImages("blue.png");
  box.setPosition({100, 100});
  std::vector<bool> reports;
  box.changed.connect(box, [&](bool checked) { reports.push_back(checked); });

  tap({100, 100});
  EXPECT_EQ(colorAt(100, 100), kBlue);
  tap({100, 100});
  EXPECT_EQ(colorAt(100, 100), kRed);
  EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

TEST_F(Controls, ABarFillsFromItsSideWithOneTexture) {
  auto& bar = show<LoadingBar>("red.png");
  bar.setSize({200, 20});
  bar.setPosition({100, 10});
  bar.setPercent(25);
  // The bar spans x from 0 to 200, so 25 percent ends at 50. Filled by half from the right, it
  // starts at 100.
  EXPECT_EQ(colorAt(48, 10), kRed);
  EXPECT_NE(colorAt(52, 10), kRed);

  const auto bytes = textures.bytes();
  bar.setDirection(FillDirection::kRightToLeft);
  bar.setPercent(50);
  EXPECT_NE(colorAt(98, 10), kRed);
  EXPECT_EQ(colorAt(102, 10), kRed);
  EXPECT_EQ(textures.bytes(), bytes);

  // Values are held within 0 and 100, and NAN becomes 0. 1e300 doesn't fit a float, so it has to
  // be limited while it is still a double.
  for (const auto& [given, held] : {std::pair{-5.0, 0.f}, {1e300, 100.f}, {NAN, 0.f}}) {
    bar.setPercent(given);
    EXPECT_EQ(bar.content().percent, held);
  }
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsTrack) {
  auto& slider = show<Slider>("red.png", "blue.png");
  slider.setSize({200, 20});
  slider.setPosition({200, 100});
  float reported = -1;
  slider.changed.connect(slider, [&](float percent) { reported = percent; });

  // The track spans x from 100 to 300, so 150 is 50 / 200, or 25 percent. The drag below leaves
  // the slider and still holds it, at its end.
  tap({150, 100});
  EXPECT_EQ(reported, 25);
  drag({150, 100}, {600, 300});
  EXPECT_EQ(reported, 100);

  slider.setEnabled(false);
  tap({150, 100});
  EXPECT_EQ(slider.percent(), 100);
}

TEST_F(Controls, AGlyphLabelShowsOnlyTheCellsOfItsCharacters) {
  GlyphSheet sheet = GlyphSheet::fromCharMap("red.png", {10, 10}, U'0');
  EXPECT_EQ(sheet.glyphs.size(), 8u);
  // '5' is five cells on from '0'. With four cells of 10 in a row, that is column 1 of row 1,
  // counted from 0.
  EXPECT_EQ(sheet.glyphs.at(U'5'), (Rect{10, 10, 10, 10}));

  auto& label = show<GlyphLabel>(sheet, "5?0");
  label.setPosition({100, 100});
  // The sheet has no cell for '?', which takes no room: two cells make 20 x 10, centred on (100,
  // 100).
  EXPECT_EQ(label.worldRect(), (Rect{90, 95, 20, 10}));
  EXPECT_EQ(colorAt(91, 96), kRed);
  EXPECT_NE(colorAt(88, 100), kRed);
  EXPECT_NE(colorAt(95, 107), kRed);
}

}  // namespace
}  // namespace vaxo
