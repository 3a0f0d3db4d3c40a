// The calendars of a newly opened server, for its first fourteen days: a gift for each day of
// logging in, two rewards a day for the recharge total, and a reward for the day's arena place and
// for the place in the hundred-opponent challenge.

#include <optional>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/model/servers.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kCalendarDays = 14;

/// Where the server has been open for less than the calendars last, a role's windows end with
/// them. They are fixed when the role is first seen, as the server's opening day is then known.
void openNewServerWindows(Request& request) {
  Role& role = request.role;
  if (role.startreward != 0) return;
  const int daysOpen = gameServer(role.sid).daysOpen;
  if (daysOpen < 0 || daysOpen >= kCalendarDays) return;
  const std::int64_t end = request.now.midnight() + (kCalendarDays - daysOpen) * kSecondsPerDay;
  role.startreward = role.rechargereward = role.pvpreward = role.towereward = end;
}

/// The arena's and the hundred-opponent challenge's daily ranks, and their rewards.
struct RankCalendar {
  int marker;
  int before;
  /// The local hour at which the day's ranking is settled.
  int settleHour;
  int Role::*claim;
  int Role::*done;
  Rewards rewards;
};

const RankCalendar& arenaRanks() {
  static const RankCalendar kArena{90062,
                                   100,
                                   21,
                                   &Role::startpvp1,
                                   &Role::startpvpf,
                                   {{item::kDiamonds, 100}, {item::kIntensifyStone, 5}}};
  return kArena;
}

const RankCalendar& towerRanks() {
  static const RankCalendar kTower{90067,
                                   50,
                                   6,
                                   &Role::startower1,
                                   &Role::startowerf,
                                   {{item::kDiamonds, 80}, {item::kGodStone, 1}}};
  return kTower;
}

/// The arena's place, or the place by this week's floors of the hundred-opponent challenge.
int towerPlace(Request& request) {
  const Role& role = request.role;
  int place = 1;
  for (const RoleId other : request.roles.onServer(role.sid)) {
    if (other != role.id && request.roles.view(other).weekfloor > role.weekfloor) ++place;
  }
  return role.weekfloor > 0 ? place : 0;
}

/// Which days' rankings have been settled for the role.
struct RankSettlements {
  static constexpr auto kKey = "newServerRanks";
  int arenaDay = 0;
  int towerDay = 0;
  VAXO_JSON_MEMBERS(RankSettlements, arenaDay, towerDay)
};

/// At each day's hour of settlement the role's place decides whether the day's reward waits.
void settleRanks(Request& request) {
  Role& role = request.role;
  if (role.pvpreward <= request.now.seconds()) return;
  auto& settled = role.features.of<RankSettlements>();
  const auto settle = [&](const RankCalendar& ranks, int& day, int place) {
    if (day == request.now.day()) return;
    if (day < request.now.day()) {
      role.*ranks.claim = 0;
      role.*ranks.done = 0;
    }
    if (request.now.hour() < ranks.settleHour) return;
    day = request.now.day();
    if (place >= 1 && place <= ranks.before)
      role.*ranks.claim = 1;
    else
      role.*ranks.done = 1;
  };
  settle(arenaRanks(), settled.arenaDay, role.rank);
  settle(towerRanks(), settled.towerDay, towerPlace(request));
}

/// When day `day` (from 1) of the role's calendars ends, in seconds; none outside them.
std::int64_t endOfDay(const Role& role, int day) {
  return role.startreward - (kCalendarDays - day) * kSecondsPerDay;
}

std::optional<int> todayOf(const Request& request) {
  const Role& role = request.role;
  if (role.startreward <= request.now.seconds()) return std::nullopt;
  for (int day = 1; day <= kCalendarDays; ++day) {
    if (endOfDay(role, day) > request.now.seconds()) return day;
  }
  return std::nullopt;
}

Rewards dailyGift(int day) {
  const bool feast = day % 7 == 0;
  Rewards gift{{item::kDiamonds, feast ? 100 : 20 + 5 * day}, {item::kStoneCoins, 10000 * day}};
  gift.push_back(feast ? Reward{item::kGodStone, 2} : Reward{item::kPetMeat, 5 + day});
  return gift;
}

struct ChargeDay {
  int lv1;
  int lv2;
  Rewards first;
  Rewards second;
};

ChargeDay chargeDay(int day) {
  return {6 * day,
          30 * day,
          {{item::kDiamonds, 30 + 10 * day}, {item::kIntensifyStone, 2 + day / 2}},
          {{item::kDiamonds, 100 + 20 * day}, {item::kFireStone, 1 + day / 3}}};
}

template <class Describe>
Json calendarOf(const Role& role, Describe describe) {
  Json days = Json::array();
  for (int day = 1; day <= kCalendarDays; ++day) {
    Json record = describe(day);
    record["TIME"] = endOfDay(role, day) * 1000;
    days.push_back(record);
  }
  return days;
}

Json serverStart(Request& request) {
  Role& role = request.role;
  if (!request.form.flag("get")) {
    if (role.startreward <= 0) return Json::array();
    return calendarOf(role, [](int day) { return Json{{"OUT", dailyGift(day)}}; });
  }
  const auto today = todayOf(request);
  require(today.has_value(), "新服福利活动已经结束");
  require(role.welfareTaken < 1, "今天的新服福利已经领过了");
  role.welfareTaken = 1;
  return grant(role, dailyGift(*today), request);
}

Json serverCharge(Request& request) {
  Role& role = request.role;
  if (!request.form.flag("get")) {
    if (role.rechargereward <= 0) return Json::array();
    return calendarOf(role, [](int day) {
      const ChargeDay charge = chargeDay(day);
      return Json{{"LV1_RECHARGE", charge.lv1},
                  {"LV2_RECHARGE", charge.lv2},
                  {"LV1", charge.first},
                  {"LV2", charge.second}};
    });
  }
  const auto today = todayOf(request);
  require(today.has_value(), "充值奖励活动已经结束");
  const ChargeDay charge = chargeDay(*today);
  if (role.startrecharge1 < 1 && role.recharge >= charge.lv1) {
    role.startrecharge1 = 1;
    return grant(role, charge.first, request);
  }
  require(role.startrecharge2 < 1, "今天的充值奖励已经全部领过了");
  require(role.recharge >= charge.lv2, "累计充值还不够哦");
  role.startrecharge2 = 1;
  return grant(role, charge.second, request);
}

Json rankCalendar(Request& request, const RankCalendar& ranks) {
  Role& role = request.role;
  if (!request.form.flag("get")) {
    if (role.pvpreward <= 0) return Json::array();
    return calendarOf(role, [&ranks](int) {
      return Json{{"BEFORE", ranks.before},
                  {"OUT", Json::array({{{"QZID", ranks.marker}}})},
                  {"REWARDS", ranks.rewards}};
    });
  }
  require(todayOf(request).has_value(), "新服排名活动已经结束");
  require(role.*ranks.claim > 0, "今天没有可以领取的排名奖励");
  role.*ranks.claim = 0;
  role.*ranks.done = 1;
  return grant(role, ranks.rewards, request);
}

Json arenaCalendar(Request& request) { return rankCalendar(request, arenaRanks()); }
Json towerCalendar(Request& request) { return rankCalendar(request, towerRanks()); }

}  // namespace

void addNewServerRules(RuleBook& rules) {
  rules.beforeEachRequest(openNewServerWindows);
  rules.beforeEachRequest(settleRanks);
  rules.add("/role/serpvp", arenaCalendar);
  rules.add("/role/sertower", towerCalendar);
  rules.add("/role/serverstart", serverStart);
  rules.add("/role/rechargereward", serverCharge);
}

}  // namespace vaxo::server
