// The welfare page's daily diamonds, its one-time growth tasks and the level task.

#include <algorithm>
#include <set>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kDailyDiamonds = 20;
constexpr int kMonthCardDiamonds = 200;
constexpr int kSundayDiamonds = 100;
constexpr int kGrowthTaskDiamonds = 50;

/// Which growth tasks have been offered, so that a done mark brings its reward only once.
struct GrowthTasksState {
  static constexpr auto kKey = "growthTasks";
  // Holds the tasks' done marks, and keeps them after the reward is claimed.
  std::set<int> offered;
  VAXO_JSON_MEMBERS(GrowthTasksState, offered)
};

struct GrowthTask {
  int done;
  const char* exchange;
};

// A task's claim mark is its own id plus one, so a new entry needs an id whose successor is not
// used by another mark.
constexpr GrowthTask kGrowthTasks[] = {
    {item::kTaskExpandPen, "TASK_BBBAG_EXC"}, {item::kTaskExpandBag, "TASK_EPBAG_EXC"},
    {item::kTaskLuckyCard, "TASK_LUCKY_EXC"}, {item::kTaskRefreshShop, "TASK_SHOPR_EXC"},
    {item::kTaskSmelt, "TASK_SMELT_EXC"},     {item::kTaskForge, "TASK_FORGE_EXC"},
    {item::kTaskArena, "TASK_JJCCH_EXC"},     {item::kTaskIntensify, "TASK_STREP_EXC"},
    {item::kTaskGodLevel, "TASK_STRGP_EXC"},  {item::kTaskHundred, "TASK_100PC_EXC"},
};

/// The mark after a task's own says that its reward waits.
constexpr int claimMarkOf(int task) { return task + 1; }

/// The pages that set a task's mark know nothing of its reward; the first request after it sets
/// the claim mark beside it.
void offerDoneTasks(Request& request) {
  Role& role = request.role;
  auto& state = role.features.of<GrowthTasksState>();
  for (const GrowthTask& task : kGrowthTasks) {
    // The done mark outlives the claim, so without the offered set the next request would set the
    // claim mark again and the reward could be taken repeatedly.
    if (!role.hasMark(task.done) || state.offered.contains(task.done)) continue;
    state.offered.insert(task.done);
    role.setMark(claimMarkOf(task.done));
  }
}

// Tells its two refusals apart by the marks: no done mark means unfinished, while done without a
// claim mark means already paid. This relies on offerDoneTasks having run earlier in the same
// request.
Json claimGrowthTask(Request& request, int task) {
  Role& role = request.role;
  require(role.hasMark(task), "任务还没有完成");
  require(role.hasMark(claimMarkOf(task)), "奖励已经领取过了");
  role.setCount(claimMarkOf(task), 0);
  return grant(role, {{item::kDiamonds, kGrowthTaskDiamonds}}, request);
}

Json claimDailyGift(Request& request) {
  Role& role = request.role;
  require(role.daygift > 0, "今天的登陆福利已经领过了,明天再来吧");
  role.daygift = 0;
  return grant(role, {{item::kDiamonds, kDailyDiamonds}}, request);
}

// Needs both a card that expires later than now and a reward that is still open; claiming closes
// the reward and leaves the card's expiry alone.
Json claimMonthCard(Request& request) {
  Role& role = request.role;
  require(role.cardexpire > request.now.seconds(), "你还没有月卡");
  require(role.cardreward > 0, "今天的月卡福利已经领过了");
  role.cardreward = 0;
  return grant(role, {{item::kDiamonds, kMonthCardDiamonds}}, request);
}

// No weekday is looked at here: a weekgift above zero is all that opens the gift.
Json claimSundayGift(Request& request) {
  Role& role = request.role;
  require(role.weekgift > 0, "本周的钻石福利已经领过了");
  role.weekgift = 0;
  return grant(role, {{item::kDiamonds, kSundayDiamonds}}, request);
}

// nrlvtask is the role's countdown through the steps, from 15 for the first to 1 for the last.
struct LevelStep {
  int nrlvtask;
  int rebirths;
  int level;
  int diamonds;
};

// The same steps as the welfare page shows.
constexpr LevelStep kLevelSteps[] = {
    {15, 0, 40, 40}, {14, 0, 50, 50},  {13, 0, 60, 60},  {12, 0, 70, 70},  {11, 0, 80, 80},
    {10, 0, 90, 90}, {9, 0, 100, 100}, {8, 0, 110, 110}, {7, 0, 120, 120}, {6, 1, 40, 140},
    {5, 1, 50, 150}, {4, 1, 60, 160},  {3, 1, 70, 170},  {2, 1, 80, 180},  {1, 1, 90, 190},
};
// Counted in seconds from the moment of creation, not from midnight.
constexpr std::int64_t kLevelTaskSeconds = 16 * kSecondsPerDay;

Json levelTask(Request& request) {
  Role& role = request.role;
  if (!request.form.flag("get")) return {{"nrlvtask", role.nrlvtask}};
  // Once the last step is paid the countdown stands at 0, which matches no entry, so the search
  // reaches the end and the claim is refused.
  const auto* step = std::ranges::find(kLevelSteps, role.nrlvtask, &LevelStep::nrlvtask);
  require(step != std::end(kLevelSteps), "升级奖励已经全部领完了");
  require(request.now.seconds() - role.create_date <= kLevelTaskSeconds, "升级奖励活动已经结束");
  // A role with more rebirths than the step asks passes at any level: after one rebirth, level 1
  // is enough for the step of level 90, but the step after it needs level 40 again.
  const bool reached = (role.level >= step->level && role.reincarnation >= step->rebirths) ||
                       role.reincarnation > step->rebirths;
  require(reached, "你还没有达到领取的等级");
  // Moves on by one step for each claim, so a role that is far ahead collects its steps one
  // request at a time. The first pays 40 diamonds, 4 intensify stones and 40,000 stone coins.
  --role.nrlvtask;
  return grant(role,
               {{item::kDiamonds, step->diamonds},
                {item::kIntensifyStone, step->level / 10},
                {item::kStoneCoins, 1000 * step->level}},
               request);
}

}  // namespace

void addWelfareRules(RuleBook& rules) {
  // Must stay registered for the growth claims below to work, since nothing else here sets their
  // claim marks.
  rules.beforeEachRequest(offerDoneTasks);
  rules.addExchange("DAY_GIFT", claimDailyGift);
  rules.addExchange("CARD_REWARD", claimMonthCard);
  rules.addExchange("WEEK_GIFT", claimSundayGift);
  for (const GrowthTask& task : kGrowthTasks) {
    // The handler is called after this loop has ended, so it keeps its own copy of the task.
    rules.addExchange(task.exchange,
                      [task](Request& request) { return claimGrowthTask(request, task.done); });
  }
  rules.add("/role/lvtask", levelTask);
}

}  // namespace vaxo::server
