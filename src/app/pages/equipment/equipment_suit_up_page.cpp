// Turning a piece of level 140 or more into a holy piece, and a holy piece into an elf-king piece.

#include <array>
#include <string>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/server_connect.h"
#include "app/my_app.h"
#include "app/pages/equipment/piece_texts.h"
#include "app/pages/equipment/upgrade_dialog.h"
#include "app/pages/equipment/upgrade_texts.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// Used only when less is held than needed; holding exactly enough is green.
constexpr Color kShort{255, 0, 0};
constexpr Color kEnough{0, 255, 0};
/// How far the introduction moves down for each material cell that the final stage hides.
constexpr float kShiftPerCell = 30;

/// One material's icon, name and count, as "12/40".
class MaterialCell {
 public:
  // Layout names count from 1. The cell keeps references into the layout, so it must not outlive
  // it.
  MaterialCell(const CCSConNode& layout, int index)
      : cell_(layout.control(fmt::format("Material_{}", index))),
        icon_(layout.control<Sprite>(fmt::format("Material_{}_Icon", index))),
        name_(layout.control<Label>(fmt::format("Material_{}_Name", index))),
        count_(layout.control<Label>(fmt::format("Material_{}_Count", index))) {}

  void show(int qzid, std::int64_t held, int needed) {
    cell_.setVisible(true);
    icon_.setImage(app->qz.getImageByQZ(qzid));
    name_.setText(app->qz.getNameByQZ(qzid));
    count_.setText(fmt::format("{}/{}", held, needed));
    count_.setColor(held < needed ? kShort : kEnough);
  }

  void hide() { cell_.setVisible(false); }

 private:
  Node& cell_;
  Sprite& icon_;
  Label& name_;
  Label& count_;
};

// Shows a piece's suit stage and what its next upgrade costs. A tap runs upgrade, which checks the
// model again and asks the player, then send, which posts the request and has the role fetched.
// The redraw follows that fetch.
class EquipmentSuitUpPage final : public PieceUpgradeDialog {
 public:
  explicit EquipmentSuitUpPage(routes::PieceUpgrade piece)
      : PieceUpgradeDialog("EquipSuitUp_page", kDimmed, std::move(piece)) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      // The button's index selects the upgrade, so buttons_ and kSuitUpgrades must keep the same
      // order and length.
      onClick(*buttons_[i], [this, i] { upgrade(kSuitUpgrades[i]); });
    }
  }

 private:
  void onModelChanged(const Equipment& piece) override {
    showHead(piece);
    slot_.setText(std::string(EQUIPPOS(piece.position)));
    intro_.setText(std::string(suitIntro(piece.suit)));

    const SuitStage stage = suitStage(piece.suit);
    // One number serves all four materials: each is needed in this same amount.
    const int needed = suitMaterialCount(stage);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const int material = item::kSuitMaterials[i];
      if (stage == SuitStage::kFinal) {
        cells_[i].hide();
      } else {
        cells_[i].show(material, app->player->getProertyNumByQZID(material), needed);
      }
    }
    // With four cells hidden the panel moves down by 4 x 30 = 120; in other stages it returns to
    // its place.
    const float shift = stage == SuitStage::kFinal ? kShiftPerCell * cells_.size() : 0;
    // Starts from the place saved at construction and not from the current one, or every redraw in
    // the final stage would push the panel further down.
    suitPanel_.setPosition(panelPlace_ - Vec2{0, shift});

    // The first button serves every stage but kKing, where the other two replace it. In the final
    // stage it stays as a plain confirm button, and upgrade then just closes the dialog.
    buttons_[0]->setVisible(stage != SuitStage::kKing);
    buttons_[0]->setTitle(stage == SuitStage::kNormal ? "神圣套装升级" : "确定");
    buttons_[1]->setVisible(stage == SuitStage::kKing);
    buttons_[2]->setVisible(stage == SuitStage::kKing);
  }

  // Tests everything against the model at the tap, as it may have changed since the last redraw. A
  // piece that is gone does nothing; one below kSuitLevel or in the final stage closes the dialog.
  void upgrade(const SuitUpgrade& kind) {
    const Equipment* current = piece();
    if (!current) return;
    const SuitStage stage = suitStage(current->suit);
    if (current->level < kSuitLevel || stage == SuitStage::kFinal) return close();

    const int needed = suitMaterialCount(stage);
    std::string materials;
    for (const int material : item::kSuitMaterials) {
      const std::string name = app->qz.getNameByQZ(material);
      // The first material that falls short ends the attempt with a notice naming it, before any
      // question is asked.
      if (app->player->getProertyNumByQZID(material) < needed) {
        return app->showNotic(fmt::format("{}不足", name));
      }
      // Builds the list for the question, such as "【A x40】【B x40】" for a need of 40.
      materials += fmt::format("【{} x{}】", name, needed);
    }
    confirm(*this, suitQuestion(materials, current->name, kind.suitName),
            [this, uptype = std::string(kind.uptype)] { send(uptype); });
  }

  void send(const std::string& uptype) {
    // The outcome is told and the role fetched even once this dialog has closed; only the redraw
    // belongs to it.
    const auto redraw = whileAlive([this] { updateUI_(); });
    // detailRefresher is called now, while the dialog surely exists. The reply captures its result
    // and redraw but never this, because it may arrive after the dialog has closed.
    const auto answered = [redraw, refreshDetail = detailRefresher()](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      // A text says why it failed, and any record, even one without fields, is a success; a bare
      // number or a null tells of nothing done.
      if (const auto reason = answer->isText() ? answer->text() : std::nullopt) {
        app->showArrNotic({{*reason, NoticeColor::RED}});
      } else if (answer->isObject()) {
        app->showArrNotic({{"套装升级成功", NoticeColor::YELLOW}});
      } else {
        app->showNotic(kRequestFailed);
      }
      // A refused upgrade has the role fetched too. Both refreshes wait for the fetch, since the
      // dialog draws from the model, and they run whether or not it succeeded.
      app->game_logic->refreshRoleData([redraw, refreshDetail](const Result<>&) {
        redraw();
        refreshDetail();
      });
    };
    app->player->upEquipSuit(pieceGuid(), uptype, app->game_logic->whileAlive(answered));
  }

  Label& slot_ = control<Label>("Piece_Slot");
  Label& intro_ = control<Label>("Suit_Intro");
  Node& suitPanel_ = control("Suit_Panel");
  // Must stay declared after suitPanel_, from which it is initialised.
  const Vec2 panelPlace_ = suitPanel_.position();
  std::array<MaterialCell, 4> cells_{MaterialCell(*this, 1), MaterialCell(*this, 2),
                                     MaterialCell(*this, 3), MaterialCell(*this, 4)};
  /// In the order of `kSuitUpgrades`.
  std::array<Button*, 3> buttons_{&control<Button>("Btn_Suit_Normal"),
                                  &control<Button>("Btn_Suit_Dark"),
                                  &control<Button>("Btn_Suit_Bright")};
};

}  // namespace

void routes::openEquipSuitUp(const PieceUpgrade& piece) {
  // A piece that the role no longer has opens nothing.
  if (!app->player->equips.contains(piece.guid)) return;
  showNewPage<EquipmentSuitUpPage>(piece);
}

}  // namespace vaxo
