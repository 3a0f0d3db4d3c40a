#pragma once

#include <string_view>

#include "app/ui/controls.h"
#include "engine/scene/node.h"

namespace vaxo {

/// A node that holds one layout and is named after its key: a cell, a panel, or the base of a
/// page. It is as large as the layout. Subclasses bind their controls where they declare them:
///
///     Label& name_ = control<Label>("Player_Name");
class CCSConNode : public Node {
 public:
  /// A layout that can't be loaded is a programming error.
  explicit CCSConNode(std::string_view layoutKey);

  Node& rootNode() const { return *rootNode_; }
  Size layoutSize() const { return layoutSize_; }

  template <class T = Node>
  T& control(std::string_view name) const {
    return controlIn<T>(*rootNode_, name);
  }
  template <class T = Node>
  T& control(int tag) const {
    return controlIn<T>(*rootNode_, tag);
  }

  /// Grows to the size of the screen, with the layout in the middle.
  void centreOnScreen();

 private:
  Node* rootNode_;
  Size layoutSize_;
};

}  // namespace vaxo
