/*
 * Carries out scene changes, steps the animated nodes, moves the focus and turns the scene into a
 * draw list. A retired node is ended at once but parked in `removed_`, so code of its own that is
 * still running keeps its memory until `freeRemovedNodes`. Animated nodes and the focus are held
 * weakly, because callbacks may remove them.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/diagnostics.h"

namespace vaxo {
namespace {

constexpr double kFadeSeconds = 0.3;

}  // namespace

Scene::Scene(std::string name) : Node(canvasSize()) { setName(std::move(name)); }

// `canvas_` is declared before `scene_`, so it is already set when the Scene constructor asks for
// the canvas size.
Stage::Stage(Size canvas) : canvas_(canvas), scene_(std::make_unique<Scene>("")) {}

Stage::~Stage() { clear(); }

void Stage::clear() {
  replaceScene(std::make_unique<Scene>(""));
  freeRemovedNodes();
}

void Stage::replaceScene(std::unique_ptr<Scene> scene, Transition transition) {
  if (transition == Transition::kFade) {
    fadingOut_ = renderScene();
    // With nothing to fade out, as at the start, only the second half is played.
    fadeStart_ = Scheduler::current().time() - (fadingOut_.empty() ? kFadeSeconds / 2 : 0);
  }
  // The old scene's nodes hear of the lost touch and focus while it is still the running one.
  // `onEnter` comes last, when `scene()` already gives the new scene.
  touches_.cancel();
  setFocus(nullptr);
  runGuarded([this] { scene_->onExit(); });
  retire(std::exchange(scene_, std::move(scene)));
  invalidate();
  scene_->onEnter();
}

void Stage::touchDown(Vec2 point) {
  if (focus_ && !focus_->worldRect().contains(point)) setFocus(nullptr);
  touches_.begin(*scene_, point);
}

TextTarget* Stage::focus() const { return focus_ && focus_->isShown() ? focus_.get() : nullptr; }

void Stage::setFocus(TextTarget* target) {
  if (focus_.get() == target) return;
  // The focus moves before either node is told, so a callback that asks for it gets the new one.
  const auto former = std::exchange(focus_, target ? Weak(*target) : Weak<TextTarget>());
  if (former) former->onFocusChanged(false);
  if (focus_) focus_->onFocusChanged(true);
}

void Stage::retire(std::unique_ptr<Node> node) {
  node->end();
  removed_.push_back(std::move(node));
}

void Stage::freeRemovedNodes() {
  // A destructor may remove further nodes.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Stage::keepAnimating(Node& node) {
  if (!std::exchange(node.listedAsAnimated_, true)) animated_.emplace_back(node);
}

void Stage::animate() {
  const double now = Scheduler::current().time();
  // The list is swapped out because a step may list further nodes, which then wait for the next
  // call. A node's flag stays set during its own step, so it can't be listed twice, and the step
  // may end the node, hence the second check.
  for (const auto& node : std::exchange(animated_, {})) {
    if (!node) continue;
    const bool goesOn = node->animate(now);
    if (!node) continue;
    node->listedAsAnimated_ = false;
    if (goesOn) keepAnimating(*node);
  }

  if (!fadeStart_) return;
  invalidate();
  if (now - *fadeStart_ >= kFadeSeconds) {
    fadeStart_.reset();
    fadingOut_.clear();
  }
}

Stage::Motion Stage::motion() const {
  const auto isSeen = [](const Weak<Node>& node) { return node && node->isShown(); };
  if (fadeStart_ || std::ranges::any_of(animated_, isSeen)) return Motion::kSeen;
  return animated_.empty() ? Motion::kNone : Motion::kUnseen;
}

DrawList Stage::renderScene() const {
  DrawList list;
  // A frame is mostly as long as the last one.
  list.reserve(drawnLast_);
  runGuarded([&] { scene_->render(Painter(list, Rect::of(canvas_))); });
  drawnLast_ = list.size();
  return list;
}

DrawList Stage::render() {
  changed_ = false;
  if (!fadeStart_) return renderScene();

  const double progress = std::min(1.0, (Scheduler::current().time() - *fadeStart_) / kFadeSeconds);
  DrawList list = progress < 0.5 ? fadingOut_ : renderScene();
  // The cover is darkest halfway, where the pictures change: progress 0.25 gives 127 over the old
  // picture, 0.5 gives 255, and 0.75 gives 127 over the new one.
  const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
  Painter(list, Rect::of(canvas_)).fill(Rect::of(canvas_), kBlack.withAlpha(darkness));
  return list;
}

}  // namespace vaxo
