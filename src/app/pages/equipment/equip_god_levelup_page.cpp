// Raising a piece's god level, one level at a time up to the highest.

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/server_connect.h"
#include "app/my_app.h"
#include "app/pages/equipment/piece_views.h"
#include "app/pages/equipment/upgrade_dialog.h"
#include "app/pages/equipment/upgrade_texts.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

constexpr int kHighestGodLevel = 10;

/// What the server asked for raising the piece from one god level to the next.
struct GodPreview {
  // The level the piece had when the preview was requested. `_lvUp` compares it with the present
  // level to tell whether the price still applies.
  int glevel = 0;
  // Taken from the server's answer, not worked out as `glevel` + 1.
  int nextLevel = 0;
  std::int64_t money = 0;
  std::int64_t stone = 0;
};

// Each redraw requests a preview of the next level, and the answer fills `preview_` and the
// right-hand texts. A tap on the upgrade button quotes that preview if it still fits the piece,
// and otherwise fetches a new one. After the confirmation `send` makes the real request, patches
// the coins and stones, and redraws, which starts the next preview.
class EquipGodLevelUp final : public PieceUpgradeDialog {
 public:
  explicit EquipGodLevelUp(routes::PieceUpgrade piece)
      : PieceUpgradeDialog("equip_god_levelup_page", 255, std::move(piece)) {
    helpButton(PAGE_INFO("equipgodlevelup"));
    onClick(control("Btn_LevelUp"), [this] { _lvUp(); });
    onClick(control("Btn_Buy_Coin"), [this] { goToShop(); });
    onClick(control("Btn_Buy_Stone"), [this] { goToShop(); });
    coinCost_.setText("0");
    stoneCost_.setText("0");
  }

  void updateUI_() override {
    PieceUpgradeDialog::updateUI_();
    const Equipment* current = piece();
    // The piece can have left the bag while the dialog is open, so `piece` is checked for null on
    // each use.
    if (isClosed() || !current) return;
    // There is no further level to ask about, so the preview request is skipped and the result
    // side says so.
    if (current->glevel >= kHighestGodLevel) {
      app->showNotic("神器等级已满级!!!");
      showLines(afterLines_, {});
      afterTitle_.setText("神器满级还咋升");
      return;
    }
    askPreview();
  }

 private:
  // Shows what the model itself knows: holdings, head and present attributes. Costs and results
  // come from the preview.
  void onModelChanged(const Equipment& piece) override {
    const Player& player = *app->player;
    stoneHeld_.setText(fmt::format("现有：{}", player.getProertyNumByQZID(item::kGodStone)));
    coinHeld_.setText(fmt::format("现有：{}", player.scoin));
    showHead(piece);
    currentTitle_.setText(fmt::format("{}级 神器属性", piece.glevel));
    showLines(currentLines_, piece.getGodAttList());
  }

  void askPreview() {
    const Equipment* current = piece();
    // One preview runs at a time. A call made meanwhile is dropped, and the handler below catches
    // up by comparing levels when the answer arrives.
    if (!current || previewing_) return;
    previewing_ = true;
    const auto answered = whileAlive([this, asked = current->glevel](const Result<Json>& answer) {
      // Must be cleared before anything else: the repeated `askPreview` below would return at
      // once, and no later preview could start.
      previewing_ = false;
      if (isClosed()) return;
      // The piece changed while this was previewed.
      const Equipment* now = piece();
      // If the piece was at level 3 when asked and is at 4 now, the answer describes a step
      // already taken, so it is discarded and a new preview is requested.
      if (now && now->glevel != asked && now->glevel < kHighestGodLevel) return askPreview();
      showPreview(asked, answer);
    });
    // The fourth argument is true for a preview and false in `send`, where the level is really
    // raised.
    app->player->getEquipStr(pieceGuid(), {}, true, true, Protection::kNone, answered);
  }

  void showPreview(int asked, const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    const Json& equip = (*answer)["equip"];
    const auto money = (*answer)["money"].integer();
    const auto stone = (*answer)["stone"].integer();
    const auto next = equip["glevel"].toInt();
    // The presence checks come first, so `std::min` reads only values that exist. On a missing or
    // negative figure the earlier `preview_` and texts stay as they were.
    if (!money || !stone || !next || std::min(*money, *stone) < 0) {
      return app->showNotic(kRequestFailed);
    }
    preview_ = GodPreview{.glevel = asked, .nextLevel = *next, .money = *money, .stone = *stone};
    coinCost_.setText(std::to_string(*money));
    stoneCost_.setText(std::to_string(*stone));
    afterTitle_.setText(fmt::format("{}级 神器属性", *next));
    showLines(afterLines_, previewGodLines(equip));
  }

  // A tap leads to the question only with a fitting preview. Without one it merely requests a
  // preview, and the player has to tap again to be asked.
  void _lvUp() {
    const Equipment* current = piece();
    if (!current) return;
    if (current->glevel >= kHighestGodLevel) return app->showNotic("神器已经满级,不能再升级了噢");
    // A confirmation quotes only the price of the level that the piece has now.
    if (!preview_ || preview_->glevel != current->glevel) return askPreview();

    // Copied, because a new answer can replace `preview_` while the question is open. The check
    // after the confirmation must use the price that was quoted.
    const GodPreview preview = *preview_;
    const Player& player = *app->player;
    const std::string question =
        godLevelQuestion(preview.money, preview.stone, current->name, preview.nextLevel,
                         player.scoin, player.getProertyNumByQZID(item::kGodStone));
    confirm(*this, question, [this, preview] {
      // The holdings are read afresh, as they may have changed while the question was open. Coins
      // are checked first, so a player short of both is sent to the shop for coins.
      if (app->player->scoin < preview.money) return offerShop("［石币］");
      if (app->player->getProertyNumByQZID(item::kGodStone) < preview.stone) {
        return offerShop("［神器灵石］");
      }
      send();
    });
  }

  void send() {
    // A level paid for is announced, patched and shown in the detail dialog even once this dialog
    // has closed; only the redraw belongs to it.
    const auto redraw = whileAlive([this] { updateUI_(); });
    // `sender` keeps hold of the model that made the request, so the cost is taken from that one
    // even if `app->player` has been replaced by the time the answer comes.
    const auto raised = [redraw, sender = app->player,
                         refreshDetail = detailRefresher()](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      const int level = (*answer)["equip"]["glevel"].toInt().value_or(0);
      app->showArrNotic({{fmt::format("恭喜你,神器升级为{}级!", level), NoticeColor::YELLOW}});
      const auto spent = [&](const char* key) {
        // Clamped at zero, so that a negative amount in the answer can't add to the holdings when
        // it is subtracted.
        return std::max<std::int64_t>(0, amountOf((*answer)[key]));
      };
      sender->scoin -= spent("money");
      sender->addProertyNum(item::kGodStone, -spent("stone"));
      refetchUnlessCounted(sender, item::kGodLevelTask);
      // Comes after the patches, so that the held amounts are drawn with the cost already taken
      // off.
      redraw();
      refreshDetail();
    };
    app->player->getEquipStr(pieceGuid(), {}, true, false, Protection::kNone,
                             app->game_logic->whileAlive(raised));
  }

  // Empty until the first valid answer. It is not cleared after an upgrade; the level comparison
  // in `_lvUp` rules it out instead.
  std::optional<GodPreview> preview_;
  bool previewing_ = false;

  Label& coinCost_ = control<Label>("Coin_Cost");
  Label& coinHeld_ = control<Label>("Coin_Held");
  Label& stoneCost_ = control<Label>("Stone_Cost");
  Label& stoneHeld_ = control<Label>("Stone_Held");
  Label& currentTitle_ = control<Label>("Current_Title");
  Label& afterTitle_ = control<Label>("After_Title");
  std::array<Label*, 2> currentLines_{&control<Label>("Current_God_1"),
                                      &control<Label>("Current_God_2")};
  std::array<Label*, 2> afterLines_{&control<Label>("After_God_1"), &control<Label>("After_God_2")};
};

}  // namespace

void routes::openEquipGodLevelup(const PieceUpgrade& piece) {
  // A GUID that is no longer among the role's equipment opens nothing.
  if (!app->player->equips.contains(piece.guid)) return;
  showNewPage<EquipGodLevelUp>(piece);
}

}  // namespace vaxo
