// The four leaderboards.

#include <algorithm>
#include <functional>

#include "server/model/stats.h"
#include "server/residents/residents.h"
#include "server/rules/hundred.h"

namespace vaxo::server {

namespace {

// Ranks the roles on the requester's server by one value and returns the top hundred. boardOf
// turns the requested type into a function that reads that value and a sort direction. ladder
// applies it to each role, sorts, cuts the list and adds the time until which the client may keep
// it.
constexpr std::size_t kRows = 100;
constexpr int kFreshSeconds = 60;

struct Board {
  std::function<std::int64_t(const Role&)> valueOf;
  bool lowestFirst = false;
};

// The tower and combat functions hold the world by reference, so a board must not outlive its
// request.
Board boardOf(const std::string& type, const World& world) {
  if (type == "pvp") return {&Role::rank, true};
  if (type == "vip") return {&Role::vip};
  if (type == "tower")
    return {[&](const Role& role) { return bestFloorThisWeek(role, world.now); }};
  require(type == "combat", "无效排行类型");
  return {[&](const Role& role) { return combatPower(statsOf(role, world.tables)); }};
}

Json ladder(Request& request) {
  const Board board = boardOf(request.form.text("type"), request);
  residentsOf(request, request.role.sid);

  std::vector<std::pair<std::int64_t, const Role*>> rows;
  for (const RoleId id : request.roles.onServer(request.role.sid)) {
    const Role& role = request.roles.view(id);
    const std::int64_t value = board.valueOf(role);
    // With the lowest first, a rank of 0 would lead the board, so only positive ranks enter. The
    // other boards keep zeros.
    if (value > 0 || !board.lowestFirst) rows.emplace_back(value, &role);
  }
  std::ranges::stable_sort(
      rows, {}, [&](const auto& row) { return board.lowestFirst ? row.first : -row.first; });
  rows.resize(std::min(rows.size(), kRows));

  Json list = Json::array();
  for (const auto& [value, role] : rows) {
    list.push_back({{"name", role->name}, {"val", value}, {"vip", role->vip}});
  }
  return {{"expire", request.now.seconds() + kFreshSeconds}, {"list", std::move(list)}};
}

}  // namespace

void addLadderRules(RuleBook& rules) { rules.add("/ladder", ladder); }

}  // namespace vaxo::server
