#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/scene/text_target.h"
#include "engine/scene/touch_dispatcher.h"

namespace vaxo {

enum class Transition { kNone, kFade };

/// The canvas: it holds the running scene, moves its nodes on, and hands them the input.
class Stage : public Service<Stage> {
 public:
  /// Starts with an empty scene.
  explicit Stage(Size canvas);
  ~Stage();

  Size canvas() const { return canvas_; }
  Scene& scene() const { return *scene_; }
  /// The new scene runs at once. A fade only concerns the picture, which goes through black.
  void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::kNone);
  /// Leaves the running scene for an empty one and frees it. No node's code may be running.
  void clear();

  // Input, in canvas points.

  void touchDown(Vec2 point);
  void touchMove(Vec2 point) { touches_.move(point); }
  void touchUp(Vec2 point) { touches_.end(point); }
  void wheel(Vec2 point, float notches) { TouchDispatcher::wheel(*scene_, point, notches); }
  /// The touch under way now belongs to `node` alone; the others see it cancelled.
  void claimTouch(const Node& node) { touches_.cancel(&node); }

  /// The node that the keyboard types into, while it is shown. A touch elsewhere takes it away.
  TextTarget* focus() const;
  void setFocus(TextTarget* target);

  // The frame loop.

  /// Brings actions and animations up to the scheduler's time.
  void animate();
  /// Frees the nodes that were removed. No node's code may be running.
  void freeRemovedNodes();

  enum class Motion { kNone, kUnseen, kSeen };
  /// Whether anything moves, and whether the player can see it.
  Motion motion() const;

  void invalidate() { changed_ = true; }
  /// Whether anything may look different from the last `render`.
  bool changed() const { return changed_; }
  DrawList render();

 private:
  friend class Node;

  void retire(std::unique_ptr<Node> node);
  void keepAnimating(Node& node);
  DrawList renderScene() const;

  Size canvas_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Node>> removed_;
  std::vector<Weak<Node>> animated_;
  TouchDispatcher touches_;
  Weak<TextTarget> focus_;
  bool changed_ = true;
  mutable std::size_t drawnLast_ = 0;

  /// While a fade runs: when it began, and the last picture of the scene before.
  std::optional<double> fadeStart_;
  DrawList fadingOut_;
};

inline Size canvasSize() { return Stage::current().canvas(); }
inline Scene& runningScene() { return Stage::current().scene(); }

}  // namespace vaxo
