/*
 * Checks the rules behind the welfare page rows: which status a benefit has, which text goes with
 * it, and how gift codes and VIP texts are formed. Most cases are plain values handed to free
 * functions, while the level task tests build a player from JSON, since status and text are both
 * derived from the role.
 */
#include "app/pages/activities/welfare_rows.h"

#include <fmt/format.h>

#include "app/model/model_fixture.h"
#include "app/pages/activities/vip_levels.h"

namespace vaxo {
namespace {

using enum BenefitStatus;

TEST(WelfareChains, StatusAndTextFollowTheDoneRunningAndClaimFields) {
  // The chain has six tasks, so done counts 0 to 5 have a task to show. At 6 nothing is left to
  // run, yet a pending reward can still be claimed, and 7 is finished whatever the other two
  // fields say.
  const std::vector<DailyTask> tasks(6, {"PVP_PK", "在竞技场挑战1次"});
  // The bracket stays open because chainText appends the progress and closes it, as in "2/6)".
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
  // Builds a role created age seconds before kNow, one day by default, and returns its status and
  // text together. The doubled braces are fmt escapes for literal JSON braces.
  std::pair<BenefitStatus, std::string> rowOf(int nrlvtask, int level, int rein,
                                              std::int64_t age = 86400) {
    build(fmt::format(R"({{"id": "r1", "create_date": {}, "nrlvtask": {}, "level": {},
                          "reincarnation": {}}})",
                      kNow - age, nrlvtask, level, rein));
    return {levelTaskStatus(*player, kNow), levelTaskText(*player)};
  }
};

TEST_F(LevelTask, AStepIsReachedByLevelOrByMoreRebirthsAndEndsAfterSixteenDays) {
  // Step 6 asks for one rebirth and level 40. Rebirths are compared first: level 120 without one
  // falls short, while level 1 with two has passed it.
  EXPECT_EQ(rowOf(6, 120, 0),
            std::pair(kReady, std::string("你尚未到达 1转 40级\n可获得 钻石 x140 及其他礼包")));
  EXPECT_EQ(rowOf(6, 40, 1).first, kReward);
  EXPECT_EQ(rowOf(6, 1, 2).first, kReward);
  EXPECT_EQ(rowOf(15, 40, 0).second, "你已到达 40级\n可获得 钻石 x40 及其他礼包");
  // The level is reached here, but one second past the limit ends the task all the same.
  EXPECT_EQ(rowOf(15, 40, 0, kLevelTaskSeconds + 1).first, kFinish);
  EXPECT_EQ(rowOf(0, 40, 0), std::pair(kFinish, std::string()));
}

TEST(WelfareRows, BossGiftsGrowthTasksAndGiftCodes) {
  EXPECT_EQ(bossGiftDiamonds(9), 220);
  EXPECT_EQ(bossGiftDiamonds(std::nullopt), 10);
  // Found by the role fuzzer: a count from a bad answer overflowed the sum.
  EXPECT_EQ(bossGiftDiamonds(-999999969), 230);
  // A count beyond the gifts gives the same 10 as no count.
  EXPECT_EQ(bossGiftDiamonds(99), 10);
  EXPECT_EQ(bossGiftStatus(8, true), kFinish);
  EXPECT_EQ(bossGiftStatus(9, false), kReady);
  EXPECT_EQ(bossGiftStatus(9, true), kReward);

  EXPECT_EQ(growthTaskStatus(false, true), kReady);
  EXPECT_EQ(growthTaskStatus(true, true), kReward);
  EXPECT_EQ(growthTaskStatus(true, false), kFinish);

  EXPECT_TRUE(isGiftCodeLength("abc123"));
  // Length is counted in bytes: these two characters take three bytes each in UTF-8, which makes
  // the required six.
  EXPECT_TRUE(isGiftCodeLength("礼包"));
  EXPECT_FALSE(isGiftCodeLength("abc12"));
  EXPECT_FALSE(isGiftCodeLength("abc1234"));
  EXPECT_EQ(giftCodeToSend("lucky8"), "LUCKY8");
}

TEST(VipLevels, TheTextsOfEachLevelFollowItsTable) {
  EXPECT_EQ(PRIVILEGE(1),
            " 挂机经验+5%- 挂机金钱+5%- 来吉VIP抽卡 1次/日- 快速战斗 6次/日- 锻造刷新 20次/日-"
            " 竞技场保护 3次/日- 商城刷新 6次/日- 背包拓展 上限30格- 兽栏拓展 上限20格");
  EXPECT_EQ(
      PRIVILEGE(15),
      " 挂机经验+50%- 挂机金钱+50%- 骑宠属性+20%- 来吉VIP抽卡15次/日- 快速战斗 无限制-"
      " 锻造刷新 无限制- 竞技场保护 无限制- 商城刷新 无限制- 背包拓展 无上限- 兽栏拓展 无上限-"
      " 解除加入家族最低50级限制- 解除每日贡献最低1500钻石限制");
  // The hyphen separates entries and becomes a line break, while the space after it stays.
  EXPECT_EQ(vipLines(" a- b"), " a\n b");
  EXPECT_EQ(vipPercent(50, 100), 50);
  EXPECT_EQ(vipPercent(100, 100), 100);
  EXPECT_EQ(vipPercent(-1, 100), 100);
}

}  // namespace
}  // namespace vaxo
