/*
 * Keeps background children centred by fitting them again after each addition and each change of
 * size.
 */
#include "engine/widgets/panel.h"

namespace vaxo {

void Panel::addBackground(std::unique_ptr<Node> background, Fit fit) {
  backgrounds_.push_back({addChild(std::move(background)), fit});
  fitBackgrounds();
}

void Panel::setSize(Size size) {
  Node::setSize(size);
  fitBackgrounds();
}

void Panel::fitBackgrounds() {
  for (const auto& [node, fit] : backgrounds_) {
    if (!node) continue;
    if (fit == Fit::kStretch) node->setSize(size());
    // Moves by the distance between the centres, whatever the node's anchor.
    node->setPosition(node->position() + size().center() - node->boundingBox().center());
  }
}

}  // namespace vaxo
