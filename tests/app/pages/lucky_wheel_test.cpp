/*
 * Checks the wheel's spin, from its start to the sector it rests in, and the rules around a draw:
 * amounts, free draws and finding the sector of a prize. A spin is ticked until it reports its
 * end, then its angle is compared with the target. The record is read from JSON first, because a
 * prize is looked up among the rewards that were kept.
 */
#include "app/pages/activities/lucky_wheel.h"

#include <gmock/gmock.h>

namespace vaxo {
namespace {

TEST(LuckyWheel, EachSectorIsReachedInsideItsWindowAfterSixTurns) {
  for (int target = 1; target <= kWheelSectors; ++target) {
    for (const double start : {0.0, 93.5, 359.0, 725.0}) {
      // The limit on ticks makes a spin that never ends fail instead of hanging the test.
      WheelSpin spin(target, start);
      while (spin.tick()) ASSERT_LT(spin.ticks(), 1000);
      EXPECT_GE(spin.ticks(), 331) << target << " from " << start;
      EXPECT_LE(spin.ticks(), 421) << target << " from " << start;
      const double at = std::fmod(spin.angle(), 360);
      const double centre = 30.0 * (target - 1);
      // It comes to rest just before the sector's centre.
      const double before = std::fmod(centre - at + 360, 360);
      EXPECT_GE(before, 3.5) << target;
      EXPECT_LE(before, 4.0) << target;
    }
  }
}

TEST(LuckyWheel, AmountsFreeDrawsAndTheSectorOfAPrize) {
  EXPECT_EQ(sectorAmount(25), "x25");
  EXPECT_EQ(sectorAmount(1000), "x1k");
  EXPECT_EQ(sectorAmount(9999), "x9k");
  EXPECT_EQ(sectorAmount(10000), "x10k");
  EXPECT_EQ(sectorAmount(10001), "x1w");
  EXPECT_EQ(sectorAmount(25000), "x2w");

  EXPECT_TRUE(isFreeDraw(0, 3));
  EXPECT_TRUE(isFreeDraw(1, 10));
  EXPECT_FALSE(isFreeDraw(2, 11));
  EXPECT_TRUE(isFreeDraw(2, 12));
  EXPECT_TRUE(isFreeDraw(1, 21));
  EXPECT_FALSE(isFreeDraw(5, 23));

  const auto record = readLuckyWheelRecord(*Json::parse(
      R"({"cast": 30207, "token": 30208, "reward": [{"qzid": 1, "count": 5}, {"qzid": 2},
          {"qzid": 3, "count": 7}, {"qzid": 3, "count": 7}], "store": [{"qzid": 4}]})"));
  // A sector without an amount and goods without an exchange are left out.
  EXPECT_EQ(record.reward.size(), 3u);
  EXPECT_TRUE(record.store.empty());
  // Sectors count from 1 among the kept rewards. Two of them match this prize, and the first is
  // returned. Item and amount must both agree, so 8 finds none.
  EXPECT_EQ(targetSector(record, {{3, 7, {}}}), 2);
  EXPECT_EQ(targetSector(record, {{3, 8, {}}}), std::nullopt);
  EXPECT_EQ(targetSector(record, {}), std::nullopt);
}

}  // namespace
}  // namespace vaxo
