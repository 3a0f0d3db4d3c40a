/*
 * Finds nodes in a built tree by name, tag or path, by recursion from the given root. The name and
 * tag searches walk `children()` as it stands, while the path search goes through `subChildren`,
 * so that a path follows the nesting of the layout file even where a scrolling view puts holders
 * in between.
 */
#include "layout_loader/find_node.h"

#include <algorithm>

#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"

namespace vaxo {
namespace {

/// A node's children as its layout file has them, without the holders that scrolling views add.
std::vector<Node*> subChildren(Node& node) {
  std::vector<Node*> children;
  const auto addChildrenOf = [&](const Node& holder) {
    for (const auto& child : holder.children()) children.push_back(child.get());
  };
  const auto* view = dynamic_cast<ScrollView*>(&node);
  if (!view) {
    addChildrenOf(node);
  } else if (dynamic_cast<ListView*>(&node) || dynamic_cast<PageView*>(&node)) {
    // Here each item or page is itself a holder, so the file's children are one level further
    // down.
    for (const auto& item : view->container().children()) addChildrenOf(*item);
  } else {
    addChildrenOf(view->container());
  }
  return children;
}

}  // namespace

Node* findNodeByName(Node& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
  }
  // One child's whole subtree is searched before the next child's, so a deep match under the first
  // comes before a shallower one under the second.
  for (const auto& child : root.children()) {
    if (Node* found = findNodeByName(*child, name)) return found;
  }
  return nullptr;
}

Node* findNodeByTag(Node& root, int tag) {
  if (root.tag() == tag) return &root;
  for (const auto& child : root.children()) {
    if (Node* found = findNodeByTag(*child, tag)) return found;
  }
  return nullptr;
}

Node* findNodeByPath(Node& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);

  Node* step = &root;
  // A name equal to the node's own uses up a step without going down: from a root `menu`, both
  // `menu/ok` and `ok` lead to its child `ok`.
  if (name != root.name()) {
    const auto children = subChildren(root);
    const auto last = std::ranges::find(children.rbegin(), children.rend(), name, &Node::name);
    if (last == children.rend()) return nullptr;
    step = *last;
  }
  return slash == std::string_view::npos ? step : findNodeByPath(*step, path.substr(slash + 1));
}

}  // namespace vaxo
