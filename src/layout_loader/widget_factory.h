#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "layout_loader/layout_assets.h"
#include "layout_loader/layout_node.h"

namespace vaxo::layout {

/// The widget of one record with its looks, size and anchor, but without children; null for an
/// unknown class. An image that is fitted to its size changes the record's scale.
std::unique_ptr<Node> createUINode(LayoutNode& record, LayoutAssets& assets);

}  // namespace vaxo::layout
