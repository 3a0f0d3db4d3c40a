/*
 * Loads a layout by key, hangs its root below the node and takes over its size.
 */
#include "app/ui/ccs_con_node.h"

#include "app/config/layout_files.h"
#include "engine/scene/stage.h"
#include "layout_loader/layout_loader.h"

namespace vaxo {

CCSConNode::CCSConNode(std::string_view layoutKey) {
  auto layout = LayoutLoader::load(getLayoutFile(layoutKey));
  if (!layout.root) throw ProgrammingError("cannot load " + std::string(layoutKey));
  layoutSize_ = layout.size;
  rootNode_ = &addChild(std::move(layout.root));
  setName(std::string(layoutKey));
  Node::setSize(layoutSize_);
}

void CCSConNode::centreOnScreen() {
  // Only the outer node grows; layoutSize_ keeps the layout's own size, so the two differ from
  // here on.
  setSize(canvasSize());
  rootNode_->setAnchor(anchor::kCenter);
  rootNode_->setPosition(canvasSize().center());
}

}  // namespace vaxo
