// The forge: the one piece that the server offers for smelt points, refreshed by hand or
// automatically until it scores high enough. It ends the smelting tutorial.

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/forge_auto_refresh.h"
#include "app/pages/equipment/piece_views.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

// The two prices serve the checks on the balance, and this one the purchase record too; the
// questions in refreshFEquipment() spell the amounts out, so both places must change together.
constexpr std::int64_t kDiamondPrice = 20;
constexpr std::int64_t kStonePrice = 2000;
/// From this VIP level on, diamond refreshes are not counted out to the player.
constexpr int kUncountedVip = 6;
constexpr int kFullLuck = 100;

// Indexed by quality, from 0 for white to 5 for red.
constexpr std::array kQualityColors{NoticeColor::WHITE,  NoticeColor::GREEN,  NoticeColor::BLUE,
                                    NoticeColor::PURPLE, NoticeColor::ORANGE, NoticeColor::RED};

// A quality outside the table takes the nearest end: -1 is shown white and 9 red.
NoticeColor colorOf(const Equipment& piece) {
  return kQualityColors.at(std::clamp<int>(piece.quality, 0, kQualityColors.size() - 1));
}

// Cuts the fraction off rather than rounding, so 1234.9 becomes "1234", in line with how the
// automatic refresh compares scores.
std::string wholeNumber(double value) {
  return fmt::format("{}", static_cast<std::int64_t>(value));
}

/// What a paid refresh brought.
std::vector<NoticeLine> refreshLines(const ForgeRefresh& refresh) {
  const Equipment& offer = refresh.offer;
  // The gain comes from the refresh, but the total is read from the player, so the lines are built
  // after the role has been fetched again.
  return {{"恭喜你刷新成功"},
          {fmt::format("{} [{}]", offer.glevel > 0 ? "神器" : "装备", offer.name), colorOf(offer)},
          {fmt::format("神器幸运值 +{} ({}/{})", refresh.LUKR, app->player->gequipluk, kFullLuck)}};
}

// The page holds one offer at a time. Whatever brings a new one, be it the first request, a paid
// refresh, the automatic dialog or the request after a forge, passes it through offered(), which
// stores it and redraws. Balances come from the player on each redraw, and isConn keeps the page
// open while a forge is being settled.
class ForgePage : public CCSNode {
 public:
  explicit ForgePage(Callback updateCb) : CCSNode("fore_page", kDimmed), updateCb_(updateCb) {
    onClick(control("Btn_Back"), [this] { close(); });
    onClick(control("Btn_Q"), [] { routes::showMessage(PAGE_INFO("forgepage")); });
    onClick(control("Btn_DiamondRefresh"), [this] { refreshFEquipment(true); });
    onClick(stoneRefresh_, [this] { refreshFEquipment(false); });
    onClick(forgeButton_, [this] { tapForge(); });
    onClick(modeButton_, [this] { switchMode(); });
    onClick(control("Btn_AutoRefresh"), [this] { startAutoRefresh(); });
    modeButton_.setTitle("自动刷新");
    // updateUI_() shows these controls but never hides them, so they have to start hidden.
    showOffer(false);
    // A fight's re-fetch changes the balances that the refreshes and the forge test.
    app->game_logic->dataChanged.connect(*this, [this] { updateUI_(); });
  }

  void updateUI_() override {
    control<Label>("Smelt_Value").setText(fmt::format("{}", app->player->smelt));
    control<Label>("Diamond_Value").setText(fmt::format("{}", app->player->dcoin));
    for (const char* coins : {"Normal_Coins", "Auto_Coins"}) {
      control<Label>(coins).setText(fmt::format("{}", app->player->scoin));
    }
    // The balances above are shown even without an offer; everything below needs one.
    if (!equipment) return;
    showOffer(true);
    const Equipment& piece = *equipment;
    sheet_.show(piece, piece.glevel > 0);
    control<Label>("Piece_Slot").setText(fmt::format("位置: {}", EQUIPPOS(piece.position)));
    control<Label>("Piece_Base_Score")
        .setText("装备基础评分: " + wholeNumber(piece.combateffectiveness));
    control<Label>("Piece_Added_Score")
        .setText("装备额外评分: " + wholeNumber(piece.addedeffectiveness));
    // An offer without a cost leaves the label blank, and tapForge() then refuses to forge it.
    control<Label>("Forge_Cost").setText(piece.cost ? fmt::format("{}", *piece.cost) : "");
  }

  void close() override {
    // A forge is followed by a role fetch and a request for the next offer, so the page stays
    // until that chain has got that far or has failed.
    if (!isConn) CCSNode::close();
  }

 protected:
  void onShown() override {
    reqForgeEquipment();
    guideTo(GuideKind::kSmelt, stoneRefresh_.worldRect());
  }

 private:
  /// Nothing of a piece shows until the first offer has come.
  void showOffer(bool shown) {
    for (const char* name : {"Piece_Frame", "Piece_Icon", "Piece_Name", "Piece_Slot",
                             "Piece_Base_Score", "Piece_Added_Score"}) {
      control(name).setVisible(shown);
    }
  }

  // Replaces the piece as a whole, so its score, cost and name belong to the same offer.
  void offered(Equipment offer) {
    equipment = std::move(offer);
    updateUI_();
  }

  void reqForgeEquipment() {
    const Weak<ForgePage> page(*this);
    app->player->getCurFEquip(app->game_logic->whileAlive([page](Result<Equipment> offer) {
      ForgePage* open = page.get();
      if (!offer) {
        app->showNotic(offer.error());
        if (open) {
          // close() does nothing while isConn is set, so the flag must be cleared first. It can be
          // set here because forgeEquipment() asks for the next offer before it clears the flag.
          open->isConn = false;
          open->close();
        }
        return;
      }
      if (open && !open->isClosed()) open->offered(std::move(*offer));
    }));
  }

  void switchMode() {
    Node& normal = control("Normal_Panel");
    // The visibility of the normal panel is the only record of the mode. The button is titled with
    // the mode that the next tap leads to, not the current one.
    const bool toAuto = normal.visible();
    normal.setVisible(!toAuto);
    control("Auto_Panel").setVisible(toAuto);
    modeButton_.setTitle(toAuto ? "普通刷新" : "自动刷新");
  }

  // `high` selects the diamond refresh, which is also limited by the remaining count in drfmark;
  // the stone refresh depends on the coins alone.
  void refreshFEquipment(bool high) {
    const Player& player = *app->player;
    std::string question;
    if (high) {
      if (player.drfmark <= 0 || player.dcoin < kDiamondPrice) return;
      question = "你确定使用 20 钻石来进行刷新吗?";
      // A VIP 5 player reads how many refreshes are left today, a VIP 6 player does not, though
      // the count is tested for both.
      if (player.vip < kUncountedVip) question += fmt::format("(今日还剩{}次)", player.drfmark);
    } else {
      if (player.scoin < kStonePrice) return app->showNotic("当前石币不足以本次消耗");
      question = "你确定使用 2000 石币来进行刷新吗?";
    }
    // Nothing is sent until the player confirms; the tutorial points at the box first and at the
    // forge button after that.
    const MsgBox& box = confirmPayment(*this, question, [this, high] {
      refreshE_(high);
      guideTo(GuideKind::kSmelt, forgeButton_.worldRect(), "forge_doForgeEquipment");
    });
    guideTo(GuideKind::kSmelt, box.getRect());
  }

  // Unlike a forge, this does not set isConn, so the page may be closed before the answer. For
  // that reason the callback holds a weak page and its own copy of updateCb_ instead of `this`.
  void refreshE_(bool high) {
    const Weak<ForgePage> page(*this);
    // The dialog may close while the refresh is under way; the opener hears of it all the same.
    const auto refreshed = [page, high, updated = updateCb_](Result<ForgeRefresh> refresh) {
      if (!refresh) return app->showNotic(refresh.error());
      if (high) {
        AnalyseModule::onPurchase("kForge_Diamond_Refresh", 1, kDiamondPrice);
      } else {
        AnalyseModule::onUse("kForge_Stone_Refresh");
      }
      // The server holds the new offer whatever the re-fetch brings, so it shows at once.
      if (ForgePage* open = page.get(); open && !open->isClosed()) open->offered(refresh->offer);
      // The refresh is copied into the callback because the fetch ends after this function has
      // returned. The gains are told and the opener is informed even if the fetch fails.
      app->game_logic->refreshRoleData([updated, refresh = *refresh](const Result<>& fetched) {
        if (!fetched) app->showNotic(fetched.error());
        app->showArrNotic(refreshLines(refresh));
        if (updated) updated();
      });
    };
    app->player->refreshForgeEquipment(high, app->game_logic->whileAlive(refreshed));
  }

  void tapForge() {
    const std::optional<std::int64_t> cost = equipment ? equipment->cost : std::nullopt;
    // No offer, an offer without a cost and too little smelt all end here, and the tutorial ends
    // with them so that the player is not left stuck in it.
    if (!cost || app->player->smelt < *cost) {
      app->showNotic("熔炼经验不足!");
      return guideTo(GuideKind::kSmelt, std::nullopt, "forge_End");
    }
    const auto question =
        fmt::format("你确定要消耗 {} 熔炼值来锻造吗?\n可获得 [{}]", *cost, equipment->name);
    const MsgBox& box = confirm(*this, question, [this] {
      forgeEquipment();
      guideTo(GuideKind::kSmelt, std::nullopt, "forge_End");
    });
    guideTo(GuideKind::kSmelt, box.getRect());
  }

  void forgeEquipment() {
    // The flag stops a second forge from being sent before the first is settled.
    if (isConn || !equipment) return;
    isConn = true;
    const Weak<ForgePage> page(*this);
    // Name and colour are copied now, since the offer may have been replaced by the time the
    // answer comes.
    const std::string name = equipment->name;
    const NoticeColor color = colorOf(*equipment);
    app->player->forgeCurEquip(app->game_logic->whileAlive([page, name, color](Result<> forged) {
      if (!forged) {
        // With the flag cleared the player can try again or leave.
        if (ForgePage* open = page.get()) open->isConn = false;
        return app->showNotic(forged.error());
      }
      app->showArrNotic({{fmt::format("恭喜你获得了[ {} ]", name), color}});
      app->game_logic->refreshRoleData([page](const Result<>& fetched) {
        ForgePage* open = page.get();
        // The forge is done whatever the re-fetch brings, so the next offer is asked for anyway.
        if (!fetched) app->showNotic(fetched.error());
        if (!open) return;
        // The opener is told only when the role is current, as opposed to refreshE_(), which tells
        // it in either case.
        if (fetched && open->updateCb_) open->updateCb_();
        open->reqForgeEquipment();
        open->isConn = false;
      });
    }));
  }

  void startAutoRefresh() {
    const std::string typed = input_.text();
    if (typed.empty()) return app->showNotic("请先输入你需要装备的最低评分");
    const std::optional<std::int64_t> score = parseScore(typed);
    // An empty field has been dealt with above, so a missing score here means a character that is
    // not a digit; the field is emptied for a new try.
    if (!score) {
      app->showNotic("只能输入数字");
      return input_.setText("");
    }
    // The field is locked while the dialog runs and unlocked when it hands back its result.
    input_.setTouchEnabled(false);
    openForgeAutoRefresh(*score, whileAlive([this](std::optional<Equipment> last) {
      input_.setTouchEnabled(true);
      // If no offer came, the piece already on the page stays.
      if (last) offered(std::move(*last));
    }));
  }

  std::optional<Equipment> equipment;
  Callback updateCb_;
  // Set from sending a forge until the role fetch after it has ended, or until the forge fails.
  bool isConn = false;

  PieceSheet sheet_{*this};
  Button& stoneRefresh_ = control<Button>("Btn_StoneRefresh");
  Button& forgeButton_ = control<Button>("Btn_Forge");
  Button& modeButton_ = control<Button>("Btn_Mode");
  EditBox& input_ = control<EditBox>("Input_Score");
};

}  // namespace

void routes::openForge(Callback updated) { showNewPage<ForgePage>(std::move(updated)); }

}  // namespace vaxo
