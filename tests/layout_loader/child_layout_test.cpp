/*
 * Checks where the loader puts a panel's children from their layout parameters, and when it leaves
 * them where the file says. Each test builds JSON text, loads it with open, which replaces the
 * tree before, and compares positions worked out by hand. The sums rest on a canvas of 640 x 960
 * points with y pointing up, and on an anchor at the centre unless the options name one.
 */
#include "layout_fixture.h"

namespace vaxo {
namespace {

constexpr Vec2 kFilePosition{7, 9};

class ChildLayout : public LayoutFixture {
 protected:
  /// A child of 100 x 40 points with a margin of its own on each side.
  static std::string child(std::string_view name, std::string_view parameter,
                           std::string_view options = R"("tag":0)") {
    // The default tag is a filler: empty options would leave two commas in a row, which is no
    // JSON.
    return record("Node", name,
                  fmt::format(R"("x":7,"y":9,"width":100,"height":40,{},"layoutParameter":{{{},
                              "marginLeft":1,"marginTop":2,"marginRight":3,"marginDown":4}})",
                              options, parameter));
  }

  static std::string aligned(int align, std::string_view to = "") {
    return fmt::format(R"("type":2,"align":{},"relativeToName":"{}")", align, to);
  }
};

TEST_F(ChildLayout, EveryAlignmentGivesItsCentre) {
  // Alignments 1 to 9 use the panel, so the first centre is x = 1 + 50 and y = 960 - 2 - 20. From
  // 10 on they go by the sibling, which spans 200 to 500 by 300 to 500: above it, y = 500 + 4 + 20
  // = 524.
  const Vec2 centres[] = {
      {51, 938},  {320, 938}, {587, 938}, {51, 480},  {320, 480}, {587, 480}, {51, 24},
      {320, 24},  {587, 24},  {251, 524}, {350, 524}, {447, 524}, {147, 478}, {147, 400},
      {147, 324}, {551, 478}, {551, 400}, {551, 324}, {251, 278}, {350, 278}, {447, 278},
  };
  const auto sibling = record("Node", "sibling", R"("x":350,"y":400,"width":300,"height":200)");
  int align = 0;
  for (const Vec2 centre : centres) {
    open(screenPanel(
        {child("child", aligned(++align, "sibling"), R"("anchorPointX":0,"anchorPointY":1)"),
         sibling}));
    EXPECT_EQ(find("child").worldRect().center(), centre) << "align " << align;
  }
}

TEST_F(ChildLayout, GravityMovesOneAxisAndIgnoresMargins) {
  // Gravity 1 gives x = 50, half the width without the left margin, and keeps y = 9; 7 is out of
  // range and changes neither axis.
  const Vec2 positions[] = {{50, 9}, {7, 940}, {590, 9}, {7, 20}, {7, 480}, {320, 9}, {7, 9}};
  int gravity = 0;
  for (const Vec2 position : positions) {
    open(screenPanel({child("child", fmt::format(R"("type":1,"gravity":{})", ++gravity))}));
    EXPECT_EQ(find("child").position(), position) << "gravity " << gravity;
  }
}

TEST_F(ChildLayout, AReferenceIsPlacedFirstWhereverItStands) {
  open(screenPanel({child("third", aligned(17, "second")), child("second", aligned(17, "first")),
                    child("first", aligned(7))}));
  // The first sits at x = 51 and each next one 50 + 1 + 50 further: 152, then 253.
  EXPECT_EQ(find("third").position(), (Vec2{253, 24}));
}

TEST_F(ChildLayout, WhatCannotBePlacedKeepsItsPosition) {
  const Node& root = open(screenPanel({
      child("follower", aligned(11, "a")),
      child("a", aligned(11, "b")),
      child("b", aligned(11, "a")),
      child("self", aligned(11, "self")),
      child("orphan", aligned(11, "nobody")),
      child("odd align", aligned(22)),
      child("odd type", R"("type":3,"align":5)"),
      child("follower", aligned(5)),
  }));
  // Node a keeps (7, 9) because of its cycle with b, yet still serves as a reference: y = 9 + 20 +
  // 4 + 20 = 53. The last child, whose name is already taken, stays put.
  EXPECT_EQ(root.children()[0]->position(), (Vec2{7, 53}));
  for (const auto& each : std::span(root.children()).subspan(1)) {
    EXPECT_EQ(each->position(), kFilePosition) << each->name();
  }
}

TEST_F(ChildLayout, OnlyAPanelWithoutAFixedSizeIsLaidOut) {
  const std::tuple<const char*, const char*, Vec2> cases[] = {
      {"Panel", R"("tag":0)", {100, 100}},
      {"Panel", R"("sizeType":0)", kFilePosition},
      {"Node", R"("tag":0)", kFilePosition},
  };
  for (const auto& [classname, options, position] : cases) {
    open(record(
        classname, "root",
        fmt::format(R"("width":200,"height":200,"anchorPointX":0,"anchorPointY":0,{})", options),
        {child("child", aligned(5))}));
    EXPECT_EQ(find("child").position(), position) << classname << options;
  }
}

TEST_F(ChildLayout, PercentagesFollowTheParentsResolvedSize) {
  open(screenPanel({record("Node", "child", R"("sizeType":1,"sizePercentX":0.5,"sizePercentY":0.25,
      "positionType":1,"positionPercentX":0.25,"positionPercentY":0,"x":7,"y":9)")}));
  EXPECT_EQ(find("child").size(), (Size{320, 240}));
  // A position percentage of 0 counts as not given, so y comes from the file while x is 0.25 x
  // 640.
  EXPECT_EQ(find("child").position(), (Vec2{160, 9}));
}

}  // namespace
}  // namespace vaxo
