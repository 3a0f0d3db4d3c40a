/*
 * Plays a shared skeleton's movements as a node, deriving the pose from the clock instead of
 * advancing it step by step. play and resume set startedAt_, elapsed turns it into a position in
 * the movement, and draw samples the pose there and asks for the next frame. Completion runs on
 * its own timer, so it doesn't depend on drawing. movement_ points into skeleton_, which this node
 * keeps alive through its shared pointer.
 */
#include "engine/animation/armature.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/armature_library.h"
#include "engine/core/diagnostics.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace vaxo {
namespace {

constexpr double kActionFrameSeconds = 1.0 / 60;
/// Loops are calm and run for hours, so they ask for half as many frames.
constexpr double kLoopFrameSeconds = 1.0 / 30;

std::shared_ptr<const Skeleton> skeletonOrEmpty(std::string_view name) {
  if (auto skeleton = ArmatureLibrary::current().find(name)) return skeleton;
  reportMissing(fmt::format("the armature \"{}\"", name));
  auto empty = std::make_shared<Skeleton>();
  empty->name = name;
  return empty;
}

bool hasDisplay(const Bone& bone, int index) {
  return index >= 0 && std::cmp_less(index, bone.displays.size());
}

}  // namespace

Armature::Armature(std::string_view name)
    : skeleton_(skeletonOrEmpty(name)),
      drawingOrder_(skeleton_->bones.size()),
      skin_(skeleton_->bones.size()),
      textures_(skeleton_->bones.size()) {
  Node::setSize(skeleton_->size);
  setAnchor(anchor::kCenter);
  std::iota(drawingOrder_.begin(), drawingOrder_.end(), 0);
  // A stable sort keeps bones of equal z in the order of their declaration.
  std::ranges::stable_sort(drawingOrder_, {},
                           [this](std::size_t bone) { return skeleton_->bones[bone].z; });
}

void Armature::play(std::string_view movement) {
  const auto found = skeleton_->movements.find(movement);
  movement_ = found == skeleton_->movements.end() ? nullptr : &found->second;
  movementName_ = movement;
  if (!movement_) {
    reportMissing(fmt::format("the movement \"{}\" of \"{}\"", movementName_, armatureName()));
  }
  startedAt_ = Scheduler::current().time();
  pausedAt_.reset();
  willComplete_ = !movement_ || !movement_->loops;
  awaitCompletion();
  invalidate();
}

void Armature::pause() {
  // A second pause keeps the first position, because elapsed returns pausedAt_ when that is set.
  pausedAt_ = elapsed();
  completion_.cancel();
}

void Armature::resume() {
  if (!pausedAt_) return;
  // Moves the start so that the time spent paused doesn't count: paused at 2 seconds and resumed
  // at clock time 10, the movement starts from 8 and elapsed gives 2 again.
  startedAt_ = Scheduler::current().time() - *std::exchange(pausedAt_, std::nullopt);
  awaitCompletion();
  invalidate();
}

double Armature::elapsed() const {
  return pausedAt_.value_or(Scheduler::current().time() - startedAt_);
}

void Armature::awaitCompletion() {
  if (!willComplete_) return completion_.cancel();
  // After a resume only the rest is waited for: a movement of 3 seconds paused at 2 completes 1
  // second later.
  const double remaining = movement_ ? std::max(0.0, movement_->duration - elapsed()) : 0;
  completion_ = timeout(remaining, [this, movement = movementName_] {
    // Cleared before the listener runs, because a listener that calls play sets it again for the
    // new movement.
    willComplete_ = false;
    movementCompleted(movement);
  });
}

void Armature::movementCompleted(const std::string& movement) {
  // It is called through a copy because it may replace itself.
  if (const CompletionListener listener = listener_) listener(movement);
}

std::vector<std::string> Armature::boneNames() const {
  std::vector<std::string> names;
  for (const Bone& bone : skeleton_->bones) names.push_back(bone.name);
  return names;
}

void Armature::changeDisplay(std::string_view bone, int index) {
  const auto& bones = skeleton_->bones;
  const auto found = std::ranges::find(bones, bone, &Bone::name);
  if (found == bones.end() || !hasDisplay(*found, index)) return;
  change(skin_[static_cast<std::size_t>(found - bones.begin())], index);
}

NodeContent Armature::content() const { return {"Armature"}; }

void Armature::draw(const Painter& painter) const {
  samplePose(*skeleton_, movement_, elapsed(), poses_);
  for (const std::size_t bone : drawingOrder_) drawBone(painter, bone, poses_[bone]);

  // Each frame asks for the next, so the asking stops by itself once the node is no longer drawn.
  if (!movement_ || pausedAt_ || (!movement_->loops && elapsed() >= movement_->duration)) return;
  nextFrame_ =
      timeout(movement_->loops ? kLoopFrameSeconds : kActionFrameSeconds, [this] { invalidate(); });
}

void Armature::drawBone(const Painter& painter, std::size_t bone, const BonePose& pose) const {
  // The movement's display wins over the skin. An index outside the list, such as -1, hides the
  // bone.
  const int index = pose.display.value_or(skin_[bone]);
  if (pose.opacity <= 0 || !hasDisplay(skeleton_->bones[bone], index)) return;
  const Display& display = skeleton_->bones[bone].displays[static_cast<std::size_t>(index)];
  if (display.image.empty()) return;

  // Sized at the bone's first drawing. An unset entry means not looked up yet, so each display's
  // image is asked of the cache once at most.
  auto& shown = textures_[bone];
  if (shown.empty()) shown.resize(skeleton_->bones[bone].displays.size());
  auto& texture = shown[static_cast<std::size_t>(index)];
  if (!texture) texture = TextureCache::current().image(display.image);
  painter.nested(pose.transform, pose.opacity).draw(*texture, display.rect);
}

}  // namespace vaxo
