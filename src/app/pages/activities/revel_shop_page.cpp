/*
 * Shows the seven-day shop: today's offer in large and the other days in small cells. The offers
 * are loaded once, kept in session state and copied into each page that opens. updateUI_() settles
 * which offer is today's, and buy() relies on that choice. A purchase goes from a question to the
 * server, and its gains are announced even if the page has been closed meanwhile.
 */
#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/benefit_pages.h"
#include "app/pages/activities/gain_notices.h"
#include "app/pages/activities/revel_offers.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// Seven days less today, which has the large panel.
constexpr int kDayCells = 6;
constexpr int kTimesAtOnce = 10;

/// The offers, loaded once in a session.
struct RevelCache {
  std::optional<std::vector<RevelOffer>> cache;
  // True while the offers are being fetched, so that a second tap sends no second request and
  // opens no second page.
  bool openLock = false;
};

/// A day of the shop other than today.
class OfferDay : public CCSConNode {
 public:
  OfferDay() : CCSConNode("giftitem") {
    // The layout also holds the parts of a calendar day. Those are hidden here, and the parts an
    // offer needs are shown.
    for (const char* calendarPart :
         {"IMG_Select", "Btn_Day", "tx_Day_zebtxwd", "tx_Status", "IMG_Finished"}) {
      control(calendarPart).setVisible(false);
    }
    for (const char* part : {"Btn_CheckGift", "Day_Name_zebtxwd", "ICON_Item", "Item_Count"}) {
      control(part).setVisible(true);
    }
  }

  void show(const RevelOffer& offer, int day, bool past) {
    // Without a known item the picture and the count stay as the layout has them; the day's number
    // is still set.
    if (const auto goods = dayCellGoods(offer, app->qz)) {
      control<Sprite>("ICON_Item").setImage(goods->icon);
      control<Label>("Item_Count").setText("x" + revelCount(goods->entry.COUNT));
    }
    control<Label>("Day_Name_zebtxwd").setText(fmt::format("第{}天", day));
    if (!past) return;
    auto& button = control<Button>("Btn_CheckGift");
    button.setImage(ButtonState::kNormal, ROOT_DIRECTORY + "public_073_shadow.png");
    button.setImage(ButtonState::kPressed, ROOT_DIRECTORY + "public_073_shadow.png");
  }
};

/// One item at half price each day of the role's first week.
class RevelShopPage : public CCSNode {
 public:
  explicit RevelShopPage(const std::vector<RevelOffer>& offers)
      : CCSNode("sevenday_page"), offers_(offers) {
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    control("Btn_Go_Gift").onTap([this] { buy(1); });
    control("Btn_Go_Function").onTap([this] { buy(kTimesAtOnce); });
    for (int cell = 1; cell <= kDayCells; ++cell) {
      // The panel takes the cell in, and `days_` keeps a plain pointer for updateUI_(). Cells stay
      // hidden until an offer is assigned, so a short list leaves no empty ones.
      days_.push_back(&control(fmt::format("Panel_GiftItem_0{}", cell)).add<OfferDay>());
      days_.back()->setVisible(false);
    }
  }

  void updateUI_() override {
    const std::int64_t now = Clock::current().now();
    cur_good = todaysOffer(offers_, now);
    // With all offers over, nothing is filled in, and buy() does nothing either.
    if (!cur_good) return;

    auto cell = days_.begin();
    for (std::size_t day = 0; day < offers_.size() && cell != days_.end(); ++day) {
      // Today is skipped without using up a cell. If today is day 3, the six cells show days 1, 2,
      // 4, 5, 6 and 7, with the first two marked as past.
      if (day == *cur_good) continue;
      (*cell)->setVisible(true);
      (*cell++)->show(offers_[day], static_cast<int>(day) + 1, day < *cur_good);
    }

    const RevelOffer& today = offers_[*cur_good];
    const auto goods = todaysGoods(today, app->qz);
    if (goods) {
      control<Label>("tx_Item_Name").setText(goods->name);
      control<Label>("tx_Item_Count").setText("x" + revelCount(goods->entry.COUNT));
      control<Button>("ICON_Item").setAllImages(goods->icon);
    }
    const std::int64_t price = today.INPUT.empty() ? 0 : today.INPUT.front().COUNT;
    control<Label>("discount").setText(fmt::format("x{}", price));
    // The full price is not sent but worked out as twice the charged one: a charge of 150 is shown
    // beside 300.
    control<Label>("price").setText(fmt::format("x{}", 2 * price));
    // Without an end date from the player the present day is shown.
    const std::tm end = localTime(app->player->revelshop.value_or(now));
    control<Label>("tx_tips_zebtxwd")
        .setText(fmt::format("今天为您精选的特价道具:[{}]\n活动截止时间:{}年{}月{}日",
                             goods ? goods->name : "", end.tm_year + 1900, end.tm_mon + 1,
                             end.tm_mday));
  }

 private:
  void buy(int times) {
    if (!cur_good) return;
    const RevelOffer& today = offers_[*cur_good];
    const auto purchase = revelPurchase(today, app->qz);
    if (!purchase) return;
    // Price and goods are both multiplied: ten purchases of 5 items at 30 ask for 300 and name 50.
    const std::string question =
        fmt::format("你确定花费 {} x{} \n来购买 {} x{} 吗?", purchase->currencyName,
                    purchase->price * times, purchase->goodsName, purchase->count * times);
    // The purchase is captured by value and the page not at all, so the reply needs neither the
    // page nor its offers.
    confirmPayment(*this, question, [times, purchase = *purchase] {
      app->player->getRevel(
          true, times, app->game_logic->whileAlive([times, purchase](Result<Json> answer) {
            if (!answer) return app->showNotic(answer.error());
            // Single and tenfold purchases are reported under different names, with the item's id
            // at the end.
            const std::string prefix = times == 1 ? "RevelShop_" : "RevelShop10_";
            AnalyseModule::onPurchase(prefix + std::to_string(purchase.goodsId),
                                      static_cast<double>(purchase.count * times),
                                      static_cast<double>(purchase.price * times));
            announceGains(readRewards(*answer));
          }));
    });
  }

  std::vector<RevelOffer> offers_;
  std::optional<std::size_t> cur_good;
  std::vector<OfferDay*> days_;
};

}  // namespace

// Opens at once when the offers are there; otherwise the page opens from the reply.
void openRevelShop() {
  auto& loaded = app->game_logic->state<RevelCache>();
  if (loaded.openLock) return app->showNotic("正在加载数据,请稍等");
  if (loaded.cache) {
    showNewPage<RevelShopPage>(*loaded.cache);
    return;
  }
  loaded.openLock = true;
  app->player->getRevel(false, std::nullopt,
                        app->game_logic->whileAlive([&loaded](Result<Json> answer) {
                          // Released before the error check, so that a failed request can be tried
                          // again by the next tap.
                          loaded.openLock = false;
                          if (!answer) return app->showNotic(answer.error());
                          loaded.cache = readRevelOffers(*answer);
                          showNewPage<RevelShopPage>(*loaded.cache);
                        }));
}

}  // namespace vaxo
