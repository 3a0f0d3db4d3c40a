/*
 * Turns an animation's JSON document into a Skeleton, refusing the whole file at the first fault.
 * readSkeleton reads the bones in order, each checked against those before it, and then the
 * movements, whose tracks refer to bones by name and are stored by index. The helpers report a
 * fault by throwing Malformed, which readSkeleton turns into a failed Result. This establishes
 * what samplePose relies on: parents come first, keys are in order of time, durations are above 0
 * and a movement has a track for every bone.
 */
#include "engine/animation/skeleton_reader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace vaxo {
namespace {

/// No coordinate, angle or time of a real animation comes near this.
constexpr double kLargestNumber = 1e5;

constexpr std::pair<std::string_view, KeyEasing> kEasings[] = {
    {"linear", KeyEasing::kLinear}, {"in", KeyEasing::kIn},     {"out", KeyEasing::kOut},
    {"inOut", KeyEasing::kInOut},   {"hold", KeyEasing::kHold},
};

// Maps a channel's name to the member it fills, so readTrack needs no branch for each channel.
constexpr std::pair<std::string_view, Curve BoneTrack::*> kChannels[] = {
    {"x", &BoneTrack::x},
    {"y", &BoneTrack::y},
    {"rotation", &BoneTrack::rotation},
    {"scaleX", &BoneTrack::scaleX},
    {"scaleY", &BoneTrack::scaleY},
    {"opacity", &BoneTrack::opacity},
    {"display", &BoneTrack::display},
};

/// Carries the first fault of a file up to `readSkeleton`, and no further.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns the value by copy: an easing or a pointer to a member, depending on the table.
template <class Table>
auto lookUp(const Table& table, std::string_view name, std::string_view what) {
  for (const auto& [key, value] : table) {
    if (key == name) return value;
  }
  throw Malformed(fmt::format("unknown {} \"{}\"", what, name));
}

double readNumber(const Json& value) {
  const auto number = value.number();
  // Written as a negated comparison so that NaN, which fails every ordering comparison, is refused
  // too.
  if (!number || !(std::abs(*number) <= kLargestNumber)) {
    throw Malformed("a number is missing or out of range");
  }
  return *number;
}

float readFloat(const Json& value) { return static_cast<float>(readNumber(value)); }

// Only an absent value takes the fallback; one that is present but isn't a number still fails.
float readFloat(const Json& value, float fallback) {
  return value.present() ? readFloat(value) : fallback;
}

std::optional<std::size_t> findBone(const std::vector<Bone>& bones, std::string_view name) {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return static_cast<std::size_t>(found - bones.begin());
}

std::size_t requireBone(const std::vector<Bone>& bones, std::string_view name) {
  if (const auto index = findBone(bones, name)) return *index;
  throw Malformed(fmt::format("the bone \"{}\" is used before it is declared", name));
}

Display readDisplay(const Json& source) {
  if (!source.present()) return {};
  const Json rect = source["rect"];
  return {
      source["image"].text().value_or(""),
      {readFloat(rect.at(0)), readFloat(rect.at(1)), readFloat(rect.at(2)), readFloat(rect.at(3))}};
}

Bone readBone(const Json& source, const std::vector<Bone>& earlier) {
  Bone bone;
  bone.name = source["name"].text().value_or("");
  if (bone.name.empty() || findBone(earlier, bone.name)) {
    throw Malformed(fmt::format("the bone name \"{}\" is empty or taken", bone.name));
  }
  // Only earlier bones are searched, so a bone can't become its own ancestor.
  if (const auto parent = source["parent"].text()) bone.parent = requireBone(earlier, *parent);
  bone.position = {readFloat(source["x"], 0), readFloat(source["y"], 0)};
  bone.rotation = readFloat(source["rotation"], 0);
  bone.scale = readFloat(source["scale"], 1);
  bone.opacity = readFloat(source["opacity"], 1);
  bone.z = source["z"].toInt().value_or(0);
  bone.displays = readList(source["displays"], readDisplay);
  return bone;
}

Keyframe readKeyframe(const Json& source) {
  return {readNumber(source.at(0)), readFloat(source.at(1)),
          lookUp(kEasings, source.at(2).text().value_or("linear"), "easing")};
}

BoneTrack readTrack(const Json& source) {
  BoneTrack track;
  for (const auto& [channel, keys] : source.members()) {
    Curve& curve = track.*lookUp(kChannels, channel, "channel");
    curve.keys = readList(keys, readKeyframe);
    // Curve::at uses a binary search, which needs this order. Equal times pass, and the later key
    // then wins from that time on.
    if (!std::ranges::is_sorted(curve.keys, {}, &Keyframe::time)) {
      throw Malformed("keyframes are out of order");
    }
  }
  // There is nothing between two displays.
  for (Keyframe& key : track.display.keys) key.easing = KeyEasing::kHold;
  return track;
}

Movement readMovement(const Json& source, const std::vector<Bone>& bones) {
  Movement movement{readNumber(source["duration"]), source["loop"].flag(), {}};
  // samplePose takes a loop's time modulo the duration, which must therefore be above 0.
  if (movement.duration <= 0) throw Malformed("a movement takes no time");
  // Bones without a track keep empty curves and so their rest pose, while samplePose can still
  // index the tracks by bone.
  movement.tracks.resize(bones.size());
  for (const auto& [bone, track] : source["tracks"].members()) {
    movement.tracks[requireBone(bones, bone)] = readTrack(track);
  }
  return movement;
}

}  // namespace

Result<Skeleton> readSkeleton(const Json& document) {
  // Only Malformed becomes a failed result; any other exception passes through to the caller.
  try {
    Skeleton skeleton;
    skeleton.name = document["name"].text().value_or("");
    skeleton.size = {readFloat(document["width"]), readFloat(document["height"])};
    if (skeleton.name.empty() || skeleton.size.empty()) throw Malformed("it has no name or size");
    for (const Json& bone : document["bones"].items()) {
      skeleton.bones.push_back(readBone(bone, skeleton.bones));
    }
    for (const auto& [name, movement] : document["movements"].members()) {
      skeleton.movements[name] = readMovement(movement, skeleton.bones);
    }
    return skeleton;
  } catch (const Malformed& fault) {
    return failure(fault.what());
  }
}

}  // namespace vaxo
