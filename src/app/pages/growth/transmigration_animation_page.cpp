// The rebirth's cut-scenes: the start before the king's fight and, after a won fight, the fight's
// end, the button that completes the rebirth and the new life's beginning.

#include "app/pages/growth/transmigration_animation_page.h"

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/growth/rebirth_rules.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/figures.h"

namespace vaxo {
namespace {

constexpr std::string_view kAnimation = "Transmigration_Animation";
/// The box that the animation is drawn in; a taller screen shows it in the middle.
constexpr float kAnimationHeight = 960;

constexpr std::string_view kStartMovement = "Transmigration_Animation_01";
constexpr std::string_view kWinMovement = "Transmigration_Animation_02";
constexpr std::string_view kFightMovement = "Transmigration_Fright_01";

// ReinStart plays one movement and ends. Fight waits for the button after its movement, then goes
// on to the win movement by itself.
enum class AnimationType { ReinStart, ReinWin, Fight };

class TransmigrationAnimationPage : public CCSNode {
 public:
  TransmigrationAnimationPage() : CCSNode("trans_animation_page") {
    // The button appears when the fight's movement is over, and the way out stays hidden unless
    // the rebirth request fails.
    showDone(false);
    closeButton_.setVisible(false);
    closeButton("Btn_Close");
    onClick(control("Btn_Done"), [this] { finishRebirth(); });

    Node& stage = control("Panel_Animation");
    animation_ = &stage.addChild(effectArmature(kAnimation));
    animation_->setAnchor(anchor::kBottomLeft);
    // A panel 1136 high moves the animation up by 88. A panel lower than 960 gives a negative
    // offset, which cuts both ends alike.
    animation_->setPosition({0, (stage.size().height - kAnimationHeight) / 2});
    animation_->onMovementComplete(
        [this](const std::string& movement) { movementEnded(movement); });

    king_ = placeFigure("Panel_Boss", lightKingFigure(), Facing::kRight);
    role_ = placeFigure("Panel_Player", getRoleArmature(*app->player), Facing::kLeft);
  }

  void showAndPlayAnimation(AnimationType type, Callback callback) {
    // Fixed once for the page's life. The rebirth and the refresh after it may change the player's
    // count, yet the win movement has to match the fight before it: a role with 2 rebirths plays
    // the third's movements throughout.
    level_ = app->player->reincarnation + 1;
    callback_ = std::move(callback);
    switch (type) {
      case AnimationType::ReinStart:
        return play(kStartMovement);
      case AnimationType::Fight:
        // The fight plays without the two standing figures; finishRebirth() brings them back.
        showFigures(false);
        return play(kFightMovement);
      case AnimationType::ReinWin:
        return play(kWinMovement);
    }
  }

 private:
  Node* placeFigure(std::string_view panelName, std::unique_ptr<CusArmature> figure,
                    Facing facing) {
    Node& panel = control(panelName);
    fitFigure(*figure, panel.size(), facing);
    return &panel.addChild(std::move(figure));
  }

  void play(std::string_view stem) {
    // movementEnded() hides the animation after the fight, so it must be shown again for the next
    // movement.
    animation_->setVisible(true);
    animation_->play(rebirthMovement(stem, level_));
  }

  void movementEnded(const std::string& movement) {
    // Compared by stem, because the movement's name may end with the rebirth's suffix.
    const std::string_view stem = movementStem(movement);
    if (stem == kStartMovement) return finish();
    if (stem == kFightMovement) {
      animation_->setVisible(false);
      // The callback isn't run here: the rebirth still has to be asked for and its win movement
      // played.
      return showDone(true);
    }
    if (stem == kWinMovement) {
      animation_->setVisible(false);
      finish();
    }
  }

  void finish() {
    // The callback is a member, so it runs before the page closes. It may be empty.
    if (callback_) callback_();
    close();
  }

  void finishRebirth() {
    app->player->goRein(whileAlive([this](const Result<Json>& answer) {
      if (!answer) {
        // The done button stays visible as well, so the player can try again or leave.
        app->showNotic(answer.error());
        // The king stays beaten, so the rebirth tab completes it at once later on.
        closeButton_.setVisible(true);
        return;
      }
      showFigures(true);
      showDone(false);
      closeButton_.setVisible(false);
      // The movement starts at once and doesn't wait for the refresh.
      play(kWinMovement);
      // This callback captures nothing of the page, so the fetch may end after the page has
      // closed.
      app->game_logic->refreshRoleData([](const Result<>& fetched) {
        if (!fetched) app->showNotic(fetched.error());
      });
    }));
  }

  void showFigures(bool shown) {
    king_->setVisible(shown);
    role_->setVisible(shown);
  }

  void showDone(bool shown) {
    for (const std::string_view name : {"Btn_Done", "Label_Done", "Image_DoneBg"}) {
      control(name).setVisible(shown);
    }
  }

  // Set before the constructor's body runs, which already hides it.
  Node& closeButton_ = control("Btn_Close");
  Armature* animation_ = nullptr;
  // The panels own both figures; these pointers just serve to show and hide them.
  Node* king_ = nullptr;
  Node* role_ = nullptr;
  /// The rebirth to come, 1 to 5.
  int level_ = 1;
  Callback callback_;
};

void open(AnimationType type, Callback callback) {
  auto page = std::make_unique<TransmigrationAnimationPage>();
  // The movement is started before showPage() takes the page over, since `page` is empty after the
  // move.
  page->showAndPlayAnimation(type, std::move(callback));
  showPage(std::move(page));
}

}  // namespace

void playRebirthStart(Callback done) { open(AnimationType::ReinStart, std::move(done)); }

// `reborn` runs when the win movement ends, so after the server has accepted the rebirth and not
// right after the fight.
void routes::playRebirthFight(Callback reborn) { open(AnimationType::Fight, std::move(reborn)); }

}  // namespace vaxo
