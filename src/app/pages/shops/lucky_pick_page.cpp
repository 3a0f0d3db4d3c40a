/*
 * Leads a draw of lucky cards from the tap to the reveal. askToDraw checks the coins and the VIP
 * chances, confirmDraw asks the player, sendDraw checks the room for pets and sends the exchange,
 * and reveal swaps the draw panel for the result. The draw last asked for is remembered, so that
 * one button can repeat it. The guide is moved along with these steps.
 */
#include "app/pages/shops/lucky_pick_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr int kCountedDraws = 20;

bool countsDraws() { return app->player->testState == 1; }

// Below the highest VIP level the payment box opens; at that level there is none to rise to, so a
// notice has to do.
void refuseVipDraw() {
  if (app->player->vip < kHighestVip) return messagebox_Pay("VIP专属抽奖次数");
  app->showNotic("今日VIP抽卡机会已用完!!!");
}

/// What follows a draw even when its dialog has been closed meanwhile.
void recordDraw(const ExchangeId& exchange, int cards) {
  AnalyseModule::onPurchase(exchange, 1, 1);
  // An unset count starts from 0, so a first ten-card draw makes it 10. A VIP draw adds 1, since
  // `cards` leaves out the free second card.
  app->player->drawTimes = app->player->drawTimes.value_or(0) + cards;
  app->game_logic->refreshRoleData();
}

}  // namespace

LuckyPickPage::LuckyPickPage(const LuckyCardGrade& rule, Callback cb)
    : CCSNode("lucky_pick_page", kDimmed), rule_(rule), cb_(std::move(cb)) {
  control<Label>("Card_Title_zebtxwd").setText(fmt::format("{}来吉卡", rule_.name));
  control<Sprite>("Card_Image").setImage(std::string(rule_.image));
  control<Label>("Price_One").setText(fmt::format("x{}", rule_.coins));
  // The same product that askToDraw charges: 5 coins times 10 cards gives x50 for LUCKY_MID.
  control<Label>("Price_Ten").setText(fmt::format("x{}", rule_.coins * kDrawTen.cards));
  control("Draw_Count_Bg").setVisible(countsDraws());
  control("Draw_Notice").setVisible(countsDraws());

  onClick(control("Btn_PickOne"), "confirm", [this] { askToDraw(kDrawOne); });
  onClick(control("Btn_PickTen"), "confirm", [this] { askToDraw(kDrawTen); });
  onClick(control("Btn_PickVip"), "confirm", [this] { askToDraw(kDrawVip); });
  onClick(control("Btn_Again"), "confirm", [this] { askToDraw(lastDraw_); });
  closeButton("Btn_Back");
  closeButton("Btn_Result_Back");
}

LuckyPickPage& LuckyPickPage::showMMResult_() {
  drawView_.setVisible(false);
  reveal_.showSpecialPet();
  return *this;
}

void LuckyPickPage::updateUI_() {
  if (!countsDraws()) return;
  std::optional<int>& drawTimes = app->player->drawTimes;
  // The capped value is written back to the player: 18 draws and ten more make 28, which is stored
  // and shown as 20.
  drawTimes = std::min(drawTimes.value_or(1), kCountedDraws);
  control<Label>("Draw_Count").setText(fmt::format("{}/{}", *drawTimes, kCountedDraws));
}

void LuckyPickPage::onShown() {
  // The special reveal has no draw button to point at.
  if (drawView_.visible()) guideTo(GuideKind::kLuckCard, getLuckCoinRect(), "luckCard_pickOneTime");
}

Rect LuckyPickPage::getLuckCoinRect() const { return control("Btn_PickOne").worldRect(); }

void LuckyPickPage::askToDraw(LuckyDraw draw) {
  const Player& player = *app->player;
  const int price = rule_.coins * draw.cards;
  // Ten cards of LUCKY_HIGH cost 10 * 10 = 100 coins, so a player with 99 sees the dialog close,
  // while exactly 100 go on.
  if (player.getLuckyCoin() < price) {
    app->showNotic("当前来吉币不足以消耗");
    close();
    if (cb_) cb_();
    return;
  }

  lastDraw_ = draw;
  auto question =
      fmt::format("你确定花费 来吉币x{} 来抽 {}次 {}来吉卡吗?", price, draw.cards, rule_.name);
  if (draw.vip) {
    if (player.viplucky < 1) return refuseVipDraw();
    question += fmt::format("(今日还剩{}次VIP抽一送一的机会)", player.viplucky);
  }
  confirmDraw(draw, std::move(question));
}

void LuckyPickPage::confirmDraw(LuckyDraw draw, std::string question) {
  // Cancelling and dismissing the box share this step, which puts the guide back on the one-card
  // button for another try.
  const Callback declined =
      whileAlive([this] { guideTo(GuideKind::kLuckCard, getLuckCoinRect()); });
  const auto listener = [this, draw, declined](MsgBox::Choice choice) {
    if (choice == MsgBox::Choice::kCancel) return declined();
    sendDraw(draw);
  };
  auto& box = showNewPage<MsgBox>(
      MsgBox::Options{.msg = std::move(question), .listener = whileAlive(listener), .money = true});
  box.onDismiss(declined);
  guideTo(GuideKind::kLuckCard, box.getRect());
}

void LuckyPickPage::sendDraw(LuckyDraw draw) {
  const BagInfo pen = app->player->getPetBagInfo();
  // A draw made under a guide goes ahead even with a full bag, so the tutorial isn't cut off here.
  if (!app->guidType && pen.used >= pen.slots) {
    close();
    app->showNotic("背包满了,扩充背包再去买宠啦!!!");
    app->game_logic->ShowPage(TabId::pet_bag_page, true);
    return;
  }

  // For example, "LUCKY_MID" and "_10" make "LUCKY_MID_10"; the one-card draw adds nothing to the
  // key.
  const ExchangeId exchange = fmt::format("{}{}", rule_.key, draw.suffix);
  // Two lifetimes matter here: the answer is handled as long as the game logic lives, but the
  // reveal is skipped once this dialog is gone. That is why onAnswer must not capture `this`.
  const auto show = whileAlive([this](const Rewards& rewards) { reveal(rewards); });
  const auto onAnswer = [exchange, draw, show](Result<Rewards> rewards) {
    if (!rewards) return app->showNotic(rewards.error());
    recordDraw(exchange, draw.cards);
    show(*rewards);
  };
  // An answer without pets reveals none, and still counts the draw.
  app->player->callExcByName(exchange, app->game_logic->whileAlive(onAnswer), Gains::kOptional);
  guideTo(GuideKind::kLuckCard, std::nullopt, "luckCard_End");
}

void LuckyPickPage::reveal(const Rewards& rewards) {
  std::vector<int> pets;
  for (const RewardEntry& reward : rewards) {
    if (item::isPet(reward.QZID)) pets.push_back(reward.QZID);
  }
  drawView_.setVisible(false);
  reveal_.showDrawn(std::move(pets));
}

// The panels are switched before the page is shown, because onShown looks at whether the draw
// panel is visible.
void routes::revealSpecialPet() {
  auto page = std::make_unique<LuckyPickPage>();
  page->showMMResult_();
  showPage(std::move(page));
}

}  // namespace vaxo
