#pragma once

#include <memory>

#include "engine/widgets/scroll_view.h"

namespace vaxo {

/// Pages side by side, each as large as the view, which always comes to rest on one of them. Pages
/// count from 0.
class PageView : public ScrollView {
 public:
  explicit PageView(Size size = {}) : ScrollView(size, ScrollDirection::kHorizontal) {}

  /// Appends an empty page, to be filled by the caller.
  Node& addPage();
  int pageCount() const { return static_cast<int>(container().children().size()); }

  int currentPage() const { return current_; }
  /// An index beyond the ends means the first or the last page.
  void goToPage(int index, bool animated = false);
  void setSize(Size size) override;

  /// Another page has become the current one.
  Signal<int> pageChanged;

  NodeContent content() const override { return {"PageView"}; }

 protected:
  Rect contentBounds() const override;
  void onReleased(Vec2 velocity) override;
  bool onWheel(float notches) override;

 private:
  void placePage(int index);

  int current_ = 0;
};

}  // namespace vaxo
