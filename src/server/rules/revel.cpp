// The seven-day shop: in each of a role's first seven days, one item at half price.

#include <array>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

/// The most of a day's offer that a role may buy.
constexpr int kDailyLimit = 10;

struct Offer {
  Reward goods;
  std::int64_t diamonds;
};

// Indexed by days since the role's creation day, so entry 0 is sold on that day itself. Count and
// price are for one purchase, and the array's length sets how many days the shop runs.
constexpr std::array kOffers{
    Offer{{item::kIntensifyStone, 20}, 100},
    Offer{{30172, 10}, 80},
    Offer{{item::kLuckyCoin, 5}, 100},
    Offer{{item::kFireStone, 3}, 120},
    Offer{{item::kGodStone, 5}, 150},
    Offer{{30203, 2}, 100},
    Offer{{30305, 1}, 200},
};

struct RevelToday {
  static constexpr auto kKey = "revel";
  int bought = 0;
  VAXO_JSON_MEMBERS(RevelToday, bought)
};

// create_date is in seconds while Moment takes milliseconds; the result is in seconds again, the
// midnight that starts the creation day.
std::int64_t firstMidnight(const Role& role) { return Moment{role.create_date * 1000}.midnight(); }

Json offers(const Role& role) {
  Json list = Json::array();
  for (std::size_t day = 0; day < kOffers.size(); ++day) {
    const std::int64_t end =
        firstMidnight(role) + static_cast<std::int64_t>(day + 1) * kSecondsPerDay;
    list.push_back({{"TIME", end * 1000},
                    {"INPUT", Rewards{{item::kDiamonds, kOffers[day].diamonds}}},
                    {"OUTPUT", Rewards{kOffers[day].goods}}});
  }
  return list;
}

Json buy(Request& request) {
  Role& role = request.role;
  const int times = request.form.integer("time", 1, kDailyLimit);
  // Days turn at midnight, not 24 hours after creation: a role made at 23:00 gets the second offer
  // an hour later.
  const std::int64_t day = (request.now.midnight() - firstMidnight(role)) / kSecondsPerDay;
  // Besides ending the event, the range check keeps the index into kOffers below within the array.
  require(day >= 0 && day < std::ssize(kOffers) && request.now.seconds() < role.revelshop,
          "七天狂欢已经结束");
  auto& today = role.today.of<RevelToday>();
  require(today.bought + times <= kDailyLimit, "今天的特价道具已经买完了,明天再来吧");

  const Offer& offer = kOffers[day];
  // Price and goods scale by the same factor: three purchases of the first offer cost 300 diamonds
  // and give 60 stones.
  pay(role, {item::kDiamonds, offer.diamonds * times}, request.tables);
  today.bought += times;
  return grant(role, {{offer.goods.qzid, offer.goods.count * times}}, request);
}

Json revel(Request& request) {
  if (request.form.flag("get")) return buy(request);
  return offers(request.role);
}

}  // namespace

void addRevelRules(RuleBook& rules) { rules.add("/role/day7", revel); }

}  // namespace vaxo::server
