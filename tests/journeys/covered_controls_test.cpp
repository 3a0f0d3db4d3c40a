/*
 * Tests controlsCoveredBy on screens built by hand, with no game running. A screen is a list of
 * nodes in drawing order, so a node's place in it decides whether it lies beneath the cover or on
 * top. The table runs each list through the function and compares the names it returns.
 */
#include "driver/covered_controls.h"

#include <gmock/gmock.h>

namespace vaxo {
namespace {

using testing::ElementsAreArray;

ScreenNode node(std::string name, Rect rect, bool touchable = false,
                std::vector<std::string> ancestors = {}) {
  ScreenNode made;
  made.kind = "Node";
  made.name = std::move(name);
  made.rect = rect;
  made.touchable = touchable;
  made.ancestors = std::move(ancestors);
  return made;
}

ScreenNode backdrop(Rect rect) {
  ScreenNode made = node("Backdrop", rect);
  made.kind = "ColorLayer";
  return made;
}

TEST(CoveredControls, AreTheTouchableNodesBeneathUnlessSomethingLargerHidesTheCover) {
  // Spans x 0 to 36 and y 400 to 488. Slot starts at x 20 and lies partly beneath it; Distant
  // starts at 40 and stays clear.
  const Rect handle{0, 400, 36, 88};
  const ScreenNode cover = node("Handle", handle, false, {"Window"});
  const ScreenNode slot = node("Slot", {20, 380, 96, 96}, true);
  const ScreenNode picture = node("Picture", {0, 300, 200, 300});
  const ScreenNode distant = node("Distant", {40, 400, 96, 96}, true);
  // Touchable and under the handle, yet not counted, because the handle names it as an ancestor.
  const ScreenNode window = node("Window", {0, 0, 640, 960}, true);
  const ScreenNode ownTapTarget = node("Tap", handle, true, {"Window", "Handle"});
  const ScreenNode popUpButton = node("PopUp", {0, 380, 200, 60}, true);

  struct Case {
    const char* what;
    std::vector<ScreenNode> screen;
    std::vector<std::string> covered;
  };
  // The smaller backdrop starts at y 420, so the top 20 units of the handle still show and Slot
  // counts as covered.
  const Case cases[] = {
      {"a control beneath", {picture, slot, distant, cover}, {"Slot"}},
      {"its own window and tap target", {window, cover, ownTapTarget}, {}},
      {"a control drawn later is on top", {cover, popUpButton}, {}},
      {"a pop-up's backdrop hides it", {slot, cover, backdrop({0, 0, 640, 960})}, {}},
      {"a smaller backdrop doesn't", {slot, cover, backdrop({0, 420, 640, 100})}, {"Slot"}},
      {"no handle on the screen", {slot}, {}},
  };
  for (const Case& each : cases) {
    std::vector<std::string> names;
    for (const ScreenNode& control : controlsCoveredBy(each.screen, "Handle")) {
      names.push_back(control.name);
    }
    EXPECT_THAT(names, ElementsAreArray(each.covered)) << each.what;
  }
}

}  // namespace
}  // namespace vaxo
