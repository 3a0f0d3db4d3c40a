/*
 * Sells the goods listed in the wheel's cached record for its tokens. A press asks for
 * confirmation, then the exchange is sent, the gain announced and the role fetched; only after
 * that are the token count and the caller's callback brought up to date. The page works directly
 * on the session's record, so the wheel's data must have been loaded before the shop can open.
 */
#include "app/pages/activities/lucky_store_page.h"

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/lucky_wheel.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// What the wheel's gold eggs buy.
class LuckyGiftGetItemPage : public CCSNode {
 public:
  LuckyGiftGetItemPage(LuckyWheelRecord& record, Callback cb)
      : CCSNode("luckygift_getitem_page"), record_(record), cb_(std::move(cb)) {
    closeButton("Btn_Back");
    for (int i = 1; i <= kStoreGoods; ++i) {
      onClick(control(fmt::format("Btn_Exchange_{}", i)), [this, i] { buy(i); });
    }
  }

  void updateUI_() override {
    const std::string token = app->qz.getNameByQZ(record_.token);
    const std::string ticket = app->qz.getNameByQZ(record_.cast);
    // An introduction that came with the record is kept. Otherwise one is composed and stored in
    // the shared record, so later openings reuse it.
    if (!record_.desc) {
      record_.desc = fmt::format(
          "{0}获得介绍：\n1、每次使用{1}抽奖都会赠送1个{0}\n2、活动结束后不能再使用{0}兑换物品",
          token, ticket);
    }
    control<Label>("tx_Store_Intro").setText(*record_.desc);
    control<Sprite>("IMG_Token").setImage(app->qz.getImageByQZ(record_.token));
    for (int i = 1; i <= kStoreGoods; ++i) {
      // Panel i shows store[i - 1]. A panel past the end is hidden and skipped before the store is
      // indexed.
      const bool has = static_cast<std::size_t>(i) <= record_.store.size();
      control(fmt::format("Panel_Goods_{}", i)).setVisible(has);
      if (!has) continue;
      const WheelStoreGoods& goods = record_.store[i - 1];
      control<Sprite>(fmt::format("ICON_Goods_{}", i)).setImage(app->qz.getImageByQZ(goods.qzid));
      control<Label>(fmt::format("tx_Goods_Name_{}", i)).setText(app->qz.getNameByQZ(goods.qzid));
      auto& count = control<Label>(fmt::format("tx_Goods_Count_{}", i));
      count.setText(fmt::format("x{}", goods.count));
      // A single piece shows no count.
      count.setVisible(goods.count > 1);
      control<Button>(fmt::format("Btn_Exchange_{}", i))
          .setTitle(fmt::format("{}{}", goods.cast, token));
    }
    showTokens();
  }

 private:
  void showTokens() {
    control<Label>("tx_Token_Count")
        .setText(fmt::format("x{}", app->player->getProertyNumByQZID(record_.token)));
  }

  void buy(int i) {
    // The buttons are wired for every panel, filled or not, so the index is checked again before
    // use.
    if (static_cast<std::size_t>(i) > record_.store.size()) return;
    const WheelStoreGoods goods = record_.store[i - 1];
    const std::string token = app->qz.getNameByQZ(record_.token);
    const std::string question = fmt::format(
        "使用{}个{}来兑换{}个{}？\n（剩余{}:{})", goods.cast, token, goods.count,
        app->qz.getNameByQZ(goods.qzid), token, app->player->getProertyNumByQZID(record_.token));
    // Only the exchange's id goes into the callback, as a copy, because the player may answer long
    // after this function has returned.
    confirm(*this, question, [this, exchange = goods.sever] { exchangeFor(exchange); });
  }

  void exchangeFor(const ExchangeId& exchange) {
    // Tied to the page, unlike the answer below: if the page closes first, the gain is still
    // announced and the role fetched, but neither the label nor cb_ is touched.
    const auto done = whileAlive([this](const Result<>&) {
      showTokens();
      if (cb_) cb_();
    });
    app->player->callExcByName(
        exchange, app->game_logic->whileAlive([done](const Result<Rewards>& gains) {
          if (!gains) return app->showNotic(gains.error());
          // Without a first gain that has an object record there is nothing to name, so the notice
          // is skipped, but the role is still fetched.
          if (!gains->empty() && gains->front().record.isObject()) {
            const RewardEntry& first = gains->front();
            const ItemTemplate* info = app->qz.getInfoByQZ(first.QZID);
            app->showNotic(fmt::format("恭喜你换取{}X{}", info ? info->NAME : "未知", first.COUNT),
                           APP_NOTIC_YELLO);
          }
          app->game_logic->refreshRoleData(done);
        }),
        Gains::kOptional);
  }

  LuckyWheelRecord& record_;
  Callback cb_;
};

}  // namespace

void openLuckyStore(Callback cb) {
  auto& cache = app->game_logic->state<LuckyWheelCache>().LuckyGiftShowInfo;
  // Without a loaded record there is nothing to sell, and no page opens.
  if (!cache) return;
  showNewPage<LuckyGiftGetItemPage>(*cache, std::move(cb));
}

}  // namespace vaxo
