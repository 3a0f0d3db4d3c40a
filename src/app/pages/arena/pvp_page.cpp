/*
 * Runs the arena tab: it draws the player's rank, rewards, protection and pets, and offers up to
 * three rivals as cards. The rivals live in data, which is empty until the first redraw asks for
 * them; later redraws reuse the list, and a paid refresh replaces it. A tap on a card passes its
 * index to challenge, which has the rival checked by a request before it queues the fight and
 * moves to the battle page. When that fight is reported through rivalFought, the rival leaves the
 * list.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/role_hints.h"
#include "app/my_app.h"
#include "app/pages/arena/arena_display.h"
#include "app/pages/arena/arena_rules.h"
#include "app/pages/arena/pvp_pet_change_page.h"
#include "app/pages/arena/pvp_target_cell.h"
#include "app/progress_marks.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr int kRefreshPrice = 2000;
// The position counts: the rival at index i of the list is drawn in box i, and a tap on that box
// challenges the same index.
constexpr std::array kRivalBoxes{"Player_Rank1_30", "Player_Rank31_50", "Player_Rank51_200"};

constexpr auto kRules =
    "竞技场规则：\n      玩家等级到达10级即可参加竞技场挑战，"
    "挑战其他玩家胜利后可获得失败方石币总额的10%的石币作为奖励。"
    "每天晚上21点结算排名，玩家获得相应排名奖励（含声望、钻石）。";

/// The arena: the role's standing and team, and three rivals to challenge.
class PvPPage final : public TabPage {
 public:
  PvPPage() : TabPage("pvp_page") {
    showPortrait(controlIn<Sprite>(standing_, "Player_ICON"), app->player->getRoleIconImage());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      // The handler keeps the index and not a rival, because the list behind the cards changes
      // during the page's life.
      cells_[i] = &control(kRivalBoxes[i]).add<PvPTargetCell>([this, i] { challenge(i); });
    }

    onClick(petButton_, openPvPPetChange);
    onClick(control("Btn_Refresh_PVP"), [this] { offerNewRivals(); });
    onClick(control("Btn_Refresh_Protect_time"), [this] { offerProtection(); });
    onClick(control("Btn_Popularity_Store"), routes::openHonorShop);
    onClick(control("Btn_PVP_Intro"), [] { showMessage(kRules); });
    app->battle->rivalFought.connect(*this, [this](const Guid& rival) { setInvalidId(rival); });
  }

  void ShowPage(bool /*data*/) override {
    updateUI(false);
    // A guide that is already running is not interrupted.
    if (!app->guidType && getIsBeginPKTeach(*app->player)) {
      startGuide(GuideKind::kArena, petButton_.worldRect(), "start_pvpPage");
    }
  }

  void updateUI(bool /*afterFight*/) override {
    const Player& player = *app->player;
    // Stores the new rank and compares the old one in a single step. The first call finds no old
    // rank and so draws; a second call with the same rank, say 57 after 57, skips the reward
    // lookup and the labels.
    if (std::exchange(rank, player.rank) != player.rank) showRank(player.rank);
    controlIn<Label>(standing_, "Player_Name").setText(player.name);
    showLevel(controlIn<Label>(standing_, "Player_Level_zebtxwd"), player.level,
              player.reincarnation);
    showVipBadge(controlIn<Sprite>(standing_, "Self_VIP_Level"), player.vip);
    refreshProtectTime_();
    refreshPet_(player);
    control("Reminder").setVisible(getPVP_PetInfo(player));

    // A list that fights have emptied still counts as present, so it shows no cards and starts no
    // new free search.
    if (data) return showRivals();
    refreshTargets(false);
  }

 private:
  void showRank(std::int64_t own) {
    controlIn<Label>(standing_, "PVP_Rank").setText(std::to_string(own));
    // The rank has 64 bits and is limited to what a 32-bit number can hold before the lookup:
    // 3000000000 becomes 2147483647, and a negative rank becomes 0.
    const auto* reward = app->qz.getRewardInfo(std::clamp<std::int64_t>(own, 0, INT32_MAX));
    // Without a reward row the three labels keep their earlier text.
    if (!reward) return;
    control<Label>("Popularity").setText(std::to_string(reward->pop));
    control<Label>("Money").setText(std::to_string(reward->scoin));
    control<Label>("Diamond").setText(std::to_string(reward->dcoin));
  }

  void refreshProtectTime_() {
    const auto left = protectionLeft(app->player->guardtime, Clock::current().now());
    // The flag and the label come from the same result, so offerProtection refuses a purchase for
    // as long as the last redraw showed time left.
    isProtect = left.has_value();
    control<Label>("PVPProtect_time").setText(left.value_or("--"));
  }

  void refreshPet_(const Player& player) {
    const auto showIcon = [&](std::string_view name, PetSlot slot) {
      auto& icon = controlIn<Sprite>(team_, name);
      const Pet* pet = player.petIn(slot);
      icon.setVisible(pet != nullptr);
      if (pet) showPetIcon(icon, app->qz.getImageByQZ(pet->QZID));
    };
    showIcon("Pet_ICON_01", PetSlot::kArena1);
    showIcon("Pet_ICON_02", PetSlot::kArena2);
    showIcon("Pet_ICON_03", PetSlot::kRiding);
    control("Pet_WeakState_01").setVisible(isWeak(player.petIn(PetSlot::kArena1)));
    control("Pet_WeakState_02").setVisible(isWeak(player.petIn(PetSlot::kArena2)));
  }

  void refreshTargets(bool refresh) {
    // The cards stay hidden while the request runs. If it fails, data is left as it was, and the
    // next redraw shows an earlier list again.
    for (PvPTargetCell* cell : cells_) cell->setVisible(false);
    const auto onAnswer = [this](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      data = readList(*answer, readTarget);
      showRivals();
    };
    app->player->getPvPTargets(refresh, whileAlive(onAnswer));
  }

  void showRivals() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      // Needs data to be set, which both callers see to. With two rivals left the third card is
      // hidden, and its index is never read.
      cells_[i]->setVisible(i < data->size());
      if (i < data->size()) cells_[i]->setData((*data)[i]);
    }
  }

  /// The cards follow at the next redraw.
  void setInvalidId(const Guid& roleId) {
    if (!data) return;
    // Searches by id, since positions move: once the first rival is erased, the second one takes
    // index 0. An id that isn't in the list changes nothing, as erasing at the end would be
    // undefined.
    const auto fought = std::ranges::find(*data, roleId, &PvPTarget::id);
    if (fought != data->end()) data->erase(fought);
  }

  void offerNewRivals() {
    // With 1999 the player is turned away before any question; 2000 is enough. The refresh is
    // requested only after the payment has been confirmed.
    if (app->player->scoin < kRefreshPrice) return app->showNotic("当前石币不足以消耗");
    confirmPayment(*this, "你确定花费 石币 x2000 刷新所有对手吗?", [this] {
      AnalyseModule::onUse("kPvP_refresh");
      refreshTargets(true);
    });
  }

  void offerProtection() {
    const Player& player = *app->player;
    // Running protection is tested first, so a protected player is told so and isn't sent to the
    // payment box over a used-up purchase count.
    if (isProtect) return app->showNotic("你还在保护时间内", APP_NOTIC_YELLO);
    if (player.dgtmark <= 0) return messagebox_Pay("竞技场保护次数");
    if (player.dcoin < kProtectionPrice) return;
    confirmPayment(*this, protectionQuestion(player), [this] { buyProtection(); });
  }

  void buyProtection() {
    app->player->buyGuardTime(whileAlive([this](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      app->showArrNotic({{"你已获得两小时竞技场保护!!!", NoticeColor::YELLOW}});
      AnalyseModule::onPurchase("kPvP_Protect", 1, kProtectionPrice);
      // Only the protection part is redrawn, which also brings isProtect up to date. The rivals
      // and the rest of the page stay as they are.
      refreshProtectTime_();
    }));
  }

  void challenge(std::size_t index) {
    // The order matters: setNextFight is reached only with a valid index, and a false result from
    // it ends the challenge before any request is sent.
    if (!data || index >= data->size() || !app->battle->setNextFight()) return;
    // The id is copied because the list can lose entries or be replaced before the answer arrives,
    // and the index would then point at another rival.
    const Guid rival = (*data)[index].id;
    const auto onAnswer = [rival](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      // A successful request isn't yet a permission: any result but "y" means that the rival can't
      // be fought now.
      if ((*answer)["result"].text() != "y") {
        return app->showNotic("此玩家已被其他玩家挑战,请选择其他玩家");
      }
      // The fight is queued before the page changes, so that it is already waiting when the battle
      // page opens.
      app->battle->queueFight(FightType::PK, rival);
      app->game_logic->ShowPage(TabId::battle_page);
    };
    app->player->chkTarget(rival, whileAlive(onAnswer));
  }

  // The rivals' cards repeat several names of these two panels.
  Node& standing_ = control("Panel_Standing");
  Node& team_ = control("Panel_Player_Info_Bar");
  Node& petButton_ = control("Btn_ChangePet");
  // Filled in the constructor, one card for each box, and not changed afterwards.
  std::array<PvPTargetCell*, kRivalBoxes.size()> cells_{};

  /// The rivals not fought yet; nothing until the session's free search has been answered.
  std::optional<std::vector<PvPTarget>> data;
  /// The rank that was drawn last.
  std::optional<std::int64_t> rank;
  bool isProtect = false;
};

}  // namespace

std::unique_ptr<TabPage> routes::makePvPPage() { return std::make_unique<PvPPage>(); }

}  // namespace vaxo
