#pragma once

#include <functional>

#include "engine/widgets/list_view.h"

namespace vaxo {

/// Equal cells in a grid that scrolls vertically and builds only the rows in view. Cells count from
/// 0. Call `reload` once the listeners are set, and whenever the data change.
class GridList : public ListView {
 public:
  /// It covers `viewRect` of its parent.
  GridList(Rect viewRect, Size cellSize);

  /// The listeners go with the grid, so they may capture it and its ancestors.
  void setNumOfCellListener(std::function<int()> listener);
  /// `cell` has the cell size, and still holds what it was given for another index.
  void setCellContentListener(std::function<void(Node& cell, int index)> listener);

  int cellsPerRow() const;
  /// Null for a cell that is out of view or doesn't exist.
  Node* cell(int index) const;

  /// A tap, not a drag, on a cell: its node and its index.
  Signal<Node&, int> CELL_CLICKED_EVENT;

  NodeContent content() const override { return {"GridList"}; }

 private:
  int cellCount() const;
  void fillRow(Node& row, int rowIndex);
  void onRowTapped(int rowIndex, Vec2 point);

  Size cellSize_;
  std::function<int()> countCells_;
  std::function<void(Node&, int)> fillCell_;
};

}  // namespace vaxo
