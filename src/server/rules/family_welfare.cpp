// The welfare maps: a manor-holding family's members idle there, and after six hours on a map
// they claim its reward of the day.

#include "server/rules/family_welfare.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "server/model/family.h"
#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rules/family_access.h"
#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

/// In the order in which the client lists them.
constexpr std::array kWelfareMaps{2102, 2103, 2101};
constexpr std::int64_t kFullTime = 6 * kSecondsPerHour;

/// What the role has idled on the welfare maps today.
struct WelfareIdle {
  static constexpr auto kKey = "welfare";

  int day = 0;
  std::array<std::int64_t, kWelfareMaps.size()> seconds{};
  std::array<bool, kWelfareMaps.size()> claimed{};
  /// The map on which the time since `since` was spent.
  int map = 0;
  std::int64_t since = 0;

  VAXO_JSON_MEMBERS(WelfareIdle, day, seconds, claimed, map, since)
};

std::optional<std::size_t> welfareIndex(int mapId) {
  const auto found = std::ranges::find(kWelfareMaps, mapId);
  if (found == kWelfareMaps.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kWelfareMaps.begin());
}

/// Brings the count up to `now`. The time since the last request was spent on the map that the
/// role was on then, since a move restarts the count.
WelfareIdle& idleUntil(Role& role, Moment now) {
  auto& idle = role.features.of<WelfareIdle>();
  if (idle.day != now.day()) {
    idle = {.day = now.day(), .map = idle.map, .since = std::max(idle.since, now.midnight())};
  }
  if (const auto index = welfareIndex(idle.map)) {
    auto& seconds = idle.seconds.at(*index);
    seconds = std::min(kFullTime, seconds + std::max<std::int64_t>(0, now.seconds() - idle.since));
  }
  idle.map = role.map;
  idle.since = now.seconds();
  return idle;
}

void countIdleTime(Request& request) { idleUntil(request.role, request.now); }

/// A day's reward grows with the role's standing in the family.
Rewards welfareReward(int mapId, const Role& role) {
  const int standing = role.features.read<Membership>().level;
  const std::int64_t coins = 20000 + 5000 * static_cast<std::int64_t>(standing);
  switch (mapId) {
    case 2102:
      return {{item::kStoneCoins, coins}, {item::kPetMeat, 20 + 2 * standing}};
    case 2103:
      return {{item::kStoneCoins, coins}, {item::kIntensifyStone, 5 + standing}};
    default:
      return {{item::kStoneCoins, coins}, {item::kFireSeed, 10 + standing}};
  }
}

Json claimWelfare(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  require(seat.family.manor != kNoManor, "只有四大家族才能进入噢");
  Role& role = request.role;
  const auto index = welfareIndex(request.form.integer("mapid"));
  require(index.has_value(), kBadRequest);

  WelfareIdle& idle = idleUntil(role, request.now);
  require(!idle.claimed.at(*index), "今日已领取过该地图的奖励");
  require(idle.seconds.at(*index) >= kFullTime, "该地图挂机未满6小时");
  idle.claimed.at(*index) = true;
  return grant(role, welfareReward(kWelfareMaps.at(*index), role), request);
}

}  // namespace

void startWelfareCount(Role& role, Moment now) { idleUntil(role, now); }

bool isWelfareMap(int mapId) { return welfareIndex(mapId).has_value(); }

bool holdsManor(const Call& call, const Role& role) {
  if (role.fid.empty()) return false;
  const auto families = familiesOf(call, role.sid);
  const auto family = std::ranges::find(families, role.fid, &Family::fid);
  return family != families.end() && family->manor != kNoManor;
}

std::string welfareTimes(const Role& role, Moment now) {
  Role copy = role;
  const WelfareIdle& idle = idleUntil(copy, now);
  std::vector<std::int64_t> shown;
  for (std::size_t index = 0; index < kWelfareMaps.size(); ++index) {
    shown.push_back(idle.claimed.at(index) ? -1 : idle.seconds.at(index));
  }
  return fmt::format("{}", fmt::join(shown, ";"));
}

void addFamilyWelfareRules(RuleBook& rules) {
  rules.beforeEachRequest(countIdleTime);
  rules.add("/familymapprofit", claimWelfare);
}

}  // namespace vaxo::server
