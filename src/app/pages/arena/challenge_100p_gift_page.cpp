/*
 * Shows today's and the week's floor with the current and next reward, and claims the current one.
 * Preview and claim share one request, aboutGiftInfo100P, whose first argument tells them apart:
 * false asks, true claims. The preview is bound to the page because it fills its cells, whereas
 * the claim only raises notices and is bound to game_logic.
 */
#include "app/pages/arena/challenge_100p_gift_page.h"

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/arena/hundred_rules.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

// A reward with no template, or with a nameless one, still gets a word to show.
std::string nameOf(const RewardEntry& reward) {
  const ItemTemplate* item = app->qz.getInfoByQZ(reward.QZID);
  return item && !item->NAME.empty() ? item->NAME : "未知";
}

void showFirstReward(BagGridCell& cell, const Rewards& rewards) {
  // Visibility is set both ways, so a cell hidden by an earlier empty answer comes back when a
  // reward arrives. The return below keeps front() from being called on an empty list.
  cell.getLabelUI().setVisible(!rewards.empty());
  cell.getImageUI().setVisible(!rewards.empty());
  if (rewards.empty()) return;
  cell.getLabelUI().setText(nameOf(rewards.front()));
  cell.setCount(rewards.front().COUNT);
  cell.setNormalImage(app->qz.getImageByQZ(rewards.front().QZID));
}

void claim() {
  // A missing mark counts as 1, so the request is still sent; only a known 0 or less stops it
  // here.
  if (app->player->vengift.value_or(1) <= 0) return app->showNotic("你已经领取了今日奖励");
  const auto onAnswer = [](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    const Rewards granted = readRewards((*answer)["cur"]);
    // An answer without an error may still grant nothing, and front() below needs an entry.
    if (granted.empty()) return app->showNotic("暂无奖励");
    const auto line =
        fmt::format("恭喜你获得{}X{}", nameOf(granted.front()), granted.front().COUNT);
    app->showArrNotic({{line, NoticeColor::YELLOW}});
  };
  app->player->aboutGiftInfo100P(true, app->game_logic->whileAlive(onAnswer));
}

class Challenge100pGiftPage final : public CCSNode {
 public:
  Challenge100pGiftPage() : CCSNode("challenge_100p_giftpage", kDimmed) {
    closeButton("Btn_Back");
    onClick(control("Btn_Get_100P_Gift"), claim);
  }

  void updateUI_() override {
    const int today = app->player->dayfloor.value_or(1);
    const int week = app->player->weekfloor.value_or(1);
    control<Label>("tx_Today_Challenge_Count").setText(fmt::format("第{}层", today));
    control<Label>("tx_Week_Challenge_Count").setText(fmt::format("第{}层", week));
    // Floor 37 gives the names for 30 and 40. Without a record the floor is 1, which has no reward
    // yet, and the next is that of 10.
    const BandNames bands = bandNames(today);
    control<Label>("tx_100P_Gift").setText(bands.today);
    control<Label>("tx_100P_Gift_Next").setText(bands.next);
    app->player->aboutGiftInfo100P(
        false, whileAlive([this](const Result<Json>& answer) { showRewards(answer); }));
  }

 private:
  void showRewards(const Result<Json>& answer) {
    // After a failed request both boxes are hidden, so no reward of an earlier answer stays on
    // view.
    for (const char* box : {"Gift_01", "Gift_02"}) control(box).setVisible(answer.has_value());
    if (!answer) return;
    showFirstReward(current_, readRewards((*answer)["cur"]));
    showFirstReward(next_, readRewards((*answer)["nxt"]));
  }

  // The cells are added to the two boxes, so hiding a box in showRewards hides its cell as well.
  BagGridCell& current_ = control("Gift_01").add<BagGridCell>();
  BagGridCell& next_ = control("Gift_02").add<BagGridCell>();
};

}  // namespace

void openChallenge100pGift() { showNewPage<Challenge100pGiftPage>(); }

}  // namespace vaxo
