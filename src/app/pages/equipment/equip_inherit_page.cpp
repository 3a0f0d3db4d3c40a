// Handing a piece's strengthening, or its god attributes, on to another piece of the same slot.

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/exchange_equipment_page.h"
#include "app/pages/equipment/piece_texts.h"
#include "app/pages/equipment/piece_views.h"
#include "app/pages/equipment/upgrade_dialog.h"
#include "app/pages/equipment/upgrade_texts.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kOrangeQuality = 4;

/// All in which the two kinds of inheritance differ.
struct InheritKind {
  // Passed on to the server request and the question, and decides whether the strength line or the
  // god attributes are shown.
  bool god;
  const char* tip;
  const char* noTarget;
  const char* help;
  // Applied to the possible targets, not to the source.
  bool (*qualifies)(const Equipment& piece);
};

constexpr InheritKind kStrengthening{
    .god = false,
    .tip = "提示:强化属性只能继承给未强化的装备",
    .noTarget = "你还没有未强化的装备用来继承",
    .help = "equipinherit",
    .qualifies = [](const Equipment& piece) { return piece.strengthlevel == 0; },
};

constexpr InheritKind kGodAttributes{
    .god = true,
    .tip = "提示:神器属性只能继承给橙色装备",
    .noTarget = "你还没有橙色装备用来继承",
    .help = "equipgodlevelup",
    .qualifies = [](const Equipment& piece) { return piece.quality == kOrangeQuality; },
};

/// What the server asked for moving the source's present levels to one target.
struct InheritPreview {
  Guid target;
  int strengthlevel = 0;
  int glevel = 0;
  std::int64_t money = 0;

  // A preview for target A at strength 5 no longer fits once the source reaches 6, its god level
  // changes or target B is chosen.
  bool describes(const Equipment& source, const Guid& chosen) const {
    return target == chosen && strengthlevel == source.strengthlevel && glevel == source.glevel;
  }
};

// The player picks a target from a filtered list, and each pick requests a preview of the cost.
// The answer is kept in `preview_` with the target and levels that it was asked for, and the
// inherit button goes on to the question only while those still match. `send` then makes the real
// request and closes the dialog on success. The two kinds of inheritance share all of this;
// `kind_` supplies the differences.
class EquipInherit final : public PieceUpgradeDialog {
 public:
  EquipInherit(routes::PieceUpgrade piece, bool god)
      : PieceUpgradeDialog("equip_inherit_page", 255, piece),
        kind_(god ? kGodAttributes : kStrengthening),
        worn_(piece.worn) {
    helpButton(PAGE_INFO(kind_.help));
    onClick(control("Btn_Inherit"), [this] { inheritClicked(); });
    onClick(targetButton_, [this] { chooseTarget(); });
    onClick(control("Btn_Buy_Coin"), [this] { goToShop(); });
    control<Label>("Tip_Line").setText(kind_.tip);
    cost_.setText("0");
    // Puts the target side into its empty state, the same one that returns when a chosen target is
    // lost.
    showTarget(nullptr);
  }

 private:
  void onModelChanged(const Equipment& source) override {
    coinHeld_.setText(fmt::format("现有：{}", app->player->scoin));
    showHead(source);
    strengthLine_.setVisible(!kind_.god);
    strengthLine_.setText(fmt::format("强化：＋{}", source.strengthlevel));
    // For strengthening the list is left empty, which blanks both god lines below.
    const std::vector<std::string> god =
        kind_.god ? source.getGodAttList() : std::vector<std::string>();
    // A piece may have no god attributes, one or more, so the size is checked before each access.
    showText(godLine1_, god.size() > 0 ? god[0] : "");
    showText(godLine2_, god.size() > 1 ? god[1] : "");
    // A target that the role has lost meanwhile can't receive anything.
    if (!target_.empty() && !app->player->equips.contains(target_)) {
      // With `target_` empty, a tap on the inherit button asks for a choice, and a preview still
      // under way is dropped when its answer arrives.
      target_.clear();
      showTarget(nullptr);
    }
  }

  void chooseTarget() {
    const Equipment* source = piece();
    if (!source) return;
    // Looks among pieces of the source's own slot.
    auto offered =
        app->player->sortInEquipments(&Equipment::position, source->position, source->id);
    // Filtered before the emptiness check, so the notice also appears when the slot has other
    // pieces but none that qualifies.
    std::erase_if(offered, [this](const Equipment* other) { return !kind_.qualifies(*other); });
    if (offered.empty()) return app->showNotic(kind_.noTarget);

    // Strongest first by the sum of both values: 900 + 50 stands before 940 + 0.
    std::ranges::sort(offered, std::greater<>(), [](const Equipment* other) {
      return other->combateffectiveness + other->addedeffectiveness;
    });
    openPiecePicker({.items = offered,
                     .current = source,
                     .listener = whileAlive(
                         [this](const Guid& guid, bool worn) { updateBtnImage(guid, worn); }),
                     .isInherit = true});
  }

  void updateBtnImage(const Guid& guid, bool worn) {
    // Looked up again by GUID, since the piece may have gone while the picker was open. In that
    // case the earlier choice stays.
    const Equipment* target = app->player->equips.find(guid);
    if (guid.empty() || !target || isClosed()) return;
    target_ = guid;
    // Once a worn piece has been involved this stays true, even if an unworn one is picked later.
    // The price of that is a full refresh in `send` where a patch would have done.
    worn_ = worn_ || worn;
    showTarget(target);
    previewCost();
  }

  // Null means no target: the frame, picture, level and name all go back to their placeholders.
  void showTarget(const Equipment* target) {
    targetFrame_.show(target, false);
    if (target) targetButton_.setAllImages(target->getImage());
    if (!target) targetButton_.setAllImages("VAXO_ALL/UI_RE/equipment/inherit_target.png");
    targetLevel_.setText(target ? fmt::format("{}级", target->level) : "放入");
    showText(targetName_, target ? strengthenedName(*target) : "");
  }

  void previewCost() {
    const Equipment* source = piece();
    // As only one preview runs at a time, a pick made during it sends nothing here; the handler
    // below notices the difference and asks again.
    if (!source || target_.empty() || previewing_) return;
    previewing_ = true;
    // Records what the request is about, so that the answer can be compared with the state at its
    // arrival.
    const InheritPreview asked{
        .target = target_, .strengthlevel = source->strengthlevel, .glevel = source->glevel};
    const auto answered = whileAlive([this, asked](const Result<Json>& answer) {
      // Cleared first, or the repeated `previewCost` below would be turned away by its own check.
      previewing_ = false;
      if (isClosed()) return;
      // Another target was picked, or the source changed, while this was previewed.
      const Equipment* source = piece();
      // The target is compared on its own because the source may be gone, and then there are no
      // levels to compare. If the target has been cleared, `previewCost` returns without a request
      // and the answer is simply dropped.
      if (asked.target != target_ || (source && !asked.describes(*source, target_))) {
        return previewCost();
      }
      showPreview(asked, answer);
    });
    // The fourth argument is true for a preview and false in `send`, where the levels are really
    // moved.
    app->player->getEquipInherit(pieceGuid(), target_, kind_.god, true, answered);
  }

  // `asked` comes by value, is completed with the cost and becomes the new `preview_`. After an
  // error the old preview stays, and `describes` decides whether it still fits.
  void showPreview(InheritPreview asked, const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    // A preview that names no cost is a preview all the same: its cost shows as -1, and the server
    // decides what the inheritance takes.
    asked.money = (*answer)["money"].integer().value_or(-1);
    cost_.setText(std::to_string(asked.money));
    preview_ = asked;
  }

  // The checks run from the source to the target to the preview. A missing or outdated preview
  // only starts a new request, so the player taps again once the cost is shown.
  void inheritClicked() {
    const Equipment* source = piece();
    const Equipment* target = app->player->equips.find(target_);
    if (!source) return;
    if (target_.empty() || !target) return app->showNotic("请先选择你所要继承的装备");
    // A confirmation quotes only the price of moving these levels to this piece.
    if (!preview_ || !preview_->describes(*source, target_)) return previewCost();
    _inherit(*source, *target);
  }

  // Needs `preview_` to hold a value, which `inheritClicked` has checked just before.
  void _inherit(const Equipment& source, const Equipment& target) {
    const std::string question =
        inheritQuestion(kind_.god, preview_->money, source, target, app->player->scoin);
    confirm(*this, question, [this] { send(); });
  }

  void send() {
    // A success is patched, announced and shown in the detail dialog even once this has closed.
    const auto closeDialog = whileAlive([this] { close(); });
    // `worn_` and the player model are copied into the callback, because it is bound to the game
    // logic and may run after this dialog and its members are gone.
    const auto inherited = [closeDialog, sender = app->player, worn = worn_,
                            refreshDetail = detailRefresher()](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      // The local patch covers the coins alone. When a worn piece is involved or the model has
      // been replaced, the role is fetched from the server instead.
      if (worn || sender != app->player) {
        app->game_logic->refreshRoleData();
      } else {
        // A missing cost counts as 0 and a negative one is clamped to 0, so the coins never rise
        // here.
        sender->scoin -= std::max<std::int64_t>(0, (*answer)["money"].integer().value_or(0));
      }
      app->showNotic("继承成功", APP_NOTIC_YELLO);
      refreshDetail();
      closeDialog();
    };
    app->player->getEquipInherit(pieceGuid(), target_, kind_.god, false,
                                 app->game_logic->whileAlive(inherited));
  }

  // Refers to one of the two constants above, which outlive the page.
  const InheritKind& kind_;
  /// Set when the source or the chosen target is worn; nothing clears it.
  bool worn_;
  Guid target_;
  // Empty until the first answer without an error; it may then describe an earlier choice, so
  // check it with `describes` before use.
  std::optional<InheritPreview> preview_;
  bool previewing_ = false;

  Label& cost_ = control<Label>("Coin_Cost");
  Label& coinHeld_ = control<Label>("Coin_Held");
  Label& strengthLine_ = control<Label>("Strength_Line");
  Label& godLine1_ = control<Label>("God_Line_1");
  Label& godLine2_ = control<Label>("God_Line_2");
  Button& targetButton_ = control<Button>("Btn_Target");
  PieceFrame targetFrame_{control<Sprite>("Target_Frame"), control<Sprite>("Target_Badge")};
  Label& targetLevel_ = control<Label>("Target_Level_zebtxwd");
  Label& targetName_ = control<Label>("Target_Name");
};

}  // namespace

void routes::openEquipInherit(const PieceUpgrade& piece, bool god) {
  // Opens nothing when the source is no longer among the role's equipment.
  if (!app->player->equips.contains(piece.guid)) return;
  showNewPage<EquipInherit>(piece, god);
}

}  // namespace vaxo
