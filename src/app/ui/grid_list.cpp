/*
 * Maps a flat run of cells onto the rows of a vertical list. The list asks the delegate for the
 * number, size and content of its rows; filling a row creates the cells it lacks and passes them
 * to the content listener. A tap takes the way back, from row and point to a cell index.
 */
#include "app/ui/grid_list.h"

#include <algorithm>
#include <cmath>

namespace vaxo {
namespace {

/// Cell widths are often the view's divided by a count, which must come out again despite rounding.
constexpr float kRoundingSlack = 0.01f;

}  // namespace

GridList::GridList(Rect viewRect, Size cellSize)
    : ListView(viewRect, ScrollDirection::kVertical), cellSize_(cellSize) {
  // The row count rounds up: 7 cells at 3 to a row give (7 + 2) / 3 = 3 rows.
  setDelegate({
      .rowCount = [this] { return (cellCount() + cellsPerRow() - 1) / cellsPerRow(); },
      .rowSize =
          [this](int) {
            return Size{size().width, cellSize_.height};
          },
      .fillRow = [this](Node& row, int index) { fillRow(row, index); },
  });
  itemTapped.connect(*this, [this](int row, Vec2 point) { onRowTapped(row, point); });
}

void GridList::setNumOfCellListener(std::function<int()> listener) {
  if (listener) countCells_ = std::move(listener);
}

void GridList::setCellContentListener(std::function<void(Node&, int)> listener) {
  if (listener) fillCell_ = std::move(listener);
}

int GridList::cellsPerRow() const {
  if (cellSize_.empty()) return 1;
  // In a view 300 wide, cells of 100.001 still give 3 columns thanks to the slack. The result is
  // at least 1, so it can be divided by.
  return std::max(1, static_cast<int>((size().width + kRoundingSlack) / cellSize_.width));
}

int GridList::cellCount() const { return countCells_ && !cellSize_.empty() ? countCells_() : 0; }

Node* GridList::cell(int index) const {
  if (index < 0 || index >= cellCount()) return nullptr;
  const Node* row = item(index / cellsPerRow());
  const int column = index % cellsPerRow();
  if (!row || column >= std::ssize(row->children())) return nullptr;
  return row->children()[column].get();
}

void GridList::fillRow(Node& row, int rowIndex) {
  const int first = rowIndex * cellsPerRow();
  // The last row may be short: with 7 cells at 3 to a row, row 2 starts at cell 6 and has one
  // column.
  const int columns = std::min(cellsPerRow(), cellCount() - first);
  // A row may come back with cells from an earlier use, so only the lacking ones are added;
  // surplus ones are hidden below.
  for (auto column = std::ssize(row.children()); column < columns; ++column) {
    row.add<Node>(cellSize_).setPosition({column * cellSize_.width, 0});
  }
  for (int column = 0; column < std::ssize(row.children()); ++column) {
    Node& cell = *row.children()[column];
    cell.setVisible(column < columns);
    if (column < columns && fillCell_) fillCell_(cell, first + column);
  }
}

void GridList::onRowTapped(int rowIndex, Vec2 point) {
  // A point on the border belongs to the left cell: with cells 100 wide, x = 100 gives column 0
  // and x = 101 gives column 1. At x = 0 the result would be -1, hence the lower limit.
  const int column = std::max(0, static_cast<int>(std::ceil(point.x / cellSize_.width)) - 1);
  if (column >= cellsPerRow()) return;
  const int index = rowIndex * cellsPerRow() + column;
  if (Node* tapped = cell(index); tapped && tapped->visible()) {
    CELL_CLICKED_EVENT.emit(*tapped, index);
  }
}

}  // namespace vaxo
