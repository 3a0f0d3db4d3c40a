/*
 * Works out where every bone is at a given time. samplePose brings the time into the movement,
 * localPose reads a bone's curves on top of its rest pose, and the parent's finished pose is then
 * applied. No state is kept between calls, so times can be sampled in any order.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

namespace vaxo {
namespace {

float eased(KeyEasing easing, float t) {
  switch (easing) {
    case KeyEasing::kLinear:
      return t;
    case KeyEasing::kIn:
      return t * t;
    case KeyEasing::kOut:
      return t * (2 - t);
    case KeyEasing::kInOut:
      return t * t * (3 - 2 * t);
    // Progress stays 0, so the earlier value lasts until the next key: display 1 followed by 3
    // never passes through 2.
    case KeyEasing::kHold:
      return 0;
  }
  return t;
}

BonePose localPose(const Bone& bone, const BoneTrack& track, double time) {
  const Vec2 offset{track.x.at(time).value_or(0), track.y.at(time).value_or(0)};
  BonePose pose;
  pose.transform = Affine::translation(bone.position + offset) *
                   Affine::rotation(bone.rotation + track.rotation.at(time).value_or(0)) *
                   Affine::scaling(bone.scale * track.scaleX.at(time).value_or(1),
                                   bone.scale * track.scaleY.at(time).value_or(1));
  pose.opacity = std::clamp(track.opacity.at(time).value_or(bone.opacity), 0.0F, 1.0F);
  if (const auto display = track.display.at(time)) pose.display = static_cast<int>(*display);
  return pose;
}

}  // namespace

std::optional<float> Curve::at(double time) const {
  if (keys.empty()) return std::nullopt;
  // The first key later than `time`, so the divisor below is above 0 even when keys share a time.
  // Linear keys of 10 at 0 s and 20 at 2 s give 12.5 at 0.5 s.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& from = *(next - 1);
  const auto progress = static_cast<float>((time - from.time) / (next->time - from.time));
  return std::lerp(from.value, next->value, eased(from.easing, progress));
}

std::vector<BonePose> samplePose(const Skeleton& skeleton, const Movement* movement, double time) {
  std::vector<BonePose> poses;
  samplePose(skeleton, movement, time, poses);
  return poses;
}

void samplePose(const Skeleton& skeleton, const Movement* movement, double time,
                std::vector<BonePose>& poses) {
  // A loop of 2 seconds sampled at 5 is at 1. The duration must not be 0, which readSkeleton
  // ensures.
  if (movement && movement->loops) time = std::fmod(time, movement->duration);
  if (movement) time = std::min(time, movement->duration);

  const BoneTrack still;
  poses.clear();
  poses.reserve(skeleton.bones.size());
  for (const Bone& bone : skeleton.bones) {
    BonePose pose = localPose(bone, movement ? movement->tracks[poses.size()] : still, time);
    if (bone.parent) {
      // Parents stand earlier in the list, so their poses already include all their ancestors.
      pose.transform = poses[*bone.parent].transform * pose.transform;
      pose.opacity *= poses[*bone.parent].opacity;
    }
    poses.push_back(pose);
  }
}

}  // namespace vaxo
