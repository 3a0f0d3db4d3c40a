/*
 * Sells more places in the equipment bag or the pet pen through one shared path. The public
 * functions work out the price, `offer` checks the remaining expansions and the diamonds and asks
 * the player, and `buy` sends the request once confirmed. The two cases differ only in the
 * Expansion constant that is passed along.
 */
#include "app/dialogs/bag_expansion.h"

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"

namespace vaxo {
namespace {

/// From this VIP level on, the player is not told how many expansions are left.
constexpr int kUncountedVip = 6;

/// All in which the equipment bag and the pet pen differ.
struct Expansion {
  BagKind kind;
  // A pointer to member, so the same code can read and lower either counter on whichever model it
  // is given.
  int RoleFields::*expansionsLeft;
  int analyticsItem;
  /// The growth task that the first purchase completes.
  int task;
  // The template is checked at compile time against these argument types, so the price must stay
  // an std::int64_t and the count an int.
  fmt::format_string<std::int64_t&> question;
  fmt::format_string<const int&> countNote;
  const char* noneLeft;
  const char* bought;
};

constexpr Expansion kBag{
    .kind = BagKind::kEquipment,
    .expansionsLeft = &RoleFields::dbbmark,
    .analyticsItem = item::kBagExpansion,
    .task = item::kBagExpandedTask,
    .question = "你的背包已满,无法获得更多的战斗奖励\n需要花 {} 钻石购买 5 个包裹格吗?",
    .countNote = "(还有{}次机会)",
    .noneLeft = "您的背包拓展次数不足,但还有VIP充值大礼包未领,是否前去领取",
    .bought = "购买成功,装备包裹＋5格",
};

constexpr Expansion kPen{
    .kind = BagKind::kPets,
    .expansionsLeft = &RoleFields::dbpmark,
    .analyticsItem = item::kPenExpansion,
    .task = item::kPenExpandedTask,
    .question = "你的背包已满,无法捕捉更多的宠物\n需要花 {} 钻石购买 5 个兽栏空位吗?",
    .countNote = "(还有{}次)",
    .noneLeft = "您的兽栏拓展次数不足,但还有VIP充值大礼包未领,是否前去领取",
    .bought = "购买成功,宠物包裹＋5格",
};

void buy(const Expansion& expansion, std::int64_t price) {
  // The buyer is kept because app->player may be another model when the answer comes; the count is
  // lowered on the one that bought.
  const auto onAnswer = [expansion, price, buyer = app->player](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    --(*buyer.*expansion.expansionsLeft);
    AnalyseModule::onPurchase(std::to_string(expansion.analyticsItem), 1, price);
    app->showArrNotic({{expansion.bought, NoticeColor::YELLOW}});
    // A model that was fetched meanwhile may not know of the purchase.
    if (buyer != app->player || !buyer->chkQzExistCount(expansion.task)) {
      app->game_logic->refreshRoleData();
    }
  };
  app->player->buyBag(expansion.kind, app->game_logic->whileAlive(onAnswer));
}

void offer(const Expansion& expansion, std::int64_t price) {
  const Player& player = *app->player;
  const int left = player.*expansion.expansionsLeft;
  // Tested before the price, so a player short of diamonds still gets the gift offer.
  if (left <= 0) return offerVipGift(expansion.noneLeft);
  if (player.dcoin < price) return;

  auto question = fmt::format(expansion.question, price);
  // VIP 5 still sees the count, VIP 6 doesn't.
  if (player.vip < kUncountedVip) question += fmt::format(expansion.countNote, left);
  confirmPayment(*app->game_logic, question, [expansion, price] { buy(expansion, price); });
}

}  // namespace

// With 50 slots the price is 2 * 50 + 10 = 110.
void offerBagPlaces() { offer(kBag, std::int64_t{2} * app->player->bagslots + 10); }

// With 20 slots the price is 4 * 20 + 80 = 160.
void offerPenPlaces() { offer(kPen, std::int64_t{4} * app->player->petslots + 80); }

}  // namespace vaxo
