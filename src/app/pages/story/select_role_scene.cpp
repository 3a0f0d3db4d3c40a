/*
 * Lets the player choose a look and a name, and has the server check the name before moving on to
 * the pet. The layout starts hidden behind a talk, and wakeUp() reveals it. next_() tests the name
 * locally, then sends it; onChecked() stores the name and look in new_role() and opens the pet
 * scene. checking_ allows one request at a time.
 */
#include "app/config/config.h"
#include "app/new_role.h"
#include "app/pages/story/creation_scene.h"
#include "app/pages/story/role_names.h"
#include "app/routes.h"
#include "app/ui/figures.h"
#include "engine/core/clock.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

constexpr auto kNameTaken = "此角色名不能使用,请重新输入";

constexpr double kSecondsPerWelcomeLine = 1.4;
const NoticeLine MSGARR_NEWUSER[] = {
    {"欢迎来到Vaxo的世界!", NoticeColor::YELLOW},
    {"七座岛屿正等着你去探索", NoticeColor::GREEN},
    {"选好模样,起个响亮的名字吧!", NoticeColor::YELLOW},
};

/// The lines go on in the next scene, if the player is quick.
void showWelcomeLines() {
  double delay = 0;
  for (const NoticeLine& line : MSGARR_NEWUSER) {
    // The delay grows before it is used, so the lines come at 1.4, 2.8 and 4.2 seconds. The timers
    // belong to app and not to the scene, which lets them outlast it.
    app->after(delay += kSecondsPerWelcomeLine, [line] { app->showArrNotic({line}); });
  }
}

/// The new role's look and name.
class SelectRoleScene : public CreationScene {
 public:
  SelectRoleScene() : CreationScene("SelectRoleScene", "select_role_scene") {
    app->playBgMusic("map_wasteland.png");
    dream_.setPosition(size().center());

    offerChoices("BTN_Select_Player_0", [this](int look) { select(look); });
    onClick(layout_.control("BTN_ToAfter_Player"), [this] { select(look_ + 1); });
    onClick(layout_.control("BTN_ToBefore_Player"), [this] { select(look_ - 1); });
    onClick(layout_.control("Btn_RandomPlayName"), [this] { name_.setText(randomNames_.next()); });
    onClick(layout_.control("Btn_NextStep"), [this] { next_(); });
    // Gives look_ a figure and a marked button from the start, so pressing on without choosing is
    // valid.
    select(0);
  }

  void onEnter() override {
    layout_.setVisible(false);
    name_.setTouchEnabled(false);
    talk(
        "start_creatPlayer", [this] { name_.setTouchEnabled(true); }, [this] { wakeUp(); });
  }

 private:
  void wakeUp() {
    layout_.setVisible(true);
    dream_.setVisible(false);
    showWelcomeLines();
  }

  void select(int look) {
    // Adding the count first matters because % keeps the sign in C++: with four looks, stepping
    // back from 0 gives (-1 + 4) % 4 = 3, and stepping on from 3 gives 0.
    look_ = (look + kChoiceCount) % kChoiceCount;
    markChoice(look_);
    figureBox_.removeAllChildren();
    fitFigure(figureBox_.addChild(posingRoleFigure(kFirstRoleLook + look_)), figureBox_.size());
  }

  void next_() {
    if (checking_) return;
    const std::string name = name_.text();
    if (name == lastChecked_) return app->showNotic(kNameTaken, APP_NOTIC_YELLO);
    if (const auto refusal = refusalOf(name))
      return app->showNotic(refusal->notice, refusal->level);

    lastChecked_ = name;
    // Set before the request goes out, so that onChecked() is sure to be what clears it, however
    // soon the answer comes.
    checking_ = true;
    app->server.requestAPI({{"name", name}}, "chkname",
                           whileAlive([this](const Result<Json>& answer) { onChecked(answer); }));
  }

  void onChecked(const Result<Json>& answer) {
    checking_ = false;
    if (!answer) return app->showNotic(answer.error());
    if ((*answer)["result"].text() != "true") return app->showNotic(kNameTaken, APP_NOTIC_YELLO);

    // The field may have been edited since, and only the checked name is known to be free.
    new_role().name = *lastChecked_;
    // Unlike the name, the look is read at this moment, so a change made while the request was
    // running counts.
    new_role().rolemodel = std::to_string(kFirstRoleLook + look_);
    enterSelectPetScene();
  }

  /// Where the kings talk to the player before the choices appear.
  Sprite& dream_ = add<Sprite>(ROOT_DIRECTORY + "story/dream.png");
  Node& figureBox_ = layout_.control("Panel_Animation_Player");
  EditBox& name_ = layout_.control<EditBox>("PlayerName");
  RandomNames randomNames_{Clock::current().now()};
  int look_ = 0;
  // Empty until the first request, so it equals no text, not even an empty one. onChecked() may
  // dereference it because next_() sets it before asking.
  std::optional<std::string> lastChecked_;
  bool checking_ = false;
};

}  // namespace

void routes::enterSelectRoleScene() { app->enterScene(std::make_unique<SelectRoleScene>()); }

}  // namespace vaxo
