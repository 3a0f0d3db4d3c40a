#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/node.h"

namespace vaxo {

class Texture;

/// A skeletal animation. It is as large as the box that its file declares, and anchored at its
/// centre.
///
/// Its pose follows from the frame time and is worked out only when it is drawn, so it costs
/// nothing while it can't be seen. Movements end on time all the same.
class Armature : public Node {
 public:
  using CompletionListener = std::function<void(const std::string& movement)>;

  /// Shows the rest pose of an animation of the `ArmatureLibrary`. A name that isn't loaded is
  /// reported and gives an empty node.
  explicit Armature(std::string_view name);

  const std::string& armatureName() const { return skeleton_->name; }

  /// Starts a movement from its beginning; the one that was playing never completes. An unknown
  /// movement is reported and completes in the next frame, so that nothing waits for it for ever.
  void play(std::string_view movement);
  /// The movement last played.
  const std::string& movement() const { return movementName_; }
  void pause();
  void resume();

  /// Replaces the listener that is told when a movement ends; loops never do. It goes with the
  /// node, so it may capture the node and its ancestors.
  void onMovementComplete(CompletionListener listener) { listener_ = std::move(listener); }

  std::vector<std::string> boneNames() const;
  /// Chooses a bone's display, counted from 0. A bone that has no such display keeps the one it
  /// has.
  void changeDisplay(std::string_view bone, int index);

  NodeContent content() const override;

 protected:
  void draw(const Painter& painter) const override;
  /// Tells the listener.
  virtual void movementCompleted(const std::string& movement);

 private:
  double elapsed() const;
  void awaitCompletion();
  void drawBone(const Painter& painter, std::size_t bone, const BonePose& pose) const;

  std::shared_ptr<const Skeleton> skeleton_;
  std::vector<std::size_t> drawingOrder_;
  /// The display that each bone shows unless the movement chooses one.
  std::vector<int> skin_;
  /// By bone, then display, once looked up.
  mutable std::vector<std::vector<std::optional<std::shared_ptr<Texture>>>> textures_;
  /// The last pose drawn, kept for its memory.
  mutable std::vector<BonePose> poses_;

  std::string movementName_;
  const Movement* movement_ = nullptr;
  double startedAt_ = 0;
  /// How far into the movement it was paused.
  std::optional<double> pausedAt_;
  bool willComplete_ = false;
  Timer completion_;
  mutable Timer nextFrame_;
  CompletionListener listener_;
};

}  // namespace vaxo
