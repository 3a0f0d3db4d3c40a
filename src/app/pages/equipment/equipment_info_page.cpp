/*
 * Shows one piece in detail and starts what can be done with it: wearing, taking off, selling,
 * locking and the upgrades. The page keeps the piece's guid, not a pointer, and looks it up again
 * for each refresh and each direct action, because the model can change while the page is open.
 * Data changes lead to refreshUI(), which redraws the piece or closes the page if it has gone.
 * Upgrade dialogs get callbacks through upgrade(), with which they can refresh or close this page.
 */
#include "app/pages/equipment/equipment_info_page.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/controller/locks.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/exchange_equipment_page.h"
#include "app/pages/equipment/piece_texts.h"
#include "app/pages/equipment/piece_views.h"
#include "app/routes.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kGodQuality = 5;
constexpr int kInheritDotTag = 1;

class EquipmentInfoPage : public CCSNode {
 public:
  EquipmentInfoPage(Guid guid, EquipmentInfoOptions options)
      : CCSNode("equipment_info_page", kDimmed), guid_(std::move(guid)), options_(options) {
    sheet_.appendRow(control("Row_Suit"));
    control("sell_equip").setVisible(!options.isOnPosition);
    control("take_off").setVisible(options.isOnPosition);
    if (options.isOnPosition) control<Button>("put_on").setTitle("更换");

    control("close_page").onTap([this] { close(); });
    helpButton(PAGE_INFO("equipmentinfopage"), "equip_help");
    actOnPiece("put_on", &EquipmentInfoPage::exchangeEquipment);
    actOnPiece("take_off", &EquipmentInfoPage::takeOff);
    actOnPiece("sell_equip", &EquipmentInfoPage::sellEquipment);
    actOnPiece("lock_thing", &EquipmentInfoPage::toggleLock);
    actOnPiece("suit_up", &EquipmentInfoPage::upgradeSuit);
    onClick(intensify_, [this] { routes::openEquipIntensify(upgrade()); });
    onClick(inherit_, [this] { routes::openEquipInherit(upgrade(), /*god=*/false); });
    onClick(godInherit_, [this] { routes::openEquipInherit(upgrade(), /*god=*/true); });
    onClick(godLevelUp_, [this] { routes::openEquipGodLevelup(upgrade()); });
    app->game_logic->dataChanged.connect(*this, [this] { refreshUI(); });
  }

  void updateUI_() override { refreshUI(); }

 private:
  // Wraps an action so that it receives the piece as it is at the moment of the press. Once the
  // piece has gone or the page has closed, the press does nothing.
  void actOnPiece(std::string_view button, void (EquipmentInfoPage::*action)(const Equipment&)) {
    onClick(control(button), [this, action] {
      const Equipment* piece = app->player->equips.find(guid_);
      if (piece && !isClosed()) (this->*action)(*piece);
    });
  }

  void refreshUI() {
    if (isClosed()) return;
    const Equipment* piece = app->player->equips.find(guid_);
    if (!piece) return close();
    showPiece(*piece);
    showButtons(*piece);
  }

  void showPiece(const Equipment& piece) {
    showText(slot_, std::string(EQUIPPOS(piece.position)));
    baseScore_.setText("装备基础评分:" + numberText(piece.combateffectiveness));
    addedScore_.setText("装备额外评分:" + numberText(piece.addedeffectiveness));
    showText(godLevel_, piece.glevel > 0 ? fmt::format("{}级 神装", piece.glevel) : "");
    showText(suit_, suitLine(piece));
    showText(suitEffect_, suitEffectLine(piece));
    sheet_.show(piece, piece.quality >= kGodQuality);
    lockMark_.setVisible(piece.lock);
  }

  void showButtons(const Equipment& piece) {
    lockButton_.setTitle(piece.lock ? "解锁" : "锁定");
    inherit_.setVisible(piece.strengthlevel > 0);
    godLevelUp_.setVisible(piece.glevel > 0);
    godInherit_.setVisible(piece.glevel > 0);
    // Has to follow the visibility changes above, since it lays out just the buttons that are
    // visible.
    gatherUpgradeButtons();

    const auto canInherit = [](const Equipment* other) { return other->strengthlevel == 0; };
    inheritDot_.setVisible(options_.showInheritReminder &&
                           std::ranges::any_of(othersOfSlot(piece), canInherit));
  }

  /// Keeps those on show side by side in the middle.
  void gatherUpgradeButtons() {
    std::vector buttons{&intensify_, &inherit_, &godLevelUp_, &godInherit_, &suitUp_};
    std::erase_if(buttons, [](const Node* button) { return !button->visible(); });
    // Starts half the row's length before the middle. Five buttons start 2 steps before it; two
    // start half a step before it and end half a step after. The list mustn't be empty, as size()
    // - 1 is unsigned and would wrap; nothing in this page hides intensify_ or suitUp_.
    Vec2 next = upgradesMiddle_ - upgradesStep_ * ((buttons.size() - 1) / 2.f);
    for (Node* button : buttons) button->setPosition(std::exchange(next, next + upgradesStep_));
  }

  static std::vector<const Equipment*> othersOfSlot(const Equipment& piece) {
    return app->player->sortInEquipments(&Equipment::position, piece.position, piece.id);
  }

  // For a worn piece the player picks a replacement from the others of its slot; a piece from the
  // bag is put on directly.
  void exchangeEquipment(const Equipment& piece) {
    if (options_.isOnPosition) {
      pickPieceToWear(othersOfSlot(piece), &piece);
    } else {
      app->player->changeEquipment(guid_);
    }
    close();
  }

  void takeOff(const Equipment& piece) {
    // The empty guid names no new piece, so the position has to say which slot is meant.
    app->player->changeEquipment({}, piece.position);
    close();
  }

  void sellEquipment(const Equipment& piece) {
    if (piece.lock) return app->showNotic("装备已被锁定，请解锁后出售！");

    // Holds no bare pointer to the page: closing goes through closer(), and the callback itself is
    // bound to game_logic. The role's data is therefore refreshed after a sale even if the page
    // has gone. A failed sale changes nothing here.
    const auto sold = [closeDialog = closer()](const Result<>& result) {
      if (!result) return;
      closeDialog();
      app->game_logic->refreshRoleData();
    };
    const auto question = fmt::format("你是否出售 [{}级] 的 [{}] 装备？", piece.level, piece.name);
    confirm(*this, question, [this, sold] {
      app->player->sellGures(guid_, ItemType::Equipment, app->game_logic->whileAlive(sold));
    });
  }

  // Only sends the request for the opposite state. The lock mark and the button's title follow
  // from piece.lock at the next refreshUI().
  void toggleLock(const Equipment& piece) { requestLock(guid_, !piece.lock); }

  void upgradeSuit(const Equipment& piece) {
    if (piece.level >= kSuitLevel) return routes::openEquipSuitUp(upgrade());
    showMessage(
        "140级装备方可升级为神圣套装，"
        "神圣套装尊享【御风（提升人物10%敏捷）】【鼓舞（提升人物10%伤害）】增益效果");
  }

  Callback closer() {
    return whileAlive([this] { close(); });
  }

  // Built afresh for each press, with callbacks tied to this page's lifetime because the dialog
  // that receives them may outlast it.
  routes::PieceUpgrade upgrade() {
    return {.guid = guid_,
            .worn = options_.isOnPosition,
            .refreshDetail = whileAlive([this] { refreshUI(); }),
            .closeDetail = closer()};
  }

  Guid guid_;
  EquipmentInfoOptions options_;

  PieceSheet sheet_{*this};
  Label& slot_ = control<Label>("Piece_Slot");
  Label& baseScore_ = control<Label>("Piece_Base_Score");
  Label& addedScore_ = control<Label>("Piece_Added_Score");
  Label& godLevel_ = control<Label>("Piece_God_Level");
  Label& suit_ = control<Label>("Piece_Suit");
  Label& suitEffect_ = control<Label>("Piece_Suit_Effect");
  Node& lockMark_ = control("Piece_Lock");
  Button& lockButton_ = control<Button>("lock_thing");
  Node& inheritDot_ = control(kInheritDotTag);

  // The upgrade buttons, in the layout's order.
  Node& intensify_ = control("equip_strengthen");
  Node& inherit_ = control("equip_inherit");
  Node& godLevelUp_ = control("god_strengthen");
  Node& godInherit_ = control("god_inherit");
  Node& suitUp_ = control("suit_up");
  // Both are read once, during construction, while the buttons still stand where the layout put
  // them. Reading them later would pick up positions already moved by gatherUpgradeButtons(). They
  // must stay below the button members they are computed from.
  const Vec2 upgradesMiddle_ = godLevelUp_.position();
  const Vec2 upgradesStep_ = inherit_.position() - intensify_.position();
};

}  // namespace

// The guid isn't checked here; refreshUI() closes the page when the player has no such piece.
void openEquipmentInfo(const Guid& piece, EquipmentInfoOptions options) {
  showNewPage<EquipmentInfoPage>(piece, options);
}

}  // namespace vaxo
