/*
 * Checks the skeleton data beneath armatures: curves between keyframes, poses built from parent to
 * child, and the reader's refusal of bad files. Skeletons are read from short JSON strings and
 * sampled directly at a given time, with no stage or clock.
 */
#include "engine/animation/skeleton.h"

#include <gtest/gtest.h>

#include "engine/animation/skeleton_reader.h"

namespace vaxo {
namespace {

// The parse result is used unchecked, so both arguments must be valid JSON; what is refused is
// then refused by the reader.
Result<Skeleton> read(const std::string& bones, const std::string& movements) {
  return readSkeleton(*Json::parse(R"({"name": "Arm", "width": 100, "height": 100, "bones": )" +
                                   bones + R"(, "movements": )" + movements + "}"));
}

TEST(Curve, EasesBetweenKeyframesAndStandsStillBeyondThem) {
  // A key's easing shapes the stretch after it. A quarter of the way, kIn gives 16 + 16 * 0.0625 =
  // 17, kOut 32 + 16 * 0.4375 = 39 and kInOut 48 + 32 * 0.15625 = 53. Of two keys at the same
  // time, the later one wins.
  const Curve curve{{{1, 0, KeyEasing::kLinear},
                     {2, 16, KeyEasing::kIn},
                     {3, 32, KeyEasing::kOut},
                     {4, 48, KeyEasing::kInOut},
                     {5, 80, KeyEasing::kHold},
                     {6, 0},
                     {6, 7}}};
  const std::pair<double, float> cases[] = {{0, 0},     {1.25, 4},  {2, 16}, {2.25, 17}, {3.25, 39},
                                            {4.25, 53}, {5.99, 80}, {6, 7},  {99, 7}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(*curve.at(time), value) << time;
  EXPECT_FALSE(Curve{}.at(0));
}

TEST(Skeleton, BonesFollowTheirParentsAndLoopsWrap) {
  const auto skeleton = read(
      R"([{"name": "arm", "x": 50, "y": 50, "opacity": 0.5},
          {"name": "hand", "parent": "arm", "x": 10}])",
      R"({"turn": {"duration": 2, "loop": true, "tracks": {
          "arm": {"rotation": [[0, 0], [2, 180]], "scaleX": [[0, 2]]},
          "hand": {"opacity": [[0, 1], [2, 0]], "display": [[0, 0], [2, 4]]}}}})");
  ASSERT_TRUE(skeleton) << skeleton.error();

  EXPECT_EQ(samplePose(*skeleton, nullptr, 0)[1].transform.apply(Vec2{}), (Vec2{60, 50}));

  // Time 5 wraps to 1 in the loop of 2, where the arm is turned by 90 degrees and stretched to 2.
  // The hand's offset of 10 becomes 20 and points down: 50 - 20 = 30.
  const BonePose hand = samplePose(*skeleton, &skeleton->movements.at("turn"), 5)[1];
  EXPECT_NEAR(hand.transform.tx, 50, 1e-3);
  EXPECT_NEAR(hand.transform.ty, 30, 1e-3);
  // Opacities multiply from parent to child: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(hand.opacity, 0.25);
  // Displays are held until the next key, not blended, so halfway it is still 0 and not 2.
  EXPECT_EQ(hand.display, 0);
}

TEST(Skeleton, RefusesBrokenFiles) {
  const std::string bone = R"([{"name": "a"}])";
  const auto withTrack = [](const std::string& track) {
    return R"({"m": {"duration": 1, "tracks": )" + track + "}}";
  };
  // In order: a bone that is its own parent, a repeated name, a huge coordinate, a picture without
  // a rect, a loop of no length, an unknown bone, an unknown property, keys out of time order and
  // an unknown easing.
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"name": "a", "parent": "a"}])", "{}"},
      {R"([{"name": "a"}, {"name": "a"}])", "{}"},
      {R"([{"name": "a", "x": 1e30}])", "{}"},
      {R"([{"name": "a", "displays": [{"image": "a.png"}]}])", "{}"},
      {bone, R"({"m": {"duration": 0, "loop": true}})"},
      {bone, withTrack(R"({"b": {}})")},
      {bone, withTrack(R"({"a": {"colour": []}})")},
      {bone, withTrack(R"({"a": {"x": [[1, 0], [0, 0]]}})")},
      {bone, withTrack(R"({"a": {"x": [[0, 0, "wobble"]]}})")},
  };
  for (const auto& [bones, movements] : cases) {
    EXPECT_FALSE(read(bones, movements)) << bones << movements;
  }
  EXPECT_FALSE(readSkeleton(*Json::parse("[]")));
}

}  // namespace
}  // namespace vaxo
