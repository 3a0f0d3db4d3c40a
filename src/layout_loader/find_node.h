#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// Lookups in a loaded tree. Each may find the root itself, and gives null when nothing matches.
namespace vaxo {

/// A node's direct children are tried, in order, before anything inside them.
Node* findNodeByName(Node& root, std::string_view name);

/// Depth first.
Node* findNodeByTag(Node& root, int tag);

/// Follows names separated by "/" from child to child, as the layout file nests them. Of siblings
/// with one name it takes the last.
Node* findNodeByPath(Node& root, std::string_view path);

}  // namespace vaxo
