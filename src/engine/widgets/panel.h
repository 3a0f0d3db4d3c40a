#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace vaxo {

/// A box for other nodes, anchored at its bottom left, whose backgrounds follow its size.
class Panel : public Node {
 public:
  enum class Fit { kStretch, kCenter };

  using Node::Node;

  /// Adds a child that stays in the middle and, when stretched, as large as the panel.
  void addBackground(std::unique_ptr<Node> background, Fit fit);
  void setSize(Size size) override;

  NodeContent content() const override { return {"Panel"}; }

 private:
  struct Background {
    Weak<Node> node;
    Fit fit;
  };

  void fitBackgrounds();

  std::vector<Background> backgrounds_;
};

}  // namespace vaxo
