#pragma once

#include "layout_loader/layout_node.h"

/// The two passes that turn a file's relative sizes and positions into plain ones.
namespace vaxo::layout {

/// Works out screen-adapted and percentage sizes and positions, for the whole tree.
void prettyJson(LayoutNode& root, Size screen);

/// Places the children of one record by their gravity or relative alignment, if it is a panel that
/// isn't of a fixed size.
void modifyPanelChildPos_(LayoutNode& record, Size panelSize);

}  // namespace vaxo::layout
