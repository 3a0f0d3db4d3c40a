// Lucky coins, and the cards that they pay for. Every card is a pet.

#include <array>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"
#include "server/rules/messages.h"

namespace vaxo::server {
namespace {

constexpr int kMostStars = 5;
constexpr int kLuckPerCoin = 10;
/// The kinds after this one come only from bosses, fusing and events.
constexpr int kLastCardPet = 20115;

struct Grade {
  const char* key;
  int coins;
  int leastTalent;
  /// In percent, for one to five stars.
  std::array<double, kMostStars> starChances;
};

constexpr std::array kGrades{
    Grade{"LUCKY_LOW", 1, 0, {45, 38, 15, 2, 0}},
    Grade{"LUCKY_MID", 5, 20, {0, 25, 52, 20, 3}},
    Grade{"LUCKY_HIGH", 10, 40, {0, 0, 40, 46, 14}},
};

struct Draw {
  const char* suffix;
  int paidCards;
  /// A VIP's daily chance adds one.
  int freeCards;
};

constexpr std::array kDraws{Draw{"", 1, 0}, Draw{"_10", 10, 0}, Draw{"_VIP", 1, 1}};

struct CoinPack {
  const char* exchange;
  int diamonds;
  int coins;
};

constexpr std::array kCoinPacks{CoinPack{"LUCKY_COIN_10", 500, 10},
                                CoinPack{"LUCKY_COIN_100", 4800, 100}};

const PetTemplate& rollCard(const Grade& grade, const World& world) {
  const int stars = 1 + world.dice.weighted(grade.starChances);
  std::vector<const PetTemplate*> kinds;
  for (const auto& [qzid, kind] : world.tables.pets()) {
    if (qzid <= kLastCardPet && kind.stars == stars) kinds.push_back(&kind);
  }
  return *world.dice.pick(kinds);
}

Json drawCards(Request& request, const Grade& grade, const Draw& draw) {
  Role& role = request.role;
  // One free place will do for any draw, as the client promises; the tutorial's draw needs none.
  require(role.penRoom() > 0 || !role.hasMark(item::kTaskLuckyCard), "兽栏已满,请先清理兽栏");
  if (draw.freeCards > 0) {
    require(role.viplucky > 0, "今日VIP抽卡机会已用完");
    --role.viplucky;
  }
  pay(role, {item::kLuckyCoin, grade.coins * draw.paidCards}, request.tables);

  // The client turns one card for each entry, so equal pets are not added up.
  Rewards cards;
  const PetTemplate* legend = nullptr;
  const int count = draw.paidCards + draw.freeCards;
  for (int card = 0; card < count; ++card) {
    const PetTemplate& kind = rollCard(grade, request);
    role.add(rollPet(kind.qzid, request.dice, grade.leastTalent));
    cards.push_back({kind.qzid});
    if (kind.stars == kMostStars) legend = &kind;
  }
  grantRegardless(role, cards.emplace_back(item::kLuckValue, count * grade.coins * kLuckPerCoin),
                  request);
  role.drawTimes += draw.paidCards;
  role.setMark(item::kTaskLuckyCard);
  if (legend) announce(request, role, {"[@@] 从来吉卡中抽到了 [@@]！", {role.name, legend->name}});
  return cards;
}

Json buyCoins(Request& request, const CoinPack& pack) {
  pay(request.role, {item::kDiamonds, pack.diamonds}, request.tables);
  return grant(request.role, {{item::kLuckyCoin, pack.coins}}, request);
}

}  // namespace

void addLuckyCardRules(RuleBook& rules) {
  for (const Grade& grade : kGrades) {
    for (const Draw& draw : kDraws) {
      rules.addExchange(std::string(grade.key) + draw.suffix, [grade, draw](Request& request) {
        return drawCards(request, grade, draw);
      });
    }
  }
  for (const CoinPack& pack : kCoinPacks) {
    rules.addExchange(pack.exchange, [pack](Request& request) { return buyCoins(request, pack); });
  }
}

}  // namespace vaxo::server
