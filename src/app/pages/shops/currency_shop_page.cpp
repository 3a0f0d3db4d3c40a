/*
 * Shows one of several shops on a shared page and handles purchases in it. A route picks the shop
 * by key, updateUI_() sets up the header and requests the goods, and fill() lays the answer out
 * over the numbered cells. A tap is turned back into an entry by goodsAt(). buy() applies the
 * local conditions and asks for confirmation, and purchase() sends the exchange, announces the
 * gains and refreshes the role.
 */
#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/shops/currency_shops.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// The page's controls are numbered from 1 to this value, while the goods are indexed from 0.
constexpr int kCells = 6;
constexpr int kEdenMark = 45208;
constexpr int kHighestBadgedVip = 10;

/// One of the shops that sell for diamonds, luck value, arena prestige or family points.
class PopularityAndLuckyPage : public CCSNode {
 public:
  // The shop description is kept by reference, so it must outlive the page.
  explicit PopularityAndLuckyPage(const CurrencyShopType& shop)
      : CCSNode("popularity_lucky_page", kDimmed), shop_(shop), help_(PAGE_INFO(shop.key)) {
    // A player who belongs to a family gets a help text made from the family's record in place of
    // the general one.
    if (const auto family = familyStanding(); family && family->fid) {
      help_ = familyShopHelp(*family);
    }
    closeButton("Btn_Back");
    onClick(control("Btn_Q"), [this] { routes::showMessage(help_); });
    for (int i = 1; i <= kCells; ++i) {
      // The handlers are wired once, before any goods are known; goodsAt() later decides whether a
      // number stands for something.
      onClick(control(fmt::format("Btn_Buy_{}", i)), [this, i] { buy(i); });
      onClick(control(fmt::format("Btn_Goods_{}", i)), [this, i] { showIntro(i); });
    }
  }

  void updateUI_() override {
    control<Label>("tx_Title").setText(shop_.title);
    const bool vipShop = shop_.isVipShop();
    control("Panel_VIP").setVisible(vipShop);
    control("Panel_Currency").setVisible(!vipShop);
    if (vipShop) control<Sprite>("IMG_VIP_Badge").setImage(VIPICON(app->player->vip));
    if (!vipShop) control<Sprite>("IMG_Currency").setImage(ROOT_DIRECTORY + shop_.icon);
    showHeld();
    // Cells stay hidden until the answer arrives, so a redraw doesn't leave old goods on show.
    for (int i = 1; i <= kCells; ++i) cell(i).setVisible(false);
    app->player->getShopTypeList(shop_.stype,
                                 whileAlive([this](const Json& answer) { fill(answer); }));
  }

 private:
  Node& cell(int i) { return control(fmt::format("Panel_Goods_{}", i)); }

  /// The family shop reads the record that the family pages hold, whenever it needs it.
  std::optional<routes::FamilyShopStanding> familyStanding() const {
    if (shop_.key != "familyshop") return std::nullopt;
    return routes::familyShopStanding();
  }

  // The VIP shop has no currency panel to update. This also runs after a purchase, once the role
  // has been refreshed.
  void showHeld() {
    if (shop_.isVipShop()) return;
    control<Label>("tx_Currency_Count").setText(std::to_string(shop_.held(*app->player)));
  }

  void fill(const Json& answer) {
    goods_ = readCurrencyShopGoods(answer);
    if (goods_.empty()) return app->showNotic("请求数据失败,请稍候再试");
    // Limited by both the offer and the answer: 6 offered with 4 goods received gives 4 cells. The
    // loop below depends on this to stay inside goods_.
    shown_ = std::min<int>(offeredGoods(shop_, familyStanding()), static_cast<int>(goods_.size()));
    for (int i = 1; i <= shown_; ++i) {
      const CurrencyShopGoods& goods = goods_[i - 1];
      cell(i).setVisible(true);
      control<Button>(fmt::format("Btn_Buy_{}", i))
          .setTitle(fmt::format("{}{}", goods.input.COUNT, shop_.name));
      auto& count = control<Label>(fmt::format("tx_Goods_Count_{}", i));
      count.setText(fmt::format("X{}", goods.output.COUNT));
      // A single item needs no "X1" on its picture.
      count.setVisible(goods.output.COUNT > 1);
      control<Label>(fmt::format("tx_Goods_Name_{}", i))
          .setText(app->qz.getNameByQZ(goods.output.QZID));
      control<Sprite>(fmt::format("IMG_Goods_{}", i))
          .setImage(app->qz.getImageByQZ(goods.output.QZID));
      auto& badge = control<Sprite>(fmt::format("IMG_Goods_VIP_{}", i));
      badge.setVisible(shop_.isVipShop() && goods.minVip >= 1);
      // The badge picture is looked up for levels 1 to 10 only, while a higher requirement still
      // shows the badge.
      if (shop_.isVipShop() && goods.minVip >= 1 && goods.minVip <= kHighestBadgedVip) {
        badge.setImage(VIPICON(goods.minVip));
      }
    }
  }

  // Maps a cell number to its goods, or to null for a cell not on offer. Number 1 gives index 0; a
  // number of 0 would wrap to a huge index and fail the size test.
  const CurrencyShopGoods* goodsAt(int i) const {
    const auto index = static_cast<std::size_t>(i - 1);
    if (i > shown_ || index >= goods_.size()) return nullptr;
    return &goods_[index];
  }

  void showIntro(int i) {
    if (const CurrencyShopGoods* goods = goodsAt(i)) routes::openItemIntro(goods->output.QZID);
  }

  void buy(int i) {
    const CurrencyShopGoods* found = goodsAt(i);
    if (!found) return;
    const CurrencyShopGoods goods = *found;
    const Player& player = *app->player;
    // The special pet is sold only to a player who has the mark item.
    if (goods.output.QZID == MMPETQZID && !player.chkQzExist(kEdenMark)) {
      return app->showNotic("解封精灵废墟地图才可购买");
    }
    if (shop_.isVipShop() && player.vip < goods.minVip) return;

    // Goods priced in another item are named at their real price; the server checks the amount.
    const bool inCurrency = goods.input.QZID == shop_.currency;
    // Applies only to prices in the shop's own currency: holding 50 against a price of 80 brings
    // the top-up offer instead of the question.
    if (inCurrency && shop_.held(player) < goods.input.COUNT) {
      if (shop_.isVipShop()) return;
      return offerTopUp();
    }
    std::string question = purchaseQuestion(
        goods.input.COUNT, inCurrency ? shop_.name : app->qz.getNameByQZ(goods.input.QZID),
        app->qz.getNameByQZ(goods.output.QZID), goods.output.COUNT);
    // The daily count is optional. A family member with 0 left is refused here, and with 3 left
    // the number is added to the question.
    if (const auto family = familyStanding(); family && family->shopbuy) {
      if (family->fid && *family->shopbuy <= 0) {
        return app->showNotic("你今日的家族商城购买次数不足");
      }
      question += fmt::format("\n(今日剩余购买次数：{}次)", *family->shopbuy);
    }
    // The key is copied into the callback, so the purchase doesn't depend on goods_ staying
    // unchanged while the question is open.
    confirm(*this, question, [this, key = goods.key] { purchase(key); });
  }

  // Accepting closes this shop, after first opening the page where the currency can be obtained if
  // the shop names one.
  void offerTopUp() {
    const std::optional<TabId> tab = shop_.shortageTab;
    confirm(*this, shop_.shortage, whileAlive([this, tab] {
      if (tab) app->game_logic->ShowPage(*tab);
      close();
    }));
  }

  /// The gains are announced and the role fetched even when the shop has closed meanwhile.
  void purchase(const ExchangeId& key) {
    // Two lifetimes are involved: the redraw is tied to this page, whereas the answer's handler is
    // tied to game_logic and captures nothing of the page but that guarded redraw.
    const auto redraw = whileAlive([this](const Result<>&) { showHeld(); });
    app->player->callExcByName(key, app->game_logic->whileAlive([redraw](
                                                                    const Result<Rewards>& gains) {
      if (!gains) return app->showNotic(gains.error());
      std::vector<NoticeLine> lines;
      for (const RewardEntry& gain : *gains) {
        lines.push_back({fmt::format("你获得了 {}x{}", app->qz.getNameByQZ(gain.QZID), gain.COUNT),
                         NoticeColor::YELLOW});
      }
      app->showArrNotic(lines);
      // Gaining the special pet also starts its reveal, however many entries of the gains name it.
      if (std::ranges::count(*gains, MMPETQZID, &RewardEntry::QZID) > 0) {
        routes::revealSpecialPet();
      }
      // The held amount is redrawn from the refresh's callback, because the player's balance is
      // not up to date before that.
      app->game_logic->refreshRoleData(redraw);
    }));
  }

  const CurrencyShopType& shop_;
  std::string help_;
  std::vector<CurrencyShopGoods> goods_;
  /// How many of the goods are offered, which the first cells show.
  int shown_ = 0;
};

// An unknown key opens nothing.
void openCurrencyShop(const std::string& key) {
  if (const CurrencyShopType* shop = currencyShopType(key)) {
    showNewPage<PopularityAndLuckyPage>(*shop);
  }
}

}  // namespace

// Each route differs only in its key, which must match an entry that currencyShopType() knows.
void routes::openHonorShop() { openCurrencyShop("honorshop"); }
void routes::openLuckyShop() { openCurrencyShop("luckyshop"); }
void routes::openVipShop() { openCurrencyShop("vipshop"); }
void routes::openFamilyShop() { openCurrencyShop("familyshop"); }

}  // namespace vaxo
