// The welfare page's two daily chains of tasks, which start afresh each day (daily.cpp). A task is
// done by the request that does it, and its reward must be claimed before the next one starts.

#include <algorithm>
#include <string_view>
#include <vector>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kChainLength = 6;

struct DailyTask {
  const char* task;
  const char* desc;
  /// The requests that do it.
  std::vector<std::string_view> paths;
};

const std::vector<DailyTask>& fightTasks() {
  static const std::vector<DailyTask> kTasks{
      {"QUICK_BATTLE", "进行1次快速战斗", {"/quick", "/quick/stone"}},
      {"PVP_PK", "在竞技场挑战1次", {"/pk"}},
      {"DO_HUNT", "进行1次狩猎", {"/hunt"}},
      {"TOWER_BATTLE", "在百人道场战斗1次", {"/nextfight100P"}},
      {"QUICK_BATTLE", "再进行1次快速战斗", {"/quick", "/quick/stone"}},
      {"PVP_PK", "再在竞技场挑战1次", {"/pk"}},
  };
  return kTasks;
}

const std::vector<DailyTask>& normalTasks() {
  static const std::vector<DailyTask> kTasks{
      {"SELL_EQUIP", "出售1件装备", {"/sell", "/sellbyq"}},
      {"SHOP_REF", "刷新1次商城", {"/shopsrefresh"}},
      {"SHOP_BUY", "在商城购买1次商品", {"/shopsbuy"}},
      {"STR_EQUIP", "强化1次装备", {"/srtequip"}},
      {"SMELT_EQUIP", "熔炼1次装备", {"/smelt"}},
      {"FROG_REF", "刷新1次锻造", {"/rforge"}},
  };
  return kTasks;
}

struct Chain {
  int& done;
  int& running;
  int& claim;
  const std::vector<DailyTask>& tasks;
};

Chain chainOf(Role& role, int type) {
  if (type == 1) return {role.dt1t, role.dt1s, role.dt1c, fightTasks()};
  return {role.dt2t, role.dt2s, role.dt2c, normalTasks()};
}

/// Counts the running task of each chain done by the request that does it. A request that is
/// refused undoes this too.
void followDailyTasks(Request& request) {
  for (const int type : {1, 2}) {
    Chain chain = chainOf(request.role, type);
    if (chain.running < 1 || chain.done >= kChainLength) continue;
    const auto& paths = chain.tasks[chain.done].paths;
    if (std::ranges::find(paths, request.path) == paths.end()) continue;
    chain.running = 0;
    chain.claim = 1;
  }
}

Json listTasks(Request&) {
  const auto list = [](const std::vector<DailyTask>& tasks) {
    Json entries = Json::array();
    for (const DailyTask& task : tasks)
      entries.push_back({{"task", task.task}, {"desc", task.desc}});
    return entries;
  };
  return {{"first_tasks", list(fightTasks())}, {"second_tasks", list(normalTasks())}};
}

Rewards chainReward(int type, int done) {
  const Reward extra = type == 1 ? Reward{item::kPetMeat, 5} : Reward{item::kIntensifyStone, 2};
  return {{item::kDiamonds, 10 + 5 * done}, {item::kStoneCoins, 3000 * done}, extra};
}

Json claimChainReward(Request& request) {
  const int type = request.form.integer("type", 1, 2);
  Role& role = request.role;
  Chain chain = chainOf(role, type);
  require(chain.claim > 0, "任务还没有完成");
  chain.claim = 0;
  ++chain.done;
  chain.running = chain.done < kChainLength ? 1 : 0;
  return grant(role, chainReward(type, chain.done), request);
}

}  // namespace

void addDailyTaskRules(RuleBook& rules) {
  rules.beforeEachRequest(followDailyTasks);
  rules.add("/role/dailytask/tasks", listTasks);
  rules.add("/role/dailytask/reward", claimChainReward);
}

}  // namespace vaxo::server
