/*
 * Works out the standing and the text of the welfare rows from role data, without changing the
 * role. Daily chains combine a ChainStanding with the task lists read from an answer; the level
 * task looks up its step in a fixed table; boss gifts go by a count that runs down. Status and
 * text are separate calls, so a caller must pass the same data to both for them to agree.
 */
#include "app/pages/activities/welfare_rows.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "app/model/player.h"

namespace vaxo {
namespace {

std::vector<DailyTask> readChain(const Json& list) {
  return readList(list, [](const Json& entry) {
    return DailyTask{entry["task"].text().value_or(""), entry["desc"].text().value_or("")};
  });
}

// The key counts down as the steps go up: 15 is the first step, level 40, and 1 is the last, level
// 90 after one rebirth. Diamonds equal the level plus 100 for the rebirth.
constexpr LevelStep kLevelSteps[] = {
    {15, 0, 40, 40}, {14, 0, 50, 50},  {13, 0, 60, 60},  {12, 0, 70, 70},  {11, 0, 80, 80},
    {10, 0, 90, 90}, {9, 0, 100, 100}, {8, 0, 110, 110}, {7, 0, 120, 120}, {6, 1, 40, 140},
    {5, 1, 50, 150}, {4, 1, 60, 160},  {3, 1, 70, 170},  {2, 1, 80, 180},  {1, 1, 90, 190},
};

/// The map-boss gifts end when this many are left.
constexpr int kLastBossGift = 8;
constexpr int kBossGiftsWhenAbsent = 30;
constexpr int kDiamondsPerBoss = 10;

}  // namespace

DailyTaskList readDailyTaskList(const Json& answer) {
  return {readChain(answer["first_tasks"]), readChain(answer["second_tasks"])};
}

BenefitStatus chainStatus(const ChainStanding& chain) {
  // The order decides. Six tasks done don't yet end the chain, so the reward for the sixth can
  // still be due, and a due reward goes before a running task.
  if (chain.done > kChainLength) return BenefitStatus::kFinish;
  if (chain.claim > 0) return BenefitStatus::kReward;
  if (chain.running > 0) return BenefitStatus::kReady;
  return BenefitStatus::kFinish;
}

const DailyTask* runningTask(const ChainStanding& chain, const std::vector<DailyTask>& tasks) {
  // The count of finished tasks is also the index of the next: with 2 done, tasks[2] is the third.
  // The pointer leads into `tasks` and lasts only as long as that list is unchanged.
  if (chain.done < 0 || static_cast<std::size_t>(chain.done) >= tasks.size()) return nullptr;
  return &tasks[chain.done];
}

std::string chainText(const ChainStanding& chain, const std::vector<DailyTask>& tasks,
                      const std::string& title) {
  // The title brings the opening bracket and this adds the rest, such as "3/6)". The 6 is written
  // out, so it has to follow kChainLength.
  if (chain.claim > 0) return fmt::format("{}{}/6)", title, chain.done);
  const DailyTask* task = chain.running > 0 ? runningTask(chain, tasks) : nullptr;
  return task ? task->desc : "无任务";
}

const LevelStep* levelStepOf(int nrlvtask) {
  const auto* step = std::ranges::find(kLevelSteps, nrlvtask, &LevelStep::nrlvtask);
  return step == std::end(kLevelSteps) ? nullptr : step;
}

bool isReached(const LevelStep& step, int level, int rebirths) {
  // A higher rebirth count passes a step at any level: after 2 rebirths, level 1 meets the step of
  // 1 rebirth and level 40.
  return (level >= step.level && rebirths >= step.rebirths) || rebirths > step.rebirths;
}

BenefitStatus levelTaskStatus(const Player& player, std::int64_t now) {
  const LevelStep* step = levelStepOf(player.nrlvtask);
  // Both times are in seconds. A missing step ends the task too, which also guards the dereference
  // below.
  if (now - player.create_date > kLevelTaskSeconds || player.nrlvtask < 1 || !step) {
    return BenefitStatus::kFinish;
  }
  return isReached(*step, player.level, player.reincarnation) ? BenefitStatus::kReward
                                                              : BenefitStatus::kReady;
}

std::string levelTaskText(const Player& player) {
  const LevelStep* step = levelStepOf(player.nrlvtask);
  if (!step) return "";
  std::string text =
      isReached(*step, player.level, player.reincarnation) ? "你已到达" : "你尚未到达";
  // Steps without a rebirth name only the level; step 6 reads " 1转 40级" with 140 diamonds.
  if (step->rebirths > 0) text += fmt::format(" {}转", step->rebirths);
  return text + fmt::format(" {}级\n可获得 钻石 x{} 及其他礼包", step->level, step->diamonds);
}

int bossGiftDiamonds(std::optional<int> bossgift) {
  // Counts outside those that the server hands out would make a gift of nothing or of millions.
  const int left =
      std::clamp(bossgift.value_or(kBossGiftsWhenAbsent), kLastBossGift, kBossGiftsWhenAbsent);
  // The gift grows as the count falls: 30 left, or no count, gives 10 diamonds, 29 gives 20, and 8
  // or fewer gives 230.
  return (kBossGiftsWhenAbsent + 1 - left) * kDiamondsPerBoss;
}

BenefitStatus bossGiftStatus(std::optional<int> bossgift, bool markHeld) {
  if (bossgift.value_or(kBossGiftsWhenAbsent) <= kLastBossGift) return BenefitStatus::kFinish;
  return markHeld ? BenefitStatus::kReward : BenefitStatus::kReady;
}

BenefitStatus growthTaskStatus(bool done, bool claimed) {
  if (!done) return BenefitStatus::kReady;
  return claimed ? BenefitStatus::kReward : BenefitStatus::kFinish;
}

bool isGiftCodeLength(const std::string& code) {
  constexpr std::size_t kCodeBytes = 6;
  // Bytes are counted, not characters, so two Chinese characters of three UTF-8 bytes each also
  // pass.
  return code.size() == kCodeBytes;
}

std::string giftCodeToSend(std::string code) {
  for (char& c : code) {
    // Only ASCII letters change. The bytes of multi-byte UTF-8 characters lie outside this range
    // and stay whole.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return code;
}

}  // namespace vaxo
