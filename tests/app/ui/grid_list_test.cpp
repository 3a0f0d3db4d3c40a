/*
 * Checks how the grid turns a cell count into rows, reuses them and maps taps back to indexes. The
 * grid asks the listeners for the count and the content on reload, so a test changes count first
 * and then reloads.
 */
#include "app/ui/grid_list.h"

#include "support/widget_fixture.h"

namespace vaxo {
namespace {

/// Four cells to a row and three rows in view, with 40 points to spare at the right.
class GridListTest : public WidgetFixture {
 protected:
  GridListTest() {
    // The listeners read members declared after grid, which is fine because this body runs once
    // all members are initialised.
    grid.setNumOfCellListener([this] { return count; });
    grid.setCellContentListener([](Node& cell, int index) { cell.setTag(index); });
    grid.CELL_CLICKED_EVENT.connect(grid, [this](Node& cell, int index) {
      EXPECT_EQ(cell.tag(), index);
      clicked.push_back(index);
    });
    grid.reload();
  }

  GridList& grid = show<GridList>(Rect{100, 100, 440, 300}, Size{100, 100});
  int count = 1000;
  std::vector<int> clicked;
};

TEST_F(GridListTest, ARecycledRowHidesTheCellsBeyondTheLast) {
  count = 5;
  grid.reload();
  ASSERT_EQ(grid.itemCount(), 2);
  // Five cells need two rows, and the second shows one cell and hides three.
  const auto& cells = grid.item(1)->children();
  EXPECT_EQ(std::ranges::count_if(cells, &Node::visible), 1);
  EXPECT_EQ(grid.cell(4)->worldRect(), (Rect{100, 200, 100, 100}));

  count = 0;
  grid.reload();
  EXPECT_EQ(grid.itemCount(), 0);
}

TEST_F(GridListTest, OnlyATapOnACellIsReported) {
  count = 41;
  grid.reload();
  // Column 2 of row 1 is 1 * 4 + 2 = 6. The next tap lands in the spare strip right of x = 500,
  // and the drag scrolls instead of clicking.
  tap({350, 250});
  tap({520, 350});
  drag({150, 150}, {150, 350});
  grid.scrollToBottom();
  // Cell 40 is alone in the last row, so the tap beside it hits nothing.
  tap({150, 150});
  tap({250, 150});
  EXPECT_THAT(clicked, testing::ElementsAre(6, 40));
}

TEST_F(GridListTest, ACellWidthThatDividesTheViewFillsTheRow) {
  // 610 / cells is often inexact as a float, and rounding down naively could lose a cell.
  for (int cells = 1; cells < 30; ++cells) {
    EXPECT_EQ(GridList({0, 0, 610, 300}, {610.f / cells, 100}).cellsPerRow(), cells);
  }
}

}  // namespace
}  // namespace vaxo
