#include <gtest/gtest.h>

#include "app/pages/family/warehouse_goods.h"
#include "app/pages/family/welfare_maps.h"

namespace vaxo {
namespace {

TEST(WelfareMaps, ReadsTheTimesOfTheDayWhateverTheirForm) {
  using Times = std::array<std::int64_t, 3>;
  EXPECT_EQ(readTimeManor("21600;-5;nil"), (Times{21600, -5, 0}));
  EXPECT_EQ(readTimeManor("120;;7"), (Times{120, 7, 0})) << "empty parts are dropped";
  EXPECT_EQ(readTimeManor("ten;30.5"), (Times{0, 30, 0}));
  EXPECT_EQ(readTimeManor(""), (Times{0, 0, 0}));
  EXPECT_EQ(readTimeManor(std::nullopt), std::nullopt);
}

TEST(WelfareMaps, TellsTheTimeLeftUntilTheReward) {
  EXPECT_EQ(welfareTimeText(0), "06:00:00");
  EXPECT_EQ(welfareTimeText(21599), "00:00:01");
  EXPECT_EQ(welfareTimeText(21600), "已挂满时间");
  EXPECT_EQ(welfareTimeText(90000), "已挂满时间");
  EXPECT_EQ(welfareTimeText(-5), "已领取奖励");
}

TEST(Warehouse, DiscountsTheLeadersPurchasesByTheFamilysLevel) {
  const std::tuple<int, std::string_view, bool> cases[] = {
      {1, "", false}, {3, "", false}, {4, "7折", true}, {8, "7折", true}, {9, "5折", true}};
  for (const auto& [level, discount, badge] : cases) {
    EXPECT_EQ(warehouseDiscount(level), discount) << level;
    EXPECT_EQ(warehouseDiscountBadge(level).has_value(), badge) << level;
  }
  EXPECT_TRUE(warehouseDiscountBadge(12)->ends_with("Discount_50.png"));
}

}  // namespace
}  // namespace vaxo
