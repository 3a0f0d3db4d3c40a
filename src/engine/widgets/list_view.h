#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace vaxo {

/// Where an item stands across the list: left or right in a vertical one, top or bottom in a
/// horizontal one.
enum class Gravity { kCenter, kLeft, kRight, kTop, kBottom };

/// Items one after another, from the top or from the left. They are either added by `addItem`, or
/// asked of a delegate as they come into view. Indices count from 0.
class ListView : public ScrollView {
 public:
  /// The functions go with the list, so they may capture it and its ancestors.
  struct Delegate {
    std::function<int()> rowCount;
    std::function<Size(int index)> rowSize;
    /// `row` has the row's size. It is empty the first time; later it still holds the children that
    /// it was given for another index.
    std::function<void(Node& row, int index)> fillRow;
  };

  enum class Position { kReset, kKeep };

  explicit ListView(Size size = {}, ScrollDirection direction = ScrollDirection::kVertical);
  /// A list that covers `viewRect` of its parent.
  ListView(Rect viewRect, ScrollDirection direction);

  /// Appends an item, whatever its anchor and position. It takes as much room as the node does, or
  /// `room` with the node in the middle.
  template <class T>
  T& addItem(std::unique_ptr<T> node, std::optional<Size> room = std::nullopt) {
    T& added = *node;
    append(std::move(node), room);
    return added;
  }
  void removeItem(int index);
  /// The scroll position stays, for a `reload` after the list is filled again to keep or reset.
  void removeAllItems();

  /// Builds only the rows in view and recycles those that leave it, from the next `reload` on.
  void setDelegate(Delegate delegate);

  /// Measures the items again, or asks the delegate for its rows again.
  void reload(Position position = Position::kReset);
  void setGravity(Gravity gravity);
  void setSize(Size size) override;

  int itemCount() const { return static_cast<int>(entries_.size()); }
  /// The node that was added, or the delegate's row. Null for a row out of view or a wrong index.
  Node* item(int index) const;
  /// Puts the item at the start of the view, or as near to it as it can come.
  void scrollToItem(int index);

  /// A tap, not a drag, that no button in the item took: the item's index, and the point from the
  /// bottom left of its room.
  Signal<int, Vec2> itemTapped;

  NodeContent content() const override { return {"ListView"}; }

 protected:
  Rect contentBounds() const override;
  void onScrolled() override;

 private:
  class Row;

  struct Entry {
    /// From the start of the list.
    float start = 0;
    Size size;
    /// Null while a delegate's row is out of view.
    Row* row = nullptr;
    /// What `addItem` was given.
    Weak<Node> node;
    std::optional<Size> room;
  };

  bool horizontal() const { return direction() == ScrollDirection::kHorizontal; }
  float lengthOf(Size size) const { return horizontal() ? size.width : size.height; }
  void append(std::unique_ptr<Node> node, std::optional<Size> room);
  /// Measures the entry and puts it behind those before it.
  void arrange(int index);
  void placeRow(int index);
  void recycle(int index);
  void showRow(int index);

  std::vector<Entry> entries_;
  Gravity gravity_ = Gravity::kCenter;
  float length_ = 0;
  float widest_ = 0;

  std::optional<Delegate> delegate_;
  /// The delegate's rows that are built: from the first up to, but without, the second.
  int firstShown_ = 0;
  int endShown_ = 0;
  std::vector<Row*> spareRows_;
};

}  // namespace vaxo
