// The Christmas event: stockings draw a gift and bring a hat, and hats buy fixed offers.

#include <array>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rules/events.h"

namespace vaxo::server {
namespace {

// Runs an exchange economy with two items: diamonds buy stockings, a stocking is spent on a random
// gift and a hat, and hats are traded for goods of a fixed price. The event page sends the client
// the names of the draw and offer exchanges, which must match those registered at the end.
// Exchanges are registered whether or not the event runs, so each rule checks that for itself.
// Payment comes before the grant throughout.
constexpr auto kDraw = "XMAS_DRAW";
constexpr int kStockingsPerDraw = 1;

struct Offer {
  Reward goods;
  std::int64_t hats;
};

// The position of an offer determines its exchange name, so inserting one in the middle renames
// those after it.
constexpr std::array kOffers{
    Offer{{item::kIntensifyPack, 1}, 20},
    Offer{{item::kPetPack, 1}, 30},
    Offer{{30318, 1}, 15},
    Offer{{30323, 2}, 10},
    Offer{{30306, 1}, 25},
    Offer{{item::kStoneCoins, 50000}, 5},
    Offer{{item::kIntensifyStone, 30}, 8},
    Offer{{item::kGodStone, 10}, 12},
};

// Offer 0 becomes XMAS_EXCHANGE_1. Page and registration share this function so that they agree.
std::string offerExchange(std::size_t offer) {
  return "XMAS_EXCHANGE_" + std::to_string(offer + 1);
}

struct Gift {
  Reward reward;
  double weight;
};

// The weights add up to 100, so each reads as a percentage. Changing one shifts the odds of the
// others too.
constexpr std::array kGifts{
    Gift{{item::kStoneCoins, 20000}, 30},
    Gift{{item::kIntensifyStone, 5}, 20},
    Gift{{item::kLuckyCoin, 2}, 15},
    Gift{{item::kFireStone, 1}, 10},
    Gift{{item::kDiamonds, 50}, 10},
    Gift{{30323, 1}, 8},
    Gift{{30318, 1}, 5},
    Gift{{item::kPetPack, 1}, 2},
};

Json eventData(Request& request) {
  requireEvent(request, event::kChristmas);
  Json exchange = Json::array();
  for (std::size_t offer = 0; offer < kOffers.size(); ++offer) {
    exchange.push_back({{"QZID", kOffers[offer].goods.qzid},
                        {"COUNT", kOffers[offer].goods.count},
                        {"NEED", kOffers[offer].hats},
                        {"API", offerExchange(offer)}});
  }
  return {{"rewardqzid", item::kChristmasStocking},
          {"rewardcount", kStockingsPerDraw},
          {"rewardapi", kDraw},
          {"exchangeqzid", item::kChristmasHat},
          {"exchange", exchange}};
}

/// Every stocking spent brings a hat besides the gift.
Json draw(Request& request) {
  requireEvent(request, event::kChristmas);
  pay(request.role, {item::kChristmasStocking, kStockingsPerDraw}, request.tables);
  // The dice take bare weights. They are copied in the order of `kGifts`, so the position drawn is
  // also the position of the gift.
  std::array<double, kGifts.size()> weights{};
  for (std::size_t gift = 0; gift < kGifts.size(); ++gift) weights[gift] = kGifts[gift].weight;
  const Reward gift = kGifts[request.dice.weighted(weights)].reward;
  return grant(request.role, {gift, {item::kChristmasHat, kStockingsPerDraw}}, request);
}

// The offer is captured by value, so the rule owns its copy and does not depend on the reference
// after this function returns.
RuleBook::RoleRule exchange(const Offer& offer) {
  return [offer](Request& request) -> Json {
    requireEvent(request, event::kChristmas);
    pay(request.role, {item::kChristmasHat, offer.hats}, request.tables);
    return grant(request.role, {offer.goods}, request);
  };
}

RuleBook::RoleRule stockings(std::int64_t diamonds, std::int64_t count) {
  return [=](Request& request) -> Json {
    requireEvent(request, event::kChristmas);
    pay(request.role, {item::kDiamonds, diamonds}, request.tables);
    return grant(request.role, {{item::kChristmasStocking, count}}, request);
  };
}

}  // namespace

void addChristmasRules(RuleBook& rules) {
  rules.add("/christmasInfo", eventData);
  rules.addExchange(kDraw, draw);
  for (std::size_t offer = 0; offer < kOffers.size(); ++offer) {
    rules.addExchange(offerExchange(offer), exchange(kOffers[offer]));
  }
  // Larger packs are cheaper per stocking: 300 diamonds, then 270, then 255.
  rules.addExchange("EXC_REWARD_LOW", stockings(300, 1));
  rules.addExchange("EXC_REWARD_NORMAL", stockings(2160, 8));
  rules.addExchange("EXC_REWARD_HIGH", stockings(5100, 20));
}

}  // namespace vaxo::server
