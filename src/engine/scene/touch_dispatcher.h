#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace vaxo {

/// Finds the nodes under a finger and keeps them informed until it lifts.
class TouchDispatcher {
 public:
  void begin(Node& root, Vec2 point);
  void move(Vec2 point);
  void end(Vec2 point);
  /// Cancels the touch for every node but `keeper`.
  void cancel(const Node* keeper = nullptr);
  static void wheel(Node& root, Vec2 point, float notches);

 private:
  /// The nodes that a touch at `point` reaches, topmost first.
  static std::vector<Weak<Node>> targetsAt(Node& root, Vec2 point);
  /// Returns true once a node has swallowed the touch.
  static bool collect(Node& node, Vec2 point, std::vector<Weak<Node>>& targets);
  template <class Deliver>
  void forEachTarget(Deliver deliver);

  Touch touch_;
  std::vector<Weak<Node>> targets_;
};

}  // namespace vaxo
