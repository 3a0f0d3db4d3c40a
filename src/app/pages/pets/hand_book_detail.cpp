// One pet of the handbook: what it is, where it is caught, what it can learn, and the way to its
// map.

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/config/pictures.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/hand_book_rules.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/figures.h"
#include "engine/core/random.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kStars = 5;
/// This pet's figure is drawn low in its box, so it is lifted to be seen whole.
constexpr int kLowFigurePet = 20226;
constexpr float kLowFigureLift = 80;
constexpr float kFigureScale = 0.8f;

// Table text marks a line break with `#`, so "a#b" shows on two lines.
std::string lineBreaks(std::string text) {
  std::ranges::replace(text, '#', '\n');
  return text;
}

// The constructor wires what stays fixed for the dialog, while `updateUI_` fills in what comes
// from the tables and can run again. `skills_` is empty until the first `updateUI_`.
class HandBookDetail : public CCSNode {
 public:
  // An id without a row is replaced by the fallback pet, so that later lookups of `QZID` can be
  // dereferenced unchecked. This relies on the table holding the fallback pet.
  HandBookDetail(int qzid, bool got, bool hideMapButton)
      : CCSNode("pet_handbook_detail"),
        QZID(app->qz.getPetInfo(qzid) ? qzid : item::kFallbackPet),
        isGot(got) {
    closeButton_ = &control("Btn_Back");
    onClick(*closeButton_, [this] { close(); });
    closeButton_->setZOrder(1);
    mapButton_.setVisible(!hideMapButton);
    onClick(mapButton_, [this] { goToMap(); });
    if (!got) {
      control<Sprite>("Image_Got").setImage(ROOT_DIRECTORY + "Pet_HandBookPage_Nogetpet.png");
    }
    // Control names count from 1 and `skills_` from 0, so `Btn_Skill1` explains `skills_[0]`.
    for (std::size_t k = 0; k < kHandBookSkills; ++k) {
      // Skill buttons are silent.
      control(fmt::format("Btn_Skill{}", k + 1)).onTap([this, k] { explainSkill(k); });
    }
    animationPanel_.setTouchEnabled(true);
    animationPanel_.onTap([this] { touchFigure(); });
    setUpPieces();
    // Needs the final visibility of both footer buttons, so it comes after `setUpPieces` and after
    // the map button has been shown or hidden.
    centreLoneButton();
  }

  void updateUI_() override {
    const PetRow& pet = *app->qz.getPetInfo(QZID);
    const auto elements = leadingElements(pet);
    for (std::size_t k = 0; k < elements.size(); ++k) {
      control<Sprite>(fmt::format("Image_Element{}", k + 1)).setImage(SNPICON(elements[k].first));
      control<Label>(fmt::format("Label_Element{}", k + 1))
          .setText(std::to_string(elements[k].second));
    }
    showFigure();
    control<Label>("Label_Name").setText(pet.NAME);
    control<Label>("Label_Intro").setText(lineBreaks(pet.INTRO));
    control<Label>("Label_Map").setText(catchMapName(pet.PETMAP));
    // With a `PETSTAR` of 3, images 1 to 3 get pets_016.png and images 4 and 5 get pets_015.png.
    for (int star = 1; star <= kStars; ++star) {
      control<Sprite>(fmt::format("Image_Star{}", star))
          .setImage(ROOT_DIRECTORY + (star <= pet.PETSTAR ? "pets_016.png" : "pets_015.png"));
    }
    control<Sprite>("Image_Type").setImage(PETTYPEICON(std::to_string(pet.PETTYPE)));

    // Kept for `explainSkill`, which is told only a button's index, so list and buttons must share
    // one order. A pet with fewer than five skills leaves the remaining buttons as they were.
    skills_ = handBookSkills(pet);
    for (std::size_t k = 0; k < skills_.size(); ++k) {
      if (const SkillRow* skill = app->qz.getSkillInfoByQZ(skills_[k].QZID)) {
        control<Button>(fmt::format("Btn_Skill{}", k + 1)).setAllImages(skillIcon(*skill));
      }
    }
  }

 private:
  static std::string skillIcon(const SkillRow& skill) {
    return skill.ICONIMAGE.empty() ? ROOT_DIRECTORY + "ICON_NoSkill.png" : skill.ICONIMAGE;
  }

  void showFigure() {
    // The old figure goes first, or a second update would leave two in the panel.
    if (figure_) figure_->removeFromParent();
    auto figure = petFigure(QZID);
    centreFigure(*figure, animationPanel_.size(), kFigureScale);
    // The lift is added to the position that centring gave, so it has to follow `centreFigure`.
    if (QZID == kLowFigurePet) figure->setPosition(figure->position() + Vec2{0, kLowFigureLift});
    figure_ = &animationPanel_.addChild(std::move(figure));
  }

  void touchFigure() {
    if (!figure_) return;
    Random::current().between(0, 1) == 0 ? figure_->doAttack() : figure_->doHurt();
  }

  void explainSkill(std::size_t k) {
    // Buttons past the pet's last skill still receive taps, which end here.
    if (k >= skills_.size()) return;
    const SkillRow* skill = app->qz.getSkillInfoByQZ(skills_[k].QZID);
    if (!skill) return;
    routes::openItemIntro({.name = skill->NAME,
                           .image = skillIcon(*skill),
                           .intro = skillRequirement(skills_[k].growth)});
  }

  void goToMap() {
    const int map = app->qz.getPetInfo(QZID)->PETMAP;
    if (map == 0) return app->showNotic("该宠物不出现在任意一张地图", APP_NOTIC_LIGHTGREY);
    if (map == app->player->map) return app->showNotic("你已经在这张地图里", APP_NOTIC_LIGHTGREY);
    // Read before the request, since the answer's handler reads the same getter for the map of
    // arrival.
    const std::string left = app->player->getCurMapName();
    // Bound to this dialog, so the outcome isn't announced once the dialog is gone. The world map
    // page binds its handler to `game_logic` instead.
    app->player->changeMapNetwork(
        map, whileAlive([left](const Result<int>& moved) {
          if (!moved) return app->showNotic(moved.error());
          app->showArrNotic(
              {{fmt::format("你离开了[{}]", left), NoticeColor::WHITE},
               {fmt::format("到达了[{}]", app->player->getCurMapName()), NoticeColor::YELLOW},
               {"重新计算捕猎时间", NoticeColor::BLUE}});
        }));
  }

  /// A pet that pieces make up can be traded for here.
  void setUpPieces() {
    const auto& rows = app->qz.petPieceTable();
    // Looks for the trade that yields this pet; the piece it takes is what the exchange page is
    // opened with. Without such a row the button is hidden.
    const auto row = std::ranges::find(rows, QZID, &PetPieceRow::outqzid);
    Node& button = control("Btn_Pieces");
    button.setVisible(row != rows.end());
    if (row != rows.end())
      onClick(button, [piece = row->inqzid] { routes::openItemExchange(piece); });
  }

  /// The footer's two buttons share its middle; one alone stands in it.
  void centreLoneButton() {
    Node& pieces = control("Btn_Pieces");
    // With both shown or both hidden there is nothing to centre.
    if (pieces.visible() == mapButton_.visible()) return;
    Node& lone = pieces.visible() ? pieces : static_cast<Node&>(mapButton_);
    // Buttons at x 200 and 440 put the lone one at 320. It is worked out from their original
    // places, so a second run after the move would shift the button again.
    const float middle = (pieces.position().x + mapButton_.position().x) / 2;
    lone.setPosition({middle, lone.position().y});
  }

  const int QZID;
  const bool isGot;
  std::vector<LearnableSkill> skills_;
  Node* closeButton_ = nullptr;
  // These lookups run after the `CCSNode` base is built and before the constructor's body, which
  // already uses both references.
  Button& mapButton_ = control<Button>("Btn_ChangeBattleMap");
  Node& animationPanel_ = control("Panel_Animation");
  CusArmature* figure_ = nullptr;
};

}  // namespace

void routes::openHandBookDetail(int qzid, bool got, bool hideMapButton) {
  showNewPage<HandBookDetail>(qzid, got, hideMapButton);
}

}  // namespace vaxo
