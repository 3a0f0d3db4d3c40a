#include "app/pages/activities/welfare_rows.h"

#include <fmt/format.h>

#include "app/model/model_fixture.h"

namespace vaxo {
namespace {

using enum BenefitStatus;

TEST(WelfareChains, StatusAndTextFollowTheDoneRunningAndClaimFields) {
  const std::vector<DailyTask> tasks(6, {"PVP_PK", "在竞技场挑战1次"});
  const std::string title = "请领取每日对战任务奖励(";
  struct Case {
    ChainStanding chain;
    BenefitStatus status;
    std::string text;
  };
  const Case cases[] = {
      {{0, 1, 0}, kReady, "在竞技场挑战1次"},
      {{2, 1, 1}, kReward, "请领取每日对战任务奖励(2/6)"},
      {{6, 1, 0}, kReady, "无任务"},
      {{6, 0, 1}, kReward, "请领取每日对战任务奖励(6/6)"},
      {{7, 1, 1}, kFinish, "请领取每日对战任务奖励(7/6)"},
      {{3, 0, 0}, kFinish, "无任务"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chainStatus(c.chain), c.status) << c.text;
    EXPECT_EQ(chainText(c.chain, tasks, title), c.text);
  }
  EXPECT_EQ(runningTask({6, 1, 0}, tasks), nullptr);
  EXPECT_EQ(runningTask({-1, 1, 0}, tasks), nullptr);
}

class LevelTask : public ModelTest {
 protected:
  std::pair<BenefitStatus, std::string> rowOf(int nrlvtask, int level, int rein,
                                              std::int64_t age = 86400) {
    build(fmt::format(R"({{"id": "r1", "create_date": {}, "nrlvtask": {}, "level": {},
                          "reincarnation": {}}})",
                      kNow - age, nrlvtask, level, rein));
    return {levelTaskStatus(*player, kNow), levelTaskText(*player)};
  }
};

TEST_F(LevelTask, AStepIsReachedByLevelOrByMoreRebirthsAndEndsAfterSixteenDays) {
  EXPECT_EQ(rowOf(6, 120, 0),
            std::pair(kReady, std::string("你尚未到达 1转 40级\n可获得 钻石 x140 及其他礼包")));
  EXPECT_EQ(rowOf(6, 40, 1).first, kReward);
  EXPECT_EQ(rowOf(6, 1, 2).first, kReward);
  EXPECT_EQ(rowOf(15, 40, 0).second, "你已到达 40级\n可获得 钻石 x40 及其他礼包");
  EXPECT_EQ(rowOf(15, 40, 0, kLevelTaskSeconds + 1).first, kFinish);
  EXPECT_EQ(rowOf(0, 40, 0), std::pair(kFinish, std::string()));
}

TEST(WelfareRows, BossGiftsGrowthTasksAndGiftCodes) {
  EXPECT_EQ(bossGiftDiamonds(9), 220);
  EXPECT_EQ(bossGiftDiamonds(std::nullopt), 10);
  EXPECT_EQ(bossGiftStatus(8, true), kFinish);
  EXPECT_EQ(bossGiftStatus(9, false), kReady);
  EXPECT_EQ(bossGiftStatus(9, true), kReward);

  EXPECT_EQ(growthTaskStatus(false, true), kReady);
  EXPECT_EQ(growthTaskStatus(true, true), kReward);
  EXPECT_EQ(growthTaskStatus(true, false), kFinish);

  EXPECT_TRUE(isGiftCodeLength("abc123"));
  EXPECT_TRUE(isGiftCodeLength("礼包"));
  EXPECT_FALSE(isGiftCodeLength("abc12"));
  EXPECT_FALSE(isGiftCodeLength("abc1234"));
  EXPECT_EQ(giftCodeToSend("lucky8"), "LUCKY8");
}

}  // namespace
}  // namespace vaxo
