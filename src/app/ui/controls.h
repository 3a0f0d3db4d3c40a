#pragma once

#include <string>
#include <string_view>

#include "engine/core/diagnostics.h"
#include "layout_loader/find_node.h"

/// Binding a page's controls to the nodes of its layout. A node that is missing, or of another
/// class, is a programming error.
namespace vaxo {

template <class T>
T& requireControl(Node* node, std::string_view label) {
  auto* control = dynamic_cast<T*>(node);
  if (!control) throw ProgrammingError("can not load " + std::string(label));
  return *control;
}

template <class T = Node>
T& controlIn(Node& root, std::string_view name) {
  return requireControl<T>(findNodeByName(root, name), name);
}

template <class T = Node>
T& controlIn(Node& root, int tag) {
  return requireControl<T>(findNodeByTag(root, tag), std::to_string(tag));
}

/// By a chain of names, separated by "/".
template <class T = Node>
T& controlAtPath(Node& root, std::string_view path) {
  return requireControl<T>(findNodeByPath(root, path), path);
}

/// Has a tap play a sound and then act. The action goes with the control, so it may capture the
/// page that holds it.
void onClick(Node& control, Callback action);
void onClick(Node& control, std::string sound, Callback action);

}  // namespace vaxo
