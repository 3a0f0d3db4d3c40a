/*
 * Drags, taps and wheels scrolling widgets, lets time pass and checks where they come to rest. The
 * offset is measured from the top of the content and grows as the finger moves up, while stage
 * coordinates have y upwards from the bottom. A list gets its rows either as nodes from addRows or
 * through the delegate, which tags a row with its index so that shownRows can tell which rows are
 * on view.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "support/widget_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A vertical list of 300 x 400 points in the canvas's bottom left corner.
class Scrolling : public WidgetFixture {
 protected:
  Scrolling() {
    list.itemTapped.connect(list, [this](int index, Vec2) { tappedItems.push_back(index); });
  }

  void addRows(int count) {
    for (int i = 0; i < count; ++i) list.addItem(std::make_unique<Node>(Size{300, 100}));
  }

  /// Rows of 100 points, each tagged with its index.
  void useDelegate() {
    list.setDelegate({
        .rowCount = [this] { return rowCount; },
        .rowSize =
            [](int) {
              return Size{300, 100};
            },
        .fillRow =
            [this](Node& row, int index) {
              EXPECT_LT(index, rowCount);
              row.setTag(index);
            },
    });
    list.reload();
  }

  std::vector<int> shownRows() const {
    std::vector<int> tags;
    for (const Node* row : list.container().childrenInDrawingOrder()) {
      if (row->visible()) tags.push_back(row->tag());
    }
    return tags;
  }

  ListView& list = show<ListView>(Size{300, 400});
  std::vector<int> tappedItems;
  int rowCount = 10'000;
};

TEST_F(Scrolling, AFlickCoastsAndComesToRestButAHeldFingerDoesNot) {
  addRows(30);
  // The finger moves 200 up and the content follows by as much; lifted while moving, it leaves the
  // list coasting further.
  drag({100, 100}, {100, 300});
  EXPECT_NEAR(list.offset().y, 200, 0.1);
  wait(2);
  EXPECT_GT(list.offset().y, 300);
  EXPECT_EQ(stage.motion(), Stage::Motion::kNone);

  list.scrollToTop();
  stage.touchDown({100, 100});
  stage.touchMove({100, 300});
  // The pause before lifting takes away the finger's speed, so the list stays at 200.
  wait(0.5);
  stage.touchUp({100, 300});
  wait(1);
  EXPECT_NEAR(list.offset().y, 200, 0.1);
  EXPECT_THAT(tappedItems, IsEmpty());
}

TEST_F(Scrolling, ItPassesAnEndOnlyWhenItBouncesAndThenComesBack) {
  addRows(5);
  // Five rows make 500 in a view of 400, so offsets at rest run from 0 to 100. This pulls past the
  // top; the drag of 300 below, without bouncing, stops at 100.
  drag({100, 300}, {100, 100});
  EXPECT_LT(list.offset().y, -20);
  wait(1);
  EXPECT_NEAR(list.offset().y, 0, 0.01);

  list.setBounces(false);
  drag({100, 50}, {100, 350});
  wait(0.1);
  EXPECT_NEAR(list.offset().y, 100, 0.01);
}

TEST_F(Scrolling, AButtonInARowTakesTapsButNotDrags) {
  addRows(10);
  auto& button = list.item(3)->add<Button>("red.png");
  button.setPosition({50, 50});
  int presses = 0;
  button.onTap([&] { ++presses; });

  // Rows run down from y = 400, so row 3 spans 0 to 100 and its button is at (50, 50) on the
  // stage. (200, 250) lies in row 1, which is the one tap that the list reports.
  tap({50, 50});
  tap({200, 250});
  EXPECT_EQ(presses, 1);
  EXPECT_THAT(tappedItems, ElementsAre(1));

  drag({50, 50}, {50, 250});
  EXPECT_GT(list.offset().y, 100);
  EXPECT_EQ(presses, 1);
}

TEST_F(Scrolling, NestedViewsEachTakeTheirOwnDirection) {
  auto& strip =
      list.addItem(std::make_unique<ListView>(Size{300, 200}, ScrollDirection::kHorizontal));
  for (int i = 0; i < 9; ++i) strip.addItem(std::make_unique<Node>(Size{100, 200}));
  addRows(10);

  // This goes 150 across and 30 up, so the strip takes it. The later drag goes 20 across and 160
  // up, so the list takes it, though it also starts on the strip.
  drag({250, 300}, {100, 330});
  wait(2);
  const Vec2 across = strip.offset();
  EXPECT_GT(across.x, 100);
  EXPECT_EQ(list.offset().y, 0);

  drag({100, 220}, {120, 380});
  EXPECT_GT(list.offset().y, 100);
  EXPECT_EQ(strip.offset(), across);
}

TEST_F(Scrolling, ThePositionSurvivesARefillOnRequestAndAResize) {
  addRows(10);
  stage.wheel({100, 100}, -2);
  const Vec2 reached = list.offset();
  EXPECT_GT(reached.y, 0);

  list.removeAllItems();
  addRows(12);
  list.reload(ListView::Position::kKeep);
  list.setSize({300, 800});
  EXPECT_EQ(list.offset(), reached);

  list.scrollToBottom();
  list.removeItem(0);
  // Eleven rows are left, and the last, index 10, must end at the bottom edge with no gap below
  // it.
  EXPECT_EQ(list.item(10)->worldRect().y, 0);
  list.reload();
  EXPECT_EQ(list.item(0)->worldRect().top(), 800);
}

TEST_F(Scrolling, ADelegatesRowsAreRecycledAndReadInOrder) {
  useDelegate();
  EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2, 3));

  list.scrollToItem(5000);
  // Row 5000 starts at 500000, so the offset is now 499850. The view of 400 ends at 500250, which
  // cuts into rows 4998 and 5002. The tap at y = 300 is 100 below the top, at 499950, in row 4999.
  list.scrollTo(list.offset() - Vec2{0, 150});
  EXPECT_THAT(shownRows(), ElementsAre(4998, 4999, 5000, 5001, 5002));
  EXPECT_EQ(list.container().children().size(), 5u);
  tap({100, 300});
  EXPECT_THAT(tappedItems, ElementsAre(4999));

  list.setSize({300, 600});
  EXPECT_EQ(shownRows().back(), 5004);
}

TEST_F(Scrolling, ADelegateIsNeverAskedForARowThatHasGone) {
  useDelegate();
  // The count shrinks without a reload, so the list still reckons with 10,000 rows. It has to ask
  // again before filling rows 6 to 8, which would be on view too.
  rowCount = 6;
  list.scrollToItem(5);
  EXPECT_THAT(shownRows(), ElementsAre(5));

  list.reload(ListView::Position::kKeep);
  // Six rows make 600, so the kept offset of 500 is drawn back to 200, where row 2 is at the top.
  EXPECT_THAT(shownRows(), ElementsAre(2, 3, 4, 5));
}

TEST_F(Scrolling, AScrollViewReachesAsFarAsItsVisibleContent) {
  auto& view = show<ScrollView>(Size{200, 200});
  view.setScrollBar("red.png", {10, 50});
  auto& map = view.container().add<Node>(Size{200, 1000});
  auto& mark = map.add<Node>(Size{20, 20});
  mark.setPosition({50, 490});
  view.container().add<Node>(Size{200, 5000}).setVisible(false);

  view.scrollToTop();
  EXPECT_EQ(map.worldRect().top(), 200);
  EXPECT_EQ(colorAt(195, 190), kRed);

  view.centerOn(mark);
  // The mark's centre is at (60, 500) in the map. The view can bring it to mid-height, 100, but
  // the map is no wider than the view, so x stays at 60.
  EXPECT_EQ(mark.worldRect().center(), (Vec2{60, 100}));
  view.scrollToBottom();
  EXPECT_EQ(colorAt(195, 10), kRed);
}

TEST_F(Scrolling, APageViewComesToRestOnAPage) {
  auto& pages = show<PageView>(Size{400, 400});
  for (int i = 0; i < 3; ++i) pages.addPage();
  std::vector<int> turns;
  pages.pageChanged.connect(pages, [&](int page) { turns.push_back(page); });

  // A swipe of 40 falls back, and one of 180 turns the page though it is less than half of 400.
  // The second swipe to 800 is at the last page, so it turns nothing and isn't reported.
  const std::pair<float, float> swipesAndRests[] = {
      {-40, 0}, {-180, 400}, {-180, 800}, {-180, 800}, {180, 400}};
  for (const auto& [swipe, rest] : swipesAndRests) {
    drag({200, 200}, {200 + swipe, 200});
    wait(1);
    EXPECT_NEAR(pages.offset().x, rest, 0.01);
  }
  EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace vaxo
