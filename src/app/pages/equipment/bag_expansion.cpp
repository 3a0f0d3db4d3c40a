/*
 * Sells further places in the equipment bag. `extendBag` checks the expansions left, then the
 * diamonds, and asks; `buyPlaces` sends the request and books the success on the model that sent
 * it. When no expansions are left, the role may be pointed to its VIP gifts instead.
 */
#include "app/pages/equipment/bag_expansion.h"

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/bag_rules.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

constexpr int kHighestVip = 15;
constexpr int kVipGiftList = 3;
/// From this VIP level on, the box doesn't count the expansions that are left.
constexpr int kVipWithoutCount = 6;

void offerVipGift(const Player& player) {
  // Level 12 with a `vipgift` of 3 makes 15 and ends here; 13 with 3 makes 16 and gets the offer.
  if (player.vip + player.vipgift <= kHighestVip) return;
  confirm(*app->game_logic, "您的背包拓展次数不足,但还有VIP充值大礼包未领,是否前去领取",
          [] { routes::openActivityPage(kVipGiftList); });
}

void buyPlaces(double price) {
  // The request patches, and keeps alive, this model. One fetched meanwhile has the server's count.
  Player& buyer = *app->player;
  const auto bought = [&buyer, price](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    AnalyseModule::onPurchase(std::to_string(item::kBagExpansion), 1, price);
    app->showArrNotic({{"购买成功,装备包裹＋5格", NoticeColor::YELLOW}});
    --buyer.dbbmark;
    // A different address means that the role was fetched anew in the meantime. The count taken
    // off above then went to the old model, so the data is fetched again.
    const bool replaced = &buyer != app->player.get();
    if (replaced || !buyer.chkQzExistCount(item::kBagExpandedTask)) {
      app->game_logic->refreshRoleData();
    }
  };
  buyer.buyBag(BagKind::kEquipment, app->game_logic->whileAlive(bought));
}

}  // namespace

void extendBag() {
  const Player& player = *app->player;
  if (player.dbbmark <= 0) return offerVipGift(player);
  // The price is fixed here and carried by value into the purchase, so the figure reported to the
  // statistics is the one that the question named.
  const double price = expansionPrice(player.bagslots);
  if (player.dcoin < price) return;

  auto question = fmt::format(
      "你的背包已满,无法获得更多的战斗奖励\n需要花 {} 钻石购买 5 个包裹格吗?", numberText(price));
  if (player.vip < kVipWithoutCount) question += fmt::format("(还有{}次机会)", player.dbbmark);
  confirmPayment(*app->game_logic, std::move(question), [price] { buyPlaces(price); });
}

}  // namespace vaxo
