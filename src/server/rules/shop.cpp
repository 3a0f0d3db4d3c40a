// The shop: six goods for each role, new every morning or for diamonds.

#include <algorithm>
#include <array>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kSlots = 6;
constexpr int kRestockHour = 6;
constexpr int kRefreshPrice = 30;

/// The tenths of the usual price that are asked.
constexpr int kFullPrice = 10;
constexpr std::array kDiscounts{kFullPrice, 7, 5, 3};
constexpr std::array kDiscountWeights{65.0, 20.0, 11.0, 4.0};

struct Goods {
  int id = 0;
  Reward reward;
  std::string money;
  std::int64_t total = 0;
  int discount = kFullPrice;
  bool sold = false;
  VAXO_JSON_MEMBERS(Goods, id, reward, money, total, discount, sold)
};

struct ShopState {
  static constexpr auto kKey = "shop";
  int stockDay = 0;
  /// No id is used twice, so a tap on an old offer never buys something of a new one.
  int lastId = 0;
  std::vector<Goods> goods;
  VAXO_JSON_MEMBERS(ShopState, stockDay, lastId, goods)
};

int shopDay(Moment now) { return now.day() - (now.hour() < kRestockHour ? 1 : 0); }

int currencyOf(const Goods& goods) {
  if (goods.money == "stone") return item::kStoneCoins;
  return goods.money == "lucky" ? item::kLuckyCoin : item::kDiamonds;
}

void restock(ShopState& shop, const Request& request) {
  const Json& catalogue = request.tables.raw("SHOP");
  std::vector<double> weights;
  for (const Json& row : catalogue) {
    weights.push_back(row.at("LEVEL") <= request.role.level || request.role.reincarnation > 0
                          ? row.at("WEIGHT").get<double>()
                          : 0);
  }

  shop.stockDay = shopDay(request.now);
  shop.goods.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    const int picked = request.dice.weighted(weights);
    weights[picked] = 0;
    const Json& row = catalogue.at(picked);
    const int discount = kDiscounts[request.dice.weighted(kDiscountWeights)];
    shop.goods.push_back({.id = ++shop.lastId,
                          .reward = row.get<Reward>(),
                          .money = row.at("MONEY"),
                          .total = row.at("PRICE").get<std::int64_t>() * discount / kFullPrice,
                          .discount = discount});
  }
}

Json offerRecord(const ShopState& shop) {
  Json offer = Json::object();
  for (const Goods& goods : shop.goods) {
    Json& entry = offer[std::to_string(goods.id)] = goods.reward;
    entry["MONEY"] = goods.money;
    entry["TOTAL"] = goods.total;
    if (goods.discount != kFullPrice) entry["DISCOUNT"] = goods.discount;
    if (goods.sold) entry["InValid"] = true;
  }
  return offer;
}

/// The morning's goods come only when the list is asked for. A client keeps the offer that it has
/// loaded, and what it shows must stay on sale.
Json listGoods(Request& request) {
  auto& shop = request.role.features.of<ShopState>();
  if (shop.stockDay < shopDay(request.now)) restock(shop, request);
  return offerRecord(shop);
}

Json buyGoods(Request& request) {
  auto& offer = request.role.features.of<ShopState>().goods;
  const auto goods = std::ranges::find(offer, request.form.integer("gid"), &Goods::id);
  require(goods != offer.end(), "该商品已经下架");
  require(!goods->sold, "该商品已经售罄");

  pay(request.role, {currencyOf(*goods), goods->total}, request.tables);
  goods->sold = true;
  return grant(request.role, {goods->reward}, request);
}

Json refreshGoods(Request& request) {
  Role& role = request.role;
  require(role.drsmark > 0, "今日的商城刷新次数已用完");
  pay(role, {item::kDiamonds, kRefreshPrice}, request.tables);

  --role.drsmark;
  role.setMark(item::kTaskRefreshShop);
  auto& shop = role.features.of<ShopState>();
  restock(shop, request);
  return {{"cast", kRefreshPrice}, {"goods", offerRecord(shop)}};
}

}  // namespace

void addShopRules(RuleBook& rules) {
  rules.add("/shopslist", listGoods);
  rules.add("/shopsbuy", buyGoods);
  rules.add("/shopsrefresh", refreshGoods);
}

}  // namespace vaxo::server
