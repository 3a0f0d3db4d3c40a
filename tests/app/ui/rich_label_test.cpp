/*
 * Checks the layout of labels that mix text and image runs: wrapping, size, placement and memory
 * use. Markup is built with helper functions, then measured through the label or read back as
 * pixels.
 */
#include "app/ui/rich_label.h"

#include "support/widget_fixture.h"

namespace vaxo {
namespace {

using RichLabelTest = WidgetFixture;

TEST_F(RichLabelTest, WrapsCharacterByCharacter) {
  const float line = TextStyle{.size = 20}.lineHeight();
  // Width 0 means no wrapping. At 60, five characters of 20 make rows of three and two; at 5, each
  // row still takes one character. An image 120 wide overflows 100 but keeps a row of its own.
  const std::tuple<std::string, float, int, Size> cases[] = {
      {"", 100, 0, {0, 0}},
      {"一二三四五", 0, 1, {100, line}},
      {"一二三四五", 60, 2, {60, 2 * line}},
      {"一二三", 5, 3, {20, 3 * line}},
      {imageRun("red.png", 3) + sizeRun("一", 20), 100, 2, {120, 60 + line}},
      {sizeRun("一", 20) + imageRun("red.png", 2), 100, 1, {100, 40}},
  };
  auto& label = show<RichLabel>(RichLabelOptions{.fontSize = 20});
  for (const auto& [markup, width, rows, size] : cases) {
    label.setLabelString(markup);
    label.setDimensions({width, 0});
    EXPECT_EQ(label.maxRow(), rows) << markup;
    EXPECT_NEAR(label.getLabelSize().width, size.width, 0.01) << markup;
    EXPECT_NEAR(label.getLabelSize().height, size.height, 0.01) << markup;
  }
}

TEST_F(RichLabelTest, HangsFromItsPositionAndCentresEachPieceInItsRow) {
  auto& label = show<RichLabel>(
      RichLabelOptions{.text = imageRun("red.png", 2) + imageRun("blue.png") + sizeRun("好", 20)});
  label.setPosition({100, 500});

  EXPECT_EQ(label.worldRect(), (Rect{100, 460, 140, 40}));
  // The row spans 460 to 500 and blue is 20 high, so centred it covers 470 to 490: 488 is inside
  // and 492 is not.
  EXPECT_EQ(colorAt(200, 488), kBlue);
  EXPECT_NE(colorAt(200, 492), kBlue);
  EXPECT_EQ(label.content().text, "好");
  EXPECT_THAT(*label.content().images, testing::ElementsAre("red.png", "blue.png"));
}

TEST_F(RichLabelTest, AHugeTextCostsOnlyWhatIsInView) {
  auto& label = show<RichLabel>(RichLabelOptions{
      .text = sizeRun(std::string(10'000, 'W'), 1'000'000) + imageRun("red.png", 1e9)});
  label.setPosition({0, 960});
  // Runs once unwrapped and once wrapped, as both layouts must keep the textures under 8 MiB.
  for (const float width : {0.f, 600.f}) {
    label.setDimensions({width, 0});
    picture();
    EXPECT_LT(textures.bytes(), 8u << 20);
  }
}

}  // namespace
}  // namespace vaxo
