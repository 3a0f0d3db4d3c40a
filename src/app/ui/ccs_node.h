#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/config/z_order.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

class ColorLayer;

/// The base of pop-up pages: a dark backdrop, and a centred layout that keeps touches from what
/// lies below it. A page binds and wires its controls in its constructor, and is opened with
/// `showPage`.
class CCSNode : public CCSConNode {
 public:
  /// The backdrop of a page that leaves the scene visible.
  static constexpr std::uint8_t kDimmed = 180;

  explicit CCSNode(std::string_view layoutKey, std::uint8_t opacity = 255);

  /// Fills the controls from the current state.
  virtual void updateUI_() {}
  /// Hides the page and removes it 0.1 s later. A page that waits for an answer overrides this to
  /// refuse.
  virtual void close();
  bool isClosed() const { return isClosed_; }

  /// Fills the page and puts it on the running scene, which owns it from then on.
  static void open(std::unique_ptr<CCSNode> page, int zOrder);

 protected:
  /// The page is on the scene.
  virtual void onShown() {}

  /// Has the named button play "cancel" and close the page.
  void closeButton(std::string_view name);
  /// Has the named button show a help text.
  void helpButton(std::string strinfo, std::string_view name = "Btn_Q");

  ColorLayer& bg_;

 private:
  bool isClosed_ = false;
};

/// Opens a page at the pop-up level plus `offset`.
template <class Page>
Page& showPage(std::unique_ptr<Page> page, int offset = 0) {
  Page& shown = *page;
  CCSNode::open(std::move(page), INFO_ZORDER + offset);
  return shown;
}

/// Makes a page from the arguments and opens it.
template <class Page, class... Args>
Page& showNewPage(Args&&... args) {
  return showPage(std::make_unique<Page>(std::forward<Args>(args)...));
}

}  // namespace vaxo
