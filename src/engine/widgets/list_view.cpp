#include "engine/widgets/list_view.h"

#include <algorithm>
#include <utility>

namespace vaxo {

/// The room of one item. It gets the touches that nothing within it swallows, until the list takes
/// them for a drag.
class ListView::Row : public Node {
 public:
  explicit Row(ListView& list) : list_(list) {
    setTouchEnabled(true);
    setSwallowsTouches(false);
  }

  void setIndex(int index) {
    index_ = index;
    // Recycled rows are drawn, and so read, in the order of the list.
    setZOrder(index);
  }

 protected:
  void onTouchEnded(const Touch& touch) override {
    if ((touch.position - touch.start).length() > kTapSlop) return;
    list_.itemTapped.emit(index_, worldToLocal(touch.start));
    Node::onTouchEnded(touch);
  }

 private:
  ListView& list_;
  int index_ = 0;
};

ListView::ListView(Size size, ScrollDirection direction) : ScrollView(size, direction) {
  // Rows hang from the container's origin, so adding some leaves the others where they are.
  container().setPosition({0, size.height});
}

ListView::ListView(Rect viewRect, ScrollDirection direction)
    : ListView(viewRect.size(), direction) {
  setPosition(viewRect.origin());
}

void ListView::append(std::unique_ptr<Node> node, std::optional<Size> room) {
  Row& row = container().add<Row>(*this);
  entries_.push_back({.row = &row, .node = row.addChild(std::move(node)), .room = room});
  arrange(itemCount() - 1);
}

void ListView::removeItem(int index) {
  if (delegate_ || index < 0 || index >= itemCount()) return;
  entries_[index].row->removeFromParent();
  entries_.erase(entries_.begin() + index);
  reload(Position::kKeep);
}

void ListView::removeAllItems() {
  container().removeAllChildren();
  entries_.clear();
  spareRows_.clear();
  firstShown_ = endShown_ = 0;
  length_ = widest_ = 0;
}

void ListView::setDelegate(Delegate delegate) {
  removeAllItems();
  delegate_ = std::move(delegate);
}

void ListView::reload(Position position) {
  if (delegate_) {
    // Backwards, so that each index gets the row back that it had.
    while (endShown_ > firstShown_) recycle(--endShown_);
    firstShown_ = endShown_ = 0;
    entries_.assign(std::max(0, delegate_->rowCount()), {});
  }
  length_ = widest_ = 0;
  for (int index = 0; index < itemCount(); ++index) arrange(index);

  if (position == Position::kKeep) return keepWithinContent();
  scrollToTop();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  for (int index = 0; index < itemCount(); ++index) placeRow(index);
}

void ListView::setSize(Size size) {
  ScrollView::setSize(size);
  if (!entries_.empty()) reload(Position::kKeep);
}

void ListView::arrange(int index) {
  Entry& entry = entries_[index];
  if (delegate_) {
    entry.size = delegate_->rowSize(index);
  } else if (entry.node) {
    const Rect box = entry.node->boundingBox();
    entry.size = entry.room.value_or(box.size());
    entry.node->setPosition(entry.node->position() + entry.size.center() - box.center());
  } else {
    entry.size = {};
  }
  entry.start = length_;
  length_ += std::max(0.f, lengthOf(entry.size));
  widest_ = std::max(widest_, entry.size.width);
  placeRow(index);
}

void ListView::placeRow(int index) {
  const Entry& entry = entries_[index];
  if (!entry.row) return;

  float share = 0.5f;
  if (gravity_ == (horizontal() ? Gravity::kTop : Gravity::kLeft)) share = 0;
  if (gravity_ == (horizontal() ? Gravity::kBottom : Gravity::kRight)) share = 1;
  const Rect bounds = contentBounds();
  const auto [width, height] = entry.size;
  entry.row->setIndex(index);
  entry.row->setSize(entry.size);
  entry.row->setPosition(horizontal()
                             ? Vec2{entry.start, -height - (bounds.height - height) * share}
                             : Vec2{(bounds.width - width) * share, -entry.start - height});
}

Rect ListView::contentBounds() const {
  if (horizontal()) return {0, -size().height, length_, size().height};
  const bool scrollsAcross = direction() == ScrollDirection::kBoth;
  return {0, -length_, scrollsAcross ? std::max(widest_, size().width) : size().width, length_};
}

Node* ListView::item(int index) const {
  if (index < 0 || index >= itemCount()) return nullptr;
  return delegate_ ? entries_[index].row : entries_[index].node.get();
}

void ListView::scrollToItem(int index) {
  if (entries_.empty()) return;
  const float start = entries_[std::clamp(index, 0, itemCount() - 1)].start;
  scrollTo(horizontal() ? Vec2{start, 0} : Vec2{0, start});
}

void ListView::onScrolled() {
  if (!delegate_) return;
  const float from = horizontal() ? offset().x : offset().y;
  const float to = from + lengthOf(size());
  const auto countWhile = [this](auto holds) {
    return static_cast<int>(std::ranges::partition_point(entries_, holds) - entries_.begin());
  };
  const int first =
      countWhile([&](const Entry& entry) { return entry.start + lengthOf(entry.size) <= from; });
  const int end = countWhile([&](const Entry& entry) { return entry.start < to; });

  for (int index = firstShown_; index < endShown_; ++index) {
    if (index < first || index >= end) recycle(index);
  }
  firstShown_ = first;
  endShown_ = end;
  // Filling a row may reload the list, so the bounds are read anew each time.
  for (int index = firstShown_; index < endShown_; ++index) showRow(index);
}

void ListView::recycle(int index) {
  Row* row = std::exchange(entries_[index].row, nullptr);
  if (!row) return;
  row->setVisible(false);
  spareRows_.push_back(row);
}

void ListView::showRow(int index) {
  // The data may have shrunk since the last reload.
  if (entries_[index].row || index >= delegate_->rowCount()) return;
  if (spareRows_.empty()) spareRows_.push_back(&container().add<Row>(*this));
  Row& row = *spareRows_.back();
  spareRows_.pop_back();

  entries_[index].row = &row;
  placeRow(index);
  row.setVisible(true);
  delegate_->fillRow(row, index);
}

}  // namespace vaxo
