/*
 * Tells the opening story: a loading bar runs first, then eight clips play one after another, and
 * the role selection follows. The constructor loads the clips and starts the loader's timer; the
 * last tick starts the first movement, and from then on the end of each movement starts the next.
 * A skip button that appears after a while leads to the same role selection at once.
 */
#include <deque>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/ui/ccs_con_node.h"
#include "app/ui/figures.h"
#include "engine/animation/armature_library.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

constexpr int kLoaderZOrder = 10;
constexpr int kClipZOrder = 20;
constexpr int kSkipZOrder = 300;

constexpr int kClipCount = 8;
// At 0.02 seconds a tick the bar takes about 2 seconds. It measures these ticks, not loading, for
// the clips are loaded in the constructor.
constexpr int kLoaderTicks = 100;
constexpr double kLoaderTickSeconds = 0.02;
constexpr double kSecondsBeforeSkip = 6;
constexpr Vec2 kAnimationOffset{0, 100};

/// Clips and their movements share these names. The first clip begins with movement 0.
std::string opening(int number) { return fmt::format("Opening_{:02}", number); }

/// The story that a newcomer is told before making a role.
class NewUserAnimationScene : public Scene {
 public:
  NewUserAnimationScene() : Scene("NewUserAnimationScene") {
    app->SHOWSTORY = true;
    addLoader();
    addSkipButton();
    // Added in the order they play, as the front of clips_ is always the one on show.
    for (int number = 1; number <= kClipCount; ++number) addClip(opening(number));
    loaderTimer_ = every(kLoaderTickSeconds, [this] { onLoaderTick(); });
  }

 private:
  void addLoader() {
    loader_.centreOnScreen();
    bar_.setPercent(0);
    title_.setText("");
    animation_.setPosition(size().center() + kAnimationOffset);
    animation_.play("Animation1");
  }

  void addSkipButton() {
    auto& skip = add<Button>(ROOT_DIRECTORY + "ICON_QuickSkip.png");
    skip.setName("Btn_SkipStory");
    skip.setZOrder(kSkipZOrder);
    skip.setAnchor(anchor::kTopLeft);
    skip.setPosition({0, size().height});
    // Hidden until its delay is over, which counts from the scene's construction and so includes
    // the time of the loading bar.
    skip.setVisible(false);
    skip.onTap(routes::enterSelectRoleScene);
    after(kSecondsBeforeSkip, [&skip] { skip.setVisible(true); });
  }

  void addClip(const std::string& name) {
    ArmatureLibrary::current().loadOnce("animation/other/Opening/", name);
    auto& clip = addChild(std::make_unique<Armature>(name), kClipZOrder);
    clip.setName(name);
    clip.setPosition(size().center());
    clip.setVisible(false);
    // The clips share one handler; only the front one is ever played, so the handler needn't know
    // which ended.
    clip.onMovementComplete([this](const std::string&) { onMovementComplete(); });
    clips_.push_back(&clip);
  }

  void onLoaderTick() {
    // Only the first tick pauses the music; the story's own starts when the bar is done.
    if (ticks_++ == 0) Audio::current().pauseMusic();
    // The count has already gone up, so the bar shows 1 to 99 and the hundredth tick starts the
    // story.
    if (ticks_ < kLoaderTicks) {
      bar_.setPercent(ticks_);
      return title_.setText(fmt::format("载入动画中({}%)", ticks_));
    }

    // Cancelled first, or further ticks would start the movement again.
    loaderTimer_.cancel();
    loader_.setVisible(false);
    animation_.removeFromParent();
    app->playBgMusic("opening_music", true);
    playMovement();
  }

  void playMovement() {
    clips_.front()->setVisible(true);
    clips_.front()->play(opening(movement_));
  }

  void onMovementComplete() {
    // The first clip plays two movements, the others one. After movement 0 the count becomes 1 and
    // the same clip goes on with Opening_01; after that it is removed and clip 2 plays Opening_02.
    // Movement 8 ends the last clip and empties the queue.
    if (movement_++ > 0) {
      // Taken out of the scene before its pointer is dropped from the queue, since the pointer is
      // what reaches it.
      clips_.front()->removeFromParent();
      clips_.pop_front();
    }
    clips_.empty() ? routes::enterSelectRoleScene() : playMovement();
  }

  // These initialisers run in the order of declaration, before the constructor's body: loader_
  // must come before the two controls found in it.
  CCSConNode& loader_ = addChild(std::make_unique<CCSConNode>("loading_bar"), kLoaderZOrder);
  LoadingBar& bar_ = loader_.control<LoadingBar>("ProgressBar_Loading");
  Label& title_ = loader_.control<Label>("Loading_tx_01");
  Armature& animation_ = addChild(effectArmature("Loading_Animation"), kLoaderZOrder);
  Timer loaderTimer_;
  int ticks_ = 0;

  /// Those that have not ended, the one on show first.
  std::deque<Armature*> clips_;
  int movement_ = 0;
};

}  // namespace

void routes::enterOpeningStory() { app->enterScene(std::make_unique<NewUserAnimationScene>()); }

}  // namespace vaxo
