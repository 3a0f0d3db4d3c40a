// The defend war: charms, honour points against the dark pet, the ranking and its rewards.

#include "server/rules/defend_war.h"

#include <algorithm>
#include <array>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/residents/residents.h"
#include "server/rules/events.h"

namespace vaxo::server {
namespace {

constexpr int kCharmsPerClaim = 2;
/// The daily charm can be claimed once in each of these, from its hour to the next.
constexpr std::array kClaimHours{0, 9, 12, 16, 20};
// Limits both the list that is shown and the ranks that may claim the final reward.
constexpr std::size_t kRankedRoles = 100;

// Kept with the role across days. The week says which war the honour and the rewarded flag belong
// to; nothing clears them when a week ends, so readers must compare it or go through thisWeeks.
struct DefendState {
  static constexpr auto kKey = "defend";
  int week = 0;
  std::int64_t honour = 0;
  bool rewarded = false;
  VAXO_JSON_MEMBERS(DefendState, week, honour, rewarded)
};

/// Dropped every day.
struct DefendClaims {
  static constexpr auto kKey = "defendClaims";
  /// The windows of today that are over or claimed.
  int picked = 0;
  VAXO_JSON_MEMBERS(DefendClaims, picked)
};

DefendState& thisWeeks(Request& request) {
  auto& state = request.role.features.of<DefendState>();
  // The first use in a new week replaces the whole state, which puts honour back to 0 and rewarded
  // to false.
  if (state.week != eventWeek(request.now)) state = {.week = eventWeek(request.now)};
  return state;
}

// Reads without resetting, so it suits roles that are only viewed. Honour from another week counts
// as 0.
std::int64_t honourOf(const Role& role, int week) {
  const auto state = role.features.read<DefendState>();
  return state.week == week ? state.honour : 0;
}

/// The computer's roles gain honour through the fighting days, each at a pace of its own.
std::int64_t residentHonour(const Role& resident, const Call& call) {
  constexpr std::int64_t kMostHonour = 4000;
  constexpr std::int64_t kFightingSeconds = 5 * kSecondsPerDay;
  const auto fight = runningWindow(call, event::kDefendWar);
  const std::int64_t elapsed = fight ? call.now.seconds() - fight->start : kFightingSeconds;
  // The pace is the honour reached at the end of the fight, from 0 to 3999, fixed by id and week
  // so that each request computes the same. For id 1 in week 0 it is 7919 % 4000 = 3919; one day
  // into the five that gives 3919 / 5 = 783. Once the fight is over, elapsed is the full five days
  // and the honour stands still.
  const std::int64_t pace = (resident.id * 7919 + eventWeek(call.now) * 104729) % kMostHonour;
  return pace * std::min(elapsed, kFightingSeconds) / kFightingSeconds;
}

struct Standing {
  RoleId id = 0;
  std::string name;
  std::int64_t honour = 0;
  int vip = 0;
};

/// Everyone on the role's server with honour, the most first.
std::vector<Standing> standings(Request& request) {
  const int week = eventWeek(request.now);
  std::vector<Standing> all;
  std::vector<RoleId> ids = residentsOf(request, request.role.sid);
  for (const RoleId id : request.roles.onServer(request.role.sid)) {
    // A resident may also be among the server's roles; adding it twice would give it two places
    // and push down the roles below.
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  for (const RoleId id : ids) {
    // The asking role is taken from the request, so that changes this request has already made to
    // it count.
    const Role& role = id == request.role.id ? request.role : request.roles.view(id);
    const std::int64_t honour =
        role.account == kNoAccount ? residentHonour(role, request) : honourOf(role, week);
    if (honour > 0) all.push_back({id, role.name, honour, role.vip});
  }
  // Stable, so roles with equal honour keep the order in which they were gathered: residents come
  // before the roles added after them.
  std::ranges::stable_sort(all, std::ranges::greater(), &Standing::honour);
  return all;
}

/// From 1; 0 without honour.
int rankOf(Request& request) {
  // The rank comes from the full standings, so it can exceed the hundred places that ranking
  // shows.
  const auto all = standings(request);
  const auto found = std::ranges::find(all, request.role.id, &Standing::id);
  return found == all.end() ? 0 : static_cast<int>(found - all.begin()) + 1;
}

void requireWar(const Request& request) {
  require(
      runningWindow(request, event::kDefendWar) || runningWindow(request, event::kDefendWarOver),
      "保卫战尚未开启");
}

// Counts the claim hours already reached today: 1 at 08:00, because hour 0 has passed, 3 at 13:00
// and 5 from 20:00.
int windowsOpened(Moment now) {
  return static_cast<int>(
      std::ranges::count_if(kClaimHours, [&](int hour) { return now.hour() >= hour; }));
}

Json myInfo(Request& request) {
  requireWar(request);
  const int rank = rankOf(request);
  return {{"myhonor", thisWeeks(request).honour},
          {"bonus", rank},
          {"picked", request.role.today.of<DefendClaims>().picked}};
}

Json ranking(Request& request) {
  requireWar(request);
  Json list = Json::array();
  for (const Standing& standing : standings(request)) {
    if (list.size() == kRankedRoles) break;
    list.push_back({{"name", standing.name}, {"honor", standing.honour}, {"vip", standing.vip}});
  }
  return list;
}

Json claimCharms(Request& request) {
  require(runningWindow(request, event::kDefendWar).has_value(), "保卫战已经结束");
  auto& claims = request.role.today.of<DefendClaims>();
  const int opened = windowsOpened(request.now);
  require(claims.picked < opened, "还没到领取传送符的时间");

  // Set to the number opened instead of raised by one, so missed windows are lost. A first claim
  // at 13:00 moves picked from 0 to 3 and grants two charms once; the next claim has to wait until
  // 16:00.
  claims.picked = opened;
  return {{"ret", grant(request.role, {{item::kTeleportCharm, kCharmsPerClaim}}, request)},
          {"picked", claims.picked}};
}

Rewards finalReward(int rank) {
  if (rank == 1) return {{item::kPetPack, 1}, {item::kIntensifyPack, 1}};
  if (rank == 2) return {{item::kPetPack, 1}};
  if (rank == 3) return {{item::kIntensifyPack, 1}};
  if (rank <= 10) return {{item::kIntensifyStone, 20}, {item::kGodStone, 10}};
  if (rank <= 20) return {{item::kIntensifyStone, 15}, {item::kStoneCoins, 100000}};
  // Reached by ranks 21 to 100, as claimFinalReward refuses rank 0 and those beyond a hundred
  // before it asks.
  return {{item::kIntensifyStone, 10}, {item::kStoneCoins, 50000}};
}

Json claimFinalReward(Request& request) {
  require(runningWindow(request, event::kDefendWarOver).has_value(), "保卫战结束后才能领取奖励");
  DefendState& state = thisWeeks(request);
  // The flag is part of the week's state, so the reward can be claimed once in each week.
  require(!state.rewarded, "你已经领取过荣耀奖励了");
  const int rank = rankOf(request);
  require(rank > 0 && rank <= static_cast<int>(kRankedRoles), "荣誉值排名前一百才能领取奖励");

  state.rewarded = true;
  return grant(request.role, finalReward(rank), request);
}

// Builds the rule for one pack. The amounts are captured by value because the rule runs long after
// this call has returned.
RuleBook::RoleRule charmPurchase(std::int64_t diamonds, std::int64_t charms) {
  return [=](Request& request) -> Json {
    require(runningWindow(request, event::kDefendWar).has_value(), "保卫战已经结束");
    pay(request.role, {item::kDiamonds, diamonds}, request.tables);
    return grant(request.role, {{item::kTeleportCharm, charms}}, request);
  };
}

}  // namespace

// Goes through thisWeeks, so that the first points of a new week start from 0 and do not add to
// last week's total.
void addDefendHonour(Request& request, std::int64_t points) { thisWeeks(request).honour += points; }

void addDefendWarRules(RuleBook& rules) {
  rules.add("/defendmyinfo", myInfo);
  rules.add("/defendrank", ranking);
  rules.add("/defenddailyreward", claimCharms);
  rules.add("/defendfinishreward", claimFinalReward);
  rules.addExchange("BUY_TRANS_01", charmPurchase(100, 1));
  // Ten at once cost 70 diamonds each, against 100 for a single charm.
  rules.addExchange("BUY_TRANS_10", charmPurchase(700, 10));
}

}  // namespace vaxo::server
