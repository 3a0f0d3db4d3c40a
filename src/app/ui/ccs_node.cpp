/*
 * Builds a page from a full-screen colour layer behind a centred layout, fills it before it joins
 * the running scene, and takes it away in two steps.
 */
#include "app/ui/ccs_node.h"

#include <utility>

#include "app/ui/msg_box.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/stage.h"

namespace vaxo {
namespace {

constexpr double kRemovalDelay = 0.1;

}  // namespace

CCSNode::CCSNode(std::string_view layoutKey, std::uint8_t opacity)
    : CCSConNode(layoutKey),
      bg_(addChild(std::make_unique<ColorLayer>(kBlack.withAlpha(opacity), canvasSize()), -1)) {
  centreOnScreen();
  rootNode().setTouchEnabled(true);
}

void CCSNode::open(std::unique_ptr<CCSNode> page, int zOrder) {
  page->updateUI_();
  runningScene().addChild(std::move(page), zOrder).onShown();
}

void CCSNode::close() {
  // A repeated call ends here, so the removal is scheduled only once.
  if (std::exchange(isClosed_, true)) return;
  setVisible(false);
  // The wait lets a button whose action called this finish before it goes with the page.
  after(kRemovalDelay, [this] { removeFromParent(); });
}

void CCSNode::closeButton(std::string_view name) {
  onClick(control(name), "cancel", [this] { close(); });
}

void CCSNode::helpButton(std::string strinfo, std::string_view name) {
  onClick(control(name), [strinfo = std::move(strinfo)] { showMessage(strinfo); });
}

}  // namespace vaxo
