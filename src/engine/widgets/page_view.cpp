#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vaxo {
namespace {

/// A flick turns the page when it would get halfway in this many seconds.
constexpr float kFlickReach = 0.3f;

}  // namespace

Node& PageView::addPage() {
  Node& page = container().add<Node>();
  placePage(pageCount() - 1);
  return page;
}

void PageView::placePage(int index) {
  Node& page = *container().children()[index];
  page.setSize(size());
  page.setPosition({index * size().width, 0});
}

void PageView::goToPage(int index, bool animated) {
  index = std::max(0, std::min(index, pageCount() - 1));
  const Vec2 target{index * size().width, 0};
  if (animated) {
    glideTo(target);
  } else {
    scrollTo(target);
  }
  if (std::exchange(current_, index) != index) pageChanged.emit(index);
}

void PageView::setSize(Size size) {
  // The pages take the new height, so the container has no need to move with the top edge.
  Panel::setSize(size);  // NOLINT(bugprone-parent-virtual-call)
  for (int index = 0; index < pageCount(); ++index) placePage(index);
  goToPage(current_);
}

Rect PageView::contentBounds() const { return {0, 0, pageCount() * size().width, size().height}; }

void PageView::onReleased(Vec2 velocity) {
  const float travel = offset().x + velocity.x * kFlickReach - current_ * size().width;
  const bool turns = std::abs(travel) > size().width / 2;
  goToPage(current_ + (turns ? (travel > 0 ? 1 : -1) : 0), true);
}

bool PageView::onWheel(float notches) {
  if (notches == 0 || pageCount() < 2) return false;
  goToPage(current_ + (notches < 0 ? 1 : -1), true);
  return true;
}

}  // namespace vaxo
