#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace vaxo {

/// One picture that a bone can show, stretched over `rect` around the bone's pivot. A display
/// without an image shows nothing.
struct Display {
  std::string image;
  Rect rect;
};

struct Bone {
  std::string name;
  /// Always an earlier bone. Without one, the bone hangs from the box's lower left corner.
  std::optional<std::size_t> parent;
  /// Where the pivot rests, in the parent's space.
  Vec2 position;
  float rotation = 0;
  float scale = 1;
  float opacity = 1;
  /// The drawing order among all bones, whatever their parents.
  int z = 0;
  std::vector<Display> displays;
};

/// How a value travels from one keyframe to the next.
enum class KeyEasing { kLinear, kIn, kOut, kInOut, kHold };

struct Keyframe {
  double time = 0;
  float value = 0;
  KeyEasing easing = KeyEasing::kLinear;
};

/// The course of one value. It stands still before its first keyframe and after its last.
struct Curve {
  /// In order of time.
  std::vector<Keyframe> keys;

  /// Nothing when there are no keyframes.
  std::optional<float> at(double time) const;
};

/// What a movement does to one bone. Offsets and the clockwise rotation add to the bone's rest
/// pose and the scales multiply it; opacity and display replace the bone's own.
struct BoneTrack {
  Curve x, y, rotation, scaleX, scaleY, opacity, display;
};

struct Movement {
  double duration = 0;
  bool loops = false;
  /// One for each bone.
  std::vector<BoneTrack> tracks;
};

/// The contents of one ".ExportJson" file; docs/animations.md describes the format.
struct Skeleton {
  std::string name;
  Size size;
  std::vector<Bone> bones;
  std::map<std::string, Movement, std::less<>> movements;
};

/// A bone at one moment, with its ancestors' share included.
struct BonePose {
  /// From the bone's space to the box.
  Affine transform;
  float opacity = 1;
  /// Set while the movement chooses the display, which overrides the skin.
  std::optional<int> display;
};

/// The pose of every bone `time` seconds into a movement; without a movement, the rest pose.
std::vector<BonePose> samplePose(const Skeleton& skeleton, const Movement* movement, double time);
/// The same into `poses`, which a caller that samples every frame keeps, with its memory.
void samplePose(const Skeleton& skeleton, const Movement* movement, double time,
                std::vector<BonePose>& poses);

}  // namespace vaxo
