#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/pages/activities/activityintro_item.h"
#include "engine/core/json.h"

/// Which of the welfare page's rows a role sees, and what they say. The page adds the actions.
namespace vaxo {

class Player;

/// One task of a daily chain: its key says where it is done.
struct DailyTask {
  std::string task;
  std::string desc;
};

/// The day's two task chains, the fights ("对战任务") and the normal tasks ("普通任务").
struct DailyTaskList {
  std::vector<DailyTask> first_tasks;
  std::vector<DailyTask> second_tasks;
};

DailyTaskList readDailyTaskList(const Json& answer);

/// A chain's standing as the role record gives it: tasks done today, one running, a reward due.
struct ChainStanding {
  int done = 0;
  int running = 0;
  int claim = 0;
};

/// A chain has this many tasks a day.
inline constexpr int kChainLength = 6;

BenefitStatus chainStatus(const ChainStanding& chain);
/// `title` opens the text of a reward waiting, such as "请领取每日对战任务奖励(".
std::string chainText(const ChainStanding& chain, const std::vector<DailyTask>& tasks,
                      const std::string& title);
/// The task that the row's button leads to, if any.
const DailyTask* runningTask(const ChainStanding& chain, const std::vector<DailyTask>& tasks);

/// A step of the level task: reaching a level, after so many rebirths, brings diamonds.
struct LevelStep {
  int nrlvtask = 0;
  int rebirths = 0;
  int level = 0;
  int diamonds = 0;
};

const LevelStep* levelStepOf(int nrlvtask);
bool isReached(const LevelStep& step, int level, int rebirths);
/// The level task is offered for this long after the role was made.
inline constexpr std::int64_t kLevelTaskSeconds = 16 * 24 * 3600;
BenefitStatus levelTaskStatus(const Player& player, std::int64_t now);
std::string levelTaskText(const Player& player);

/// The diamonds of the next map boss's gift; `bossgift` counts the gifts still to come.
int bossGiftDiamonds(std::optional<int> bossgift);
BenefitStatus bossGiftStatus(std::optional<int> bossgift, bool markHeld);

/// A one-time growth task: its done mark, and the mark after it that says its reward was taken.
BenefitStatus growthTaskStatus(bool done, bool claimed);

/// A six-byte code of letters and digits, or two or more multi-byte characters that make six.
bool isGiftCodeLength(const std::string& code);
/// The code as it is sent: its letters in upper case.
std::string giftCodeToSend(std::string code);

}  // namespace vaxo
