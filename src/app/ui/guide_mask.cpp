/*
 * Runs the tutorial overlay, of which app state holds a weak reference and the running tutorial's
 * kind. A step with dialogue first frames the dialogue band and blocks the page; highlightTarget
 * then frames the target and opens it to taps, or ends the tutorial if there is no target. Ending
 * runs the callback, stores completion and dismisses the overlay, while releaseSelf does only the
 * last. Four shades around the framed rectangle do the darkening.
 */
#include "app/ui/guide_mask.h"

#include <algorithm>
#include <utility>

#include "app/config/config.h"
#include "app/config/z_order.h"
#include "app/progress_marks.h"
#include "app/ui/finger_sprite.h"
#include "app/ui/running_light.h"
#include "app/ui/talking_page.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kShadeZOrder = 1;
constexpr int kLightZOrder = 15;
constexpr int kDialogueZOrder = 18;
constexpr int kFingerZOrder = 20;
constexpr int kSkipZOrder = 300;

constexpr Color kShade = kBlack.withAlpha(130);
constexpr float kDialogueBandHeight = 106;
/// The speaker's name and portrait rise this high over the right half of the dialogue box.
constexpr float kSpeakerHeight = 210;
/// What the bobbing finger needs above its target.
constexpr float kFingerRoom = 130;
constexpr double kRemovalDelay = 0.1;

/// The scene owns the overlay, so it can't outlast the pages that it points at.
struct CurrentMask {
  Weak<GuideMask> mask;
};

/// A control of the overlay, which gives way where it lies over the target.
template <class Control>
class AroundTarget : public Control {
 public:
  template <class Argument>
  AroundTarget(const GuideMask& mask, Argument argument)
      : Control(std::move(argument)), mask_(mask) {}

 private:
  bool hitTest(Vec2 point) const override {
    return !mask_.letsThrough(point) && Control::hitTest(point);
  }

  const GuideMask& mask_;
};

bool covers(const TalkingPage& dialogue, Vec2 point) {
  const float rise = point.y - dialogue.position().y;
  // With the box at y = 150, a point at y = 300 rises 150 above it: covered on the right half,
  // where the limit is 210, but not on the left, where it is 106.
  const bool underSpeaker = point.x > dialogue.size().width / 2;
  return rise >= 0 && rise < (underSpeaker ? kSpeakerHeight : kDialogueBandHeight);
}

// The other kinds leave no mark here.
void storeCompletion(GuideKind kind) {
  if (kind == GuideKind::kNewUser) setNewUserGuideStep(kGuideFinished);
  if (kind == GuideKind::kArena) setPKTeach();
  if (kind == GuideKind::kSmelt) setSmeltTeach();
}

}  // namespace

void startGuide(GuideKind kind, std::optional<Rect> target, std::string_view step,
                float dialogueY) {
  // The kind must be set first, because guideTo ignores a tutorial that isn't the running one.
  app->guidType = kind;
  guideTo(kind, target, step, dialogueY);
}

void guideTo(GuideKind kind, std::optional<Rect> target, std::string_view step, float dialogueY) {
  if (app->guidType == kind) GuideMask::getInstance().setRect(target, step, dialogueY);
}

void endGuide(GuideKind kind) {
  if (app->guidType == kind) GuideMask::overSelf();
}

GuideMask::GuideMask(Callback overSelfCb, Callback darkCb)
    : Node(canvasSize()),
      overSelfCb_(std::move(overSelfCb)),
      darkCb_(std::move(darkCb)),
      light_(addChild(std::make_unique<RunningLight>(), kLightZOrder)),
      dialogue_(addChild(
          std::make_unique<AroundTarget<TalkingPage>>(*this, [this] { highlightTarget(); }),
          kDialogueZOrder)),
      finger_(addChild(std::make_unique<FingerSprite>(), kFingerZOrder)) {
  setName("GuideMask");
  setTouchEnabled(true);
  for (Node*& shade : shades_)
    shade = &addChild(std::make_unique<ColorLayer>(kShade), kShadeZOrder);
  // The box waits beyond the right edge until setRect places it.
  dialogue_.setPosition({size().width, 0});
  light_.setVisible(false);
  finger_.setVisible(false);

  auto& skip = add<AroundTarget<Button>>(*this, ROOT_DIRECTORY + "ICON_QuickSkip.png");
  skip.setName("Btn_SkipGuide");
  skip.setZOrder(kSkipZOrder);
  skip.setAnchor(anchor::kTopLeft);
  skip.setPosition({0, size().height});
  skip.onTap([this] {
    // This must come before overSelf, which dismisses the overlay without running darkCb_.
    runDarkCallback();
    overSelf();
  });
}

GuideMask* GuideMask::existing() { return app->state<CurrentMask>().mask.get(); }

GuideMask& GuideMask::getInstance(Callback overSelfCb, Callback darkCb) {
  if (GuideMask* mask = existing()) return *mask;
  return showInSence(
      std::unique_ptr<GuideMask>(new GuideMask(std::move(overSelfCb), std::move(darkCb))));
}

GuideMask& GuideMask::showInSence(std::unique_ptr<GuideMask> mask) {
  // The reference is taken before the move below empties the pointer.
  app->state<CurrentMask>().mask = *mask;
  return runningScene().addChild(std::move(mask), GUID_ZORDER);
}

void GuideMask::overSelf() {
  if (GuideMask* mask = existing()) {
    // The callback is taken out before it runs, so a nested call to overSelf finds none and can't
    // run it twice.
    if (const Callback ended = std::exchange(mask->overSelfCb_, {})) ended();
  }
  if (app->guidType) storeCompletion(*app->guidType);
  releaseSelf();
}

void GuideMask::releaseSelf() {
  // The reference is cleared at once, although the node stays on the scene until its delayed
  // removal. A tutorial started in between thus gets a new overlay instead of the hidden one.
  if (const auto mask = std::exchange(app->state<CurrentMask>().mask, {})) mask->dismiss();
  app->guidType.reset();
}

void GuideMask::dismiss() {
  setVisible(false);
  dialogue_.releaseSelf();
  after(kRemovalDelay, [this] { removeFromParent(); });
}

GuideMask& GuideMask::setRect(std::optional<Rect> target, std::string_view step, float dialogueY) {
  // The target is only remembered here; while a dialogue plays, highlightTarget picks it up later.
  rect_ = target;
  dialogue_.setPosition({0, dialogueY});
  if (step.empty()) {
    highlightTarget();
  } else if (dialogue_.updateUI_(step, [this] { runDarkCallback(); })) {
    // Passing false keeps canTouch off, so even a touch inside the framed band stays with the
    // overlay.
    setRect_({0, dialogueY, dialogue_.size().width, kDialogueBandHeight}, false);
  }
  return *this;
}

void GuideMask::highlightTarget() {
  if (!rect_) return overSelf();
  // The last line stays in view, but must not hide what it asks the player to tap.
  if (covers(dialogue_, rect_->center())) {
    // For a target whose top is at 200, the box moves up to y = 330, which leaves the finger its
    // room in between.
    dialogue_.setPosition({dialogue_.position().x, rect_->top() + kFingerRoom});
  }
  setRect_(*rect_, true);
}

void GuideMask::setRect_(Rect rect, bool withFinger) {
  // letsThrough depends on this flag as well as on rect_, so taps reach the page only while the
  // finger is shown.
  canTouch = withFinger;
  light_.setVisible(true);
  light_.runAround(rect);
  finger_.setVisible(withFinger);
  finger_.pointAt(rect.center());

  const auto [width, height] = size();
  // The shades lie above, left, right and below, without overlapping. On a 1000 by 600 canvas, a
  // rectangle at (100, 200) of 300 by 50 leaves 350 above, 100 to the left, 600 to the right and
  // 200 below.
  const std::array<Rect, 4> around{{
      {0, rect.top(), width, height - rect.top()},
      {0, rect.y, rect.x, rect.height},
      {rect.right(), rect.y, width - rect.right(), rect.height},
      {0, 0, width, rect.y},
  }};
  for (std::size_t i = 0; i < around.size(); ++i) {
    shades_[i]->setPosition(around[i].origin());
    // A rectangle that reaches past the canvas would give a negative extent, which becomes 0.
    shades_[i]->setSize({std::max(around[i].width, 0.f), std::max(around[i].height, 0.f)});
  }
}

void GuideMask::runDarkCallback() {
  // Emptying the member first keeps a callback that leads back here from running again.
  if (const Callback dark = std::exchange(darkCb_, {})) dark();
}

}  // namespace vaxo
