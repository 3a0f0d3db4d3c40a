// The lucky-card tab: the three grades of cards, and the lucky coins that pay for them.

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/pages/shops/lucky_pick_page.h"
#include "app/pages/shops/purchase_notice.h"
#include "app/progress_marks.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/finger_sprite.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

/// The luck value that buys the best pet of the luck shop.
constexpr int kLuckForBestPet = 3000;

constexpr float kHintGap = 100;
constexpr int kHintZOrder = 1;
constexpr int kFingerZOrder = 2;

struct CoinPack {
  int diamonds = 0;
  int coins = 0;
  const char* exchange = nullptr;
};

// The large pack is slightly cheaper: 4800 / 100 is 48 diamonds a coin, against 500 / 10, which is
// 50.
constexpr CoinPack kSmallPack{500, 10, "LUCKY_COIN_10"};
constexpr CoinPack kLargePack{4800, 100, "LUCKY_COIN_100"};

// A tap on a grade opens the pick dialog. When that closes for lack of coins it calls back, and
// the page points at the button for the small pack. Buying a pack runs from the question through
// the exchange to a refresh of the role data, after which the labels are redrawn.
class LuckyPage : public TabPage {
 public:
  LuckyPage();

  void ShowPage(bool) override;
  void updateUI(bool) override;

 private:
  void wire(std::string_view button, Callback action);
  Rect getLuckyLowRect() const { return control("Btn_LuckCard_Low").worldRect(); }

  void pick(const LuckyCardGrade& grade);
  void buyCoins(CoinPack pack);
  void onCoinsBought(CoinPack pack, const Rewards& rewards);
  void showHint();
  void removeHint();

  // Weak, because the nodes belong to the page as its children; removeHint tests them before use.
  Weak<Node> finger_;
  Weak<Node> hint_;
};

LuckyPage::LuckyPage() : TabPage("lucky_page") {
  control<Label>("Lucky_Tips")
      .setText("每抽一次来吉卡会增加相应的幸运值，幸运值满3000后可以兑换极品最强宠物一只！");
  wire("Btn_LuckCard_Low", [this] { pick(LUCKY_LOW); });
  wire("Btn_LuckCard_Mid", [this] { pick(LUCKY_MID); });
  wire("Btn_LuckCard_High", [this] { pick(LUCKY_HIGH); });
  wire("Btn_BuyCoin_10", [this] { buyCoins(kSmallPack); });
  wire("Btn_BuyCoin_100", [this] { buyCoins(kLargePack); });
  wire("Btn_LuckyShop", routes::openLuckyShop);
}

// Clears the hint before the button's own action, so that it doesn't stay on after the player has
// reacted to it.
void LuckyPage::wire(std::string_view button, Callback action) {
  onClick(control(button), [this, action = std::move(action)] {
    removeHint();
    action();
  });
}

void LuckyPage::ShowPage(bool) {
  removeHint();
  updateUI(false);
  // While guidType is set, this returns before the mark below is made, so the tutorial can still
  // start on a later visit.
  if (app->guidType || !getIsBeginLuckCardTeach(*app->player)) return;

  // A tutorial that is left half-way is not offered again.
  setLuckCardTeach();
  startGuide(GuideKind::kLuckCard, getLuckyLowRect(), "start_luckCard");
}

void LuckyPage::updateUI(bool) {
  const Player& player = *app->player;
  control<Label>("Lucky_Coin").setText(std::to_string(player.getLuckyCoin()));
  control<Label>("Lucky_Value").setText(std::to_string(player.lukval));
  control("Lucky_Reminder").setVisible(player.lukval >= kLuckForBestPet);
}

void LuckyPage::pick(const LuckyCardGrade& grade) {
  showNewPage<LuckyPickPage>(grade, whileAlive([this] { showHint(); }));
}

// The pack is captured by value because the callbacks run after this call has returned. With 499
// diamonds a tap on the small pack ends at the check below; 500 are enough.
void LuckyPage::buyCoins(CoinPack pack) {
  if (app->player->dcoin < pack.diamonds) return;

  const auto question =
      fmt::format("你确定花费 钻石 x{} 来购买 来吉币 x{} 吗?", pack.diamonds, pack.coins);
  confirmPayment(*this, question, [this, pack] {
    app->player->callExcByName(pack.exchange, whileAlive([this, pack](Result<Rewards> rewards) {
                                 if (!rewards) return app->showNotic(rewards.error());
                                 onCoinsBought(pack, *rewards);
                               }));
  });
}

void LuckyPage::onCoinsBought(CoinPack pack, const Rewards& rewards) {
  AnalyseModule::onPurchase(std::to_string(item::kLuckyCoin), pack.coins, pack.diamonds);
  std::vector<NoticeLine> lines;
  for (const RewardEntry& reward : rewards) {
    // An item without a template is still announced, by its number.
    const ItemTemplate* kind = app->qz.getInfoByQZ(reward.QZID);
    lines.push_back(purchaseNotice(kind ? kind->NAME : std::to_string(reward.QZID), reward.COUNT));
  }
  app->showArrNotic(lines);
  // The result is ignored: the labels are redrawn from the player even if the refresh failed.
  app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) { updateUI(false); }));
}

void LuckyPage::showHint() {
  removeHint();
  // The button's rectangle is in world coordinates, but children are placed in the page's own, so
  // the middle of its right edge is converted first.
  const Rect button = control("Btn_BuyCoin_10").worldRect();
  const Vec2 edge = worldToLocal({button.right(), button.center().y});

  auto& finger = addChild(std::make_unique<FingerSprite>(), kFingerZOrder);
  finger.pointAt(edge);
  finger_ = finger;

  auto& hint =
      addChild(std::make_unique<Sprite>(ROOT_DIRECTORY + "MSG_LuckCard_Remind.png"), kHintZOrder);
  hint.setAnchor(anchor::kBottom);
  // With its anchor at the bottom, the picture stands a button height plus 100 units above that
  // point. Its lower z-order keeps it behind the finger where the two overlap.
  hint.setPosition(edge + Vec2{0, button.height + kHintGap});
  hint_ = hint;
}

void LuckyPage::removeHint() {
  if (finger_) finger_->removeFromParent();
  if (hint_) hint_->removeFromParent();
}

}  // namespace

std::unique_ptr<TabPage> routes::makeLuckyPage() { return std::make_unique<LuckyPage>(); }

}  // namespace vaxo
