/*
 * Drives a node tree through the fixture's stage, touches and clock, and checks placement, touch
 * routing, actions and which nodes answer touches. The boxes write their names into one list as
 * they are tapped, so a test reads from it who got a touch and in what order.
 */
#include "engine/scene/node.h"

#include "engine/widgets/button.h"
#include "support/stage_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;

class Nodes : public StageFixture {
 protected:
  /// A box that notes its taps under its name.
  Node& box(Node& parent, const std::string& name, Rect rect) {
    Node& node = parent.add<Node>(rect.size());
    node.setPosition(rect.origin());
    // The name is captured by value, since the handler outlives the reference that this call was
    // given.
    node.onTap([this, name] { taps.push_back(name); });
    return node;
  }

  Node& scene = stage.scene();
  std::vector<std::string> taps;
};

TEST_F(Nodes, ChildrenFollowTheirParentsAnchorScaleAndRotation) {
  Node& parent = scene.add<Node>(Size{100, 40});
  parent.setAnchor(anchor::kCenter);
  parent.setPosition({300, 500});
  parent.setScale(2);
  const Node& child = parent.add<Node>(Size{10, 10});
  // The anchor puts the parent's centre on (300, 500), and at scale 2 its 100 x 40 covers 200 x 80
  // from (200, 460). The child sits in that corner at twice its size.
  EXPECT_EQ(child.worldRect(), (Rect{200, 460, 20, 20}));

  parent.setRotation(90);
  // Positive angles turn clockwise, with y up. About the centre, the child's square from (-100,
  // -40) to (-80, -20) goes to (-40, 80) to (-20, 100), so its box starts at (260, 580).
  EXPECT_NEAR(child.worldRect().x, 260, 0.01);
  EXPECT_NEAR(child.worldRect().y, 580, 0.01);
}

TEST_F(Nodes, ATouchGoesToTheTopmostNodeAndOnOnlyIfThatLetsIt) {
  Node& upper = box(scene, "upper", {0, 0, 100, 100});
  box(scene, "lower", {0, 0, 200, 200}).setZOrder(-1);
  tap({50, 50});
  upper.setSwallowsTouches(false);
  tap({50, 50});
  upper.setVisible(false);
  tap({50, 50});
  EXPECT_THAT(taps, ElementsAre("upper", "upper", "lower", "lower"));
}

TEST_F(Nodes, NoTapWhereClippedOrAfterSlidingOffOrHiding) {
  Node& window = scene.add<Node>(Size{100, 100});
  window.setClips(true);
  Node& button = box(window, "button", {50, 0, 100, 100});
  // The point is on the button, which spans x from 50 to 150, but outside the window, which clips
  // at 100.
  tap({120, 50});
  drag({60, 50}, {300, 50});
  stage.touchDown({60, 50});
  button.setVisible(false);
  stage.touchUp({60, 50});
  EXPECT_THAT(taps, ElementsAre());
}

TEST_F(Nodes, ARemovedPageRunsNothingMoreEvenFromItsOwnTap) {
  Node& page = scene.add<Node>();
  Node& button = box(page, "first", {0, 0, 100, 100});
  // The handler from box runs first and notes the name, this one removes the page, and the one
  // added after it must then not run.
  button.onTap([&] { page.removeFromParent(); });
  button.onTap([&] { taps.emplace_back("after removal"); });
  button.after(0.1, [&] { taps.emplace_back("timer"); });
  button.runAction(act::call([&] { taps.emplace_back("action"); }));
  tap({50, 50});
  wait(1);
  EXPECT_THAT(taps, ElementsAre("first"));
  EXPECT_EQ(stage.motion(), Stage::Motion::kNone);
}

TEST_F(Nodes, ActionsTakeTheSameTimeAtAnyFrameRate) {
  Node& node = scene.add<Node>();
  node.runAction(act::forever(act::sequence({
      act::together({act::moveBy(0.3, {30, 0}), act::fadeOut(0.1)}),
      act::moveBy(0.2, {0, 20}),
  })));
  // One step stands for many frames. A round takes 0.3 + 0.2 = 0.5, so 1.15 is two rounds, to (60,
  // 40), and half of the third round's first move, 15 more in x.
  scheduler.advance(1.15);
  stage.animate();
  EXPECT_NEAR(node.position().x, 75, 0.01);
  EXPECT_NEAR(node.position().y, 40, 0.01);
  EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Nodes, StoppingActionsFromOneOfThemEndsTheRest) {
  Node& node = scene.add<Node>();
  node.runAction(act::sequence({act::call([&] { node.stopAllActions(); }), act::place({9, 9})}));
  wait(0.1);
  EXPECT_EQ(node.position(), Vec2());
}

TEST_F(Nodes, HiddenNodesAskForNoFrames) {
  Node& page = scene.add<Node>();
  page.setVisible(false);
  page.add<Node>().runAction(act::forever(act::moveBy(1, {10, 0})));
  // Drawing once settles the changes made by building the tree, so changed() below can tell of the
  // action alone.
  stage.render();
  wait(0.1);
  EXPECT_FALSE(stage.changed());
  EXPECT_EQ(stage.motion(), Stage::Motion::kUnseen);
}

TEST_F(Nodes, OnlyWhatActsOnATouchAnswersIt) {
  Node& backdrop = scene.add<Node>(Size{640, 960});
  backdrop.setTouchEnabled(true);
  Node& row = box(scene, "row", {0, 0, 100, 40});
  Node& bare = scene.add<Node>(Size{10, 10});
  const Button& button = scene.add<Button>();
  EXPECT_FALSE(backdrop.answersTouches());
  EXPECT_TRUE(row.answersTouches());
  EXPECT_TRUE(button.answersTouches());
  EXPECT_FALSE(bare.answersTouches());

  row.setTouchEnabled(false);
  bare.onTouchDown([] {});
  EXPECT_FALSE(row.answersTouches());
  EXPECT_TRUE(bare.answersTouches());
}

}  // namespace
}  // namespace vaxo
