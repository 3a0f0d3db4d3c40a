/*
 * Checks the yield and time estimates of a map and the questions asked before a hunt. Expected
 * experience is worked out from the shipped level table, so the test holds if that table changes.
 */
#include <gtest/gtest.h>

#include "app/model/map_yield.h"
#include "app/model/qz_manager.h"
#include "app/pages/battle/hunt_rules.h"
#include "app/pages/battle/map_rates.h"
#include "engine/core/resources.h"

namespace vaxo {
namespace {

TEST(MapRates, AnHourYieldsTheMeanBeastsOfEveryWonFight) {
  // Stays alive although it is not named again: the manager's table lookups need it.
  const Resources resources(Resources::defaultRoot());
  const QZManager qz;
  const MapRow map{.MAXTIME = 36, .MINLEVEL = 4, .MAXLEVEL = 5, .MINMOBCOUNT = 1, .MAXMOBCOUNT = 2};
  const double mean = static_cast<double>(qz.getPetExpByLevel(4) + qz.getPetExpByLevel(5)) / 2;

  // Fights of 36 seconds fit 100 times into an hour, and a win rate of 50 percent leaves 50. Each
  // brings 1.5 beasts on average, between 1 and 2. An empty map gives 0 instead of dividing by its
  // zero time.
  EXPECT_DOUBLE_EQ(experiencePerHour(map, 50, qz), mean * 1.5 * 50);
  EXPECT_EQ(experiencePerHour({}, 50, qz), 0);
  EXPECT_EQ(experienceText(99999.9), "99999");
  EXPECT_EQ(experienceText(123456), "12万");
}

TEST(MapRates, TheTimeToTheNextLevelIsInDaysHoursAndMinutes) {
  // 3011 points at 120 an hour take 25 hours and 5.5 minutes, with the half minute cut. A rate of
  // 0 has no answer, except at level 140, where nothing is left to gain.
  EXPECT_EQ(levelUpTimeText(10, 3011, 120), "1天01时05分钟");
  EXPECT_EQ(levelUpTimeText(10, 131, 120), "01时05分钟");
  EXPECT_EQ(levelUpTimeText(10, 131, 0), "--");
  EXPECT_EQ(levelUpTimeText(140, 131, 0), "00时00分钟");
}

TEST(HuntQuestions, TheyNameTheBagsThatAreFull) {
  EXPECT_EQ(freeHuntQuestion({}), "");
  EXPECT_EQ(freeHuntQuestion({.equipment = true}),
            "你的 [装备包裹] 已满,你只能获得 [宠物] 和 [道具],是否继续捕猎?");
  EXPECT_EQ(freeHuntQuestion({true, true}),
            "你的 [装备包裹] 和 [宠物包裹] 都满了,先去清理/扩充背包再去抓宠吧");
  // The paid question always names the price; the last line depends on the seconds left until the
  // next hunt.
  EXPECT_EQ(paidHuntQuestion({}, 0), "\n你确定花费30钻石继续一次捕猎么?\n(你可以去免费捕猎了)");
  EXPECT_EQ(paidHuntQuestion({.pets = true}, 9),
            "你的 [宠物包裹] 已满,你只能获得 [装备] 和 [道具]\n你确定花费30钻石继续一次捕猎么?\n"
            "(距离下一次捕猎还剩:9秒)");
}

}  // namespace
}  // namespace vaxo
