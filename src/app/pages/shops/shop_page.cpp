// The shop tab: six goods, each sold once, and a reroll for diamonds.

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/shops/purchase_notice.h"
#include "app/pages/shops/shop_goods.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/core/random.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// The layout must have a panel for each slot, named Panel_Item_01 to Panel_Item_06.
constexpr std::size_t kSlots = 6;
constexpr int kRefreshPrice = 30;
/// From this VIP level on, nobody runs out of rerolls.
constexpr int kUncountedRefreshVip = 6;

constexpr std::array talk_{
    "欢迎光临商城，请问您需要一些什么道具？", "商城有很多石币道具，刷新刷新就有了！",
    "店大不欺客，安心来商城购物就棒棒哒！",   "今天你买了吗？不下手打折商品就没了！",
    "早上6点商城内的商品会重新上架哦！",
};

std::string nameOf(const ShopGoods& goods) { return app->qz.getNameByQZ(goods.QZID.value_or(0)); }

/// The controls of one slot.
struct GoodsPanel {
  // Must stay the first member: the initialisers below search in it, and members are initialised
  // in the order of their declaration.
  Node& panel;
  Sprite& icon = controlIn<Sprite>(panel, "Item_Icon");
  Sprite& badge = controlIn<Sprite>(panel, "Item_Discount");
  Label& name = controlIn<Label>(panel, "Item_Name");
  Button& buy = controlIn<Button>(panel, "Btn_Buy");
  Sprite& currency = controlIn<Sprite>(panel, "Item_Money");

  // An empty slot hides the whole panel and leaves its old contents untouched. Goods in an unknown
  // currency stay visible, just without the currency's picture.
  void show(const std::optional<ShopGoods>& goods) const {
    panel.setVisible(goods.has_value());
    if (!goods) return;
    name.setText(fmt::format("{}x{}", nameOf(*goods), goods->COUNT));
    currency.setVisible(goods->MONEY);
    if (goods->MONEY) currency.setImage(std::string(goods->MONEY->icon));
    buy.setTitle(priceTitle(goods->TOTAL));
    icon.setImage(app->qz.getImageByQZ(goods->QZID.value_or(0)));
    badge.setVisible(!goods->badge.empty());
    badge.setImage(goods->badge);
  }
};

// Keeps the goods in goods_ and draws them by slot. A new list comes when the slots are all empty
// or after a paid reroll, and either way passes through analyseData_; a purchase empties its slot
// and leaves the others alone. Answers arrive later, so their callbacks are wrapped to run only
// while the page exists.
class ShopPage : public TabPage {
 public:
  ShopPage();

  void ShowPage(bool) override { updateUI_(); }
  // Redrawing is left to updateUI_, which the page calls itself.
  void updateUI(bool) override {}

 private:
  void updateUI_();
  void analyseData_(const Json& data);
  void updateList_();
  void introduce(std::size_t slot) const;
  void buy_(std::size_t slot);
  void onBought(const ShopGoods& bought, const Rewards& rewards);
  void askToRefresh();
  void onRefreshed(const Json& data);

  std::vector<GoodsPanel> panels_;
  /// By slot. What has been bought leaves a gap.
  std::array<std::optional<ShopGoods>, kSlots> goods_;
};

ShopPage::ShopPage() : TabPage("shop_page") {
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    panels_.push_back({control(fmt::format("Panel_Item_0{}", slot + 1))});
    // The callbacks keep the slot number and not the goods, so a tap acts on whatever the slot
    // holds at that moment.
    onClick(panels_.back().icon, [this, slot] { introduce(slot); });
    onClick(panels_.back().buy, [this, slot] { buy_(slot); });
  }
  onClick(control("Btn_Refresh"), [this] { askToRefresh(); });
  control("Btn_VipShop").onTap(routes::openVipShop);
  // Nothing is loaded yet, so this hides the six panels until the first list arrives.
  updateList_();
}

void ShopPage::updateUI_() {
  control<Label>("Shop_Talk").setText(Random::current().pick(talk_));
  // One remaining item is enough to keep the present list. A new one is requested when nothing is
  // left, as on the first visit or after the last item has been bought.
  if (std::ranges::any_of(goods_, [](const auto& goods) { return goods.has_value(); })) {
    return updateList_();
  }
  app->player->getShopList(whileAlive([this](Result<ShopList> list) {
    if (!list) return app->showNotic(list.error());
    analyseData_(list->goods);
  }));
}

void ShopPage::analyseData_(const Json& data) {
  const auto offer = readOffer(data);
  // Cleared first, because a short offer would otherwise leave old goods behind: four new ones
  // fill slots 0 to 3, and 4 and 5 stay empty. Goods beyond the sixth are dropped.
  goods_ = {};
  std::copy_n(offer.begin(), std::min(offer.size(), kSlots), goods_.begin());
  updateList_();
}

void ShopPage::updateList_() {
  control<Label>("Shop_Money").setText(std::to_string(app->player->scoin));
  control<Label>("Shop_Diamond").setText(std::to_string(app->player->dcoin));
  for (std::size_t slot = 0; slot < kSlots; ++slot) panels_[slot].show(goods_[slot]);
}

void ShopPage::introduce(std::size_t slot) const {
  if (goods_[slot] && goods_[slot]->QZID) routes::openItemIntro(*goods_[slot]->QZID);
}

void ShopPage::buy_(std::size_t slot) {
  if (!goods_[slot]) return;
  // A copy, since the slot may hold something else by the time the player has confirmed and the
  // answer arrives.
  const ShopGoods goods = *goods_[slot];
  // Only a shortage of diamonds stops here. Prices in other currencies go on to the request, whose
  // error is shown as a notice.
  if (goods.costsDiamonds() && goods.TOTAL > app->player->dcoin) return;

  const auto question =
      fmt::format("你确定花费 {} x{}\n来购买 {} x{}", goods.MONEY ? goods.MONEY->name : "",
                  goods.TOTAL, nameOf(goods), goods.COUNT);
  confirm(*this, question, [this, goods] {
    app->player->buyGoods(goods.id, whileAlive([this, goods](Result<Rewards> rewards) {
                            if (!rewards) return app->showNotic(rewards.error());
                            onBought(goods, *rewards);
                          }));
  });
}

void ShopPage::onBought(const ShopGoods& bought, const Rewards& rewards) {
  // This must come before the refresh below: updateUI_ then finds the gap, and when the last item
  // is gone it requests a new list.
  for (auto& goods : goods_) {
    if (goods && goods->id == bought.id) goods.reset();
  }

  std::vector<NoticeLine> lines;
  for (const RewardEntry& reward : rewards) {
    lines.push_back(purchaseNotice(app->qz.getNameByQZ(reward.QZID), reward.COUNT));
    if (bought.costsDiamonds()) {
      AnalyseModule::onPurchase(fmt::format("shop_{}", reward.QZID),
                                reward.record["COUNT"].number(), bought.TOTAL);
    }
  }
  app->showArrNotic(lines);
  app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) { updateUI_(); }));
}

void ShopPage::askToRefresh() {
  const Player& player = *app->player;
  if (player.drsmark <= 0) return messagebox_Pay("商城刷新次数");
  if (player.dcoin < kRefreshPrice) return;

  auto question = fmt::format("你确定花费 {} 钻石来刷新所有商品吗?", kRefreshPrice);
  if (player.vip < kUncountedRefreshVip) question += fmt::format("今日还剩{}次", player.drsmark);
  confirmPayment(*this, question, [this] {
    app->player->refreshShopList(whileAlive([this](Result<Json> data) {
      if (!data) return app->showNotic(data.error());
      onRefreshed(*data);
    }));
  });
}

void ShopPage::onRefreshed(const Json& data) {
  app->showArrNotic({{"刷新商城成功,买买买!!!", NoticeColor::YELLOW}});
  AnalyseModule::onPurchase("kShop_Refresh", 1, kRefreshPrice);
  // Counted down here because the role data isn't always fetched again afterwards, and the next
  // askToRefresh relies on this number.
  --app->player->drsmark;
  analyseData_(data);
  // The first reroll completes a growth task, which only a fresh role record shows.
  if (!app->player->chkQzExistCount(item::kShopRefreshedTask)) app->game_logic->refreshRoleData();
}

}  // namespace

std::unique_ptr<TabPage> routes::makeShopPage() { return std::make_unique<ShopPage>(); }

}  // namespace vaxo
