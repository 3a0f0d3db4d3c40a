// The lucky wheel: twelve prizes drawn here, free draws at the day's hours or tickets bought with
// diamonds, and gold eggs for every draw that buy the goods of its own shop.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kTicket = 30207;
constexpr int kToken = 30208;
constexpr int kEightDraws = 8;

struct Sector {
  Reward prize;
  /// How often the wheel stops on it, against the others.
  double weight;
};

const std::array<Sector, 12>& sectors() {
  using namespace item;
  static const std::array<Sector, 12> kSectors{{
      {{kDiamonds, 500}, 1},
      {{kStoneCoins, 20000}, 14},
      {{kPetMeat, 10}, 14},
      {{kIntensifyStone, 5}, 12},
      {{kFireSeed, 200}, 12},
      {{kLuckyCoin, 2}, 8},
      {{kDiamonds, 50}, 6},
      {{kStoneCoins, 100000}, 6},
      {{kMiddleMeat, 5}, 10},
      {{kGodStone, 1}, 5},
      {{kFireStone, 3}, 8},
      {{kGuardianWing, 1}, 4},
  }};
  return kSectors;
}

struct StoreGoods {
  Reward goods;
  int price;
  const char* exchange;
};

constexpr StoreGoods kStore[] = {
    {{item::kIntensifyStone, 10}, 5, "LUCKY_STORE_1"},
    {{item::kLuckyCoin, 5}, 8, "LUCKY_STORE_2"},
    {{item::kFireStone, 5}, 10, "LUCKY_STORE_3"},
    {{item::kGodStone, 2}, 15, "LUCKY_STORE_4"},
    {{item::kGoldenWing, 1}, 30, "LUCKY_STORE_5"},
    {{item::kSpecialPet, 1}, 80, "LUCKY_STORE_6"},
};

struct TicketPack {
  int diamonds;
  int tickets;
  const char* exchange;
};

constexpr TicketPack kPacks[] = {
    {300, 1, "BUY_SLIVER_EGG_1"}, {2280, 8, "BUY_SLIVER_EGG_8"}, {10800, 40, "BUY_SLIVER_EGG_40"}};

constexpr int kFreeDrawHours[] = {9, 12, 16, 20};

/// One free draw from midnight and one more from each of the hours; those missed stay open.
bool isFreeDrawDue(const Role& role, Moment now) {
  const auto opened =
      std::ranges::count_if(kFreeDrawHours, [hour = now.hour()](int from) { return hour >= from; });
  return role.lukrou <= opened;
}

/// The role's `startlucky` and `endlucky` are what the client shows, so they decide; both are 0
/// while the wheel is closed. The start is in the event, the end is not.
void requireRunning(const Request& request) {
  const Role& role = request.role;
  const std::int64_t now = request.now.seconds();
  require(role.endlucky > 0 && now >= role.startlucky && now < role.endlucky,
          "幸运大抽奖不在活动时间内");
}

Json wheelRecord() {
  Json reward = Json::array();
  for (const Sector& sector : sectors()) {
    reward.push_back({{"qzid", sector.prize.qzid}, {"count", sector.prize.count}});
  }
  Json store = Json::array();
  for (const StoreGoods& goods : kStore) {
    store.push_back({{"qzid", goods.goods.qzid},
                     {"count", goods.goods.count},
                     {"cast", goods.price},
                     {"sever", goods.exchange}});
  }
  return {{"cast", kTicket}, {"token", kToken}, {"reward", reward}, {"store", store}};
}

Reward drawPrize(Dice& dice) {
  std::array<double, 12> weights{};
  std::ranges::transform(sectors(), weights.begin(), &Sector::weight);
  return sectors()[dice.weighted(weights)].prize;
}

/// The prizes come first, in the order drawn, then the gold eggs of the draws.
Json draw(Request& request, int draws) {
  Role& role = request.role;
  Rewards prizes;
  for (int i = 0; i < draws; ++i) prizes.push_back(drawPrize(request.dice));
  prizes.push_back({kToken, draws});
  return grant(role, std::move(prizes), request);
}

Json turnWheel(Request& request) {
  if (request.form.flag("cache")) return wheelRecord();
  requireRunning(request);
  Role& role = request.role;
  const int draws = request.form.has("time") ? request.form.integer("time", 1, kEightDraws) : 1;
  if (draws == 1 && isFreeDrawDue(role, request.now)) {
    ++role.lukrou;
  } else {
    require(draws == 1 || draws == kEightDraws, "抽奖次数不对");
    require(role.count(kTicket) >= draws, "银蛋不足");
    role.setCount(kTicket, role.count(kTicket) - draws);
  }
  return draw(request, draws);
}

Json buyTickets(Request& request, const TicketPack& pack) {
  requireRunning(request);
  pay(request.role, {item::kDiamonds, pack.diamonds}, request.tables);
  return grant(request.role, {{kTicket, pack.tickets}}, request);
}

Json buyStoreGoods(Request& request, const StoreGoods& goods) {
  requireRunning(request);
  Role& role = request.role;
  require(role.count(kToken) >= goods.price, "金蛋不足");
  role.setCount(kToken, role.count(kToken) - goods.price);
  return grant(role, {goods.goods}, request);
}

}  // namespace

void addLuckyWheelRules(RuleBook& rules) {
  rules.add("/lukrou", turnWheel);
  for (const TicketPack& pack : kPacks) {
    rules.addExchange(pack.exchange,
                      [&pack](Request& request) { return buyTickets(request, pack); });
  }
  for (const StoreGoods& goods : kStore) {
    rules.addExchange(goods.exchange,
                      [&goods](Request& request) { return buyStoreGoods(request, goods); });
  }
}

}  // namespace vaxo::server
