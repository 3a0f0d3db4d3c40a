#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/my_app.h"
#include "engine/scene/node.h"

namespace vaxo {

class FingerSprite;
class RunningLight;
class TalkingPage;

/// The height at which the dialogue box stands, unless a step needs that room.
inline constexpr float kDialogueY = 150;

/// Starts a tutorial at its first step. Targets are on the screen: see `Node::worldRect`.
void startGuide(GuideKind kind, std::optional<Rect> target, std::string_view step = {},
                float dialogueY = kDialogueY);
/// While that tutorial runs, plays the step's dialogue and then points at the target. Without a
/// target the tutorial ends there.
void guideTo(GuideKind kind, std::optional<Rect> target, std::string_view step = {},
             float dialogueY = kDialogueY);
/// While that tutorial runs, ends it as finished.
void endGuide(GuideKind kind);

/// The tutorial overlay. It darkens the screen but for one rectangle, and lets only taps inside
/// that reach the page beneath. Hidden, it takes no touches. Most pages need only `guideTo`.
class GuideMask : public Node {
 public:
  /// The overlay on the running scene, which is made if there is none; only then do the callbacks
  /// count. `overSelfCb` runs when the tutorial ends. `darkCb` runs at most once: when the story
  /// of role creation reveals its scene, at a skip, or at a step without dialogue.
  static GuideMask& getInstance(Callback overSelfCb = {}, Callback darkCb = {});
  /// The overlay if there is one, else null.
  static GuideMask* existing();

  /// Ends the running tutorial and stores it as finished.
  static void overSelf();
  /// Drops the running tutorial without callbacks, storing nothing.
  static void releaseSelf();

  /// See `guideTo`.
  GuideMask& setRect(std::optional<Rect> target, std::string_view step = {},
                     float dialogueY = kDialogueY);

  /// Whether a touch at this point belongs to the page beneath.
  bool letsThrough(Vec2 point) const { return canTouch && rect_ && rect_->contains(point); }

 protected:
  bool hitTest(Vec2 point) const override { return !letsThrough(point); }

 private:
  GuideMask(Callback overSelfCb, Callback darkCb);

  static GuideMask& showInSence(std::unique_ptr<GuideMask> mask);
  void highlightTarget();
  void setRect_(Rect rect, bool withFinger);
  void runDarkCallback();
  void dismiss();

  Callback overSelfCb_;
  Callback darkCb_;
  std::optional<Rect> rect_;
  bool canTouch = false;

  std::array<Node*, 4> shades_{};
  RunningLight& light_;
  TalkingPage& dialogue_;
  FingerSprite& finger_;
};

}  // namespace vaxo
