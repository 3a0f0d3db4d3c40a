#pragma once

#include "engine/scene/node.h"

namespace vaxo {

/// The root of what is on the screen, as large as the canvas. One runs at a time.
class Scene : public Node {
 public:
  explicit Scene(std::string name);

  /// It has become the running scene. Pop-ups are opened from here on, not in the constructor.
  virtual void onEnter() {}
  /// It is about to be replaced, or the program is ending.
  virtual void onExit() {}
  virtual void onBackKey() {}

  NodeContent content() const override { return {"Scene"}; }
};

}  // namespace vaxo
